#pragma once

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2::testing {

// An engine that knows the level records, so that instantiating templates copies them.
inline plat::testing::HarnessOptions LevelModelHarnessOptions() {
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& registry) {
        common::register_types(registry);
        level_model::register_types(registry);
    };
    return options;
}

}  // namespace zarn::tubeway2::testing
