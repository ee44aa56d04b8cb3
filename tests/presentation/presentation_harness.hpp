#pragma once

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"
#include "ui/model/register_types.hpp"

namespace zarn::tubeway2::testing {

// An engine for presentation content written in code: the render, core, level, UI and
// presentation types, loads completing as the latency says.
inline plat::testing::HarnessOptions PresentationHarnessOptions(
    plat::LoadLatency latency = plat::LoadLatency::next_frame()) {
    plat::testing::HarnessOptions options;
    options.latency = latency;
    options.register_types = [](plat::TypeRegistry& r) {
        plat::register_render_types(r);
        common::register_types(r);
        level_model::register_types(r);
        ui_model::register_types(r);
        presentation_model::register_types(r);
        presentation::register_types(r);
    };
    return options;
}

}  // namespace zarn::tubeway2::testing
