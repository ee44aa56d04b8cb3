/*
 * Provides engine options for level tests that register the core, level model, level and
 * presentation model types, followed by any extra ones a test supplies.
 */
#pragma once

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "level/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/model/register_types.hpp"

namespace zarn::tubeway2::testing {

// An engine that loads and copies level content and themes; extra registers test-only kinds.
inline plat::testing::HarnessOptions LevelHarnessOptions(std::function<void(plat::TypeRegistry&)> extra = {}) {
    plat::testing::HarnessOptions options;
    // Captured by copy, because the engine calls this after the function has returned.
    options.register_types = [extra](plat::TypeRegistry& registry) {
        common::register_types(registry);
        level_model::register_types(registry);
        level::register_types(registry);
        presentation_model::register_types(registry);
        // The default is an empty function, and calling that would throw.
        if (extra) extra(registry);
    };
    return options;
}

}  // namespace zarn::tubeway2::testing
