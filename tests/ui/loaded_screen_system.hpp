/*
 * Takes one screen system through its start-up and then steps it frame by frame together with the
 * UI system. The constructor gets the UI side ready, Load must follow once with the system under
 * test, and Frame may be called after that. Both system groups work on the same world and shared
 * record, which is how screen events written by one side reach the other.
 */
#pragma once

// A screen's system loaded from the shipped UI references beside the UI system, over one world
// with a profile in the shared record.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/event_component.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/ui_driver.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/ui_screen_event.hpp"

namespace zarn::tubeway2::testing {

inline constexpr const char* kShippedUIReferences = "6ecb7640dba440959fbcee21ead96fbf";

// `System` must offer Load, returning a handle the harness can complete, and init; both take the
// system group.
template <class System>
class LoadedScreenSystem {
public:
    explicit LoadedScreenSystem(plat::testing::HarnessOptions options) : harness(std::move(options)) {
        references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kShippedUIReferences));
        EXPECT_TRUE(harness.complete(references));
        // The profile is in the shared record before any system is injected or initialised.
        shared.Profile = std::make_shared<PlayerProfile>();
        ui.add(std::make_shared<UISystem>());
        ui.inject();
        ui.init();
    }

    // Loads the system's screen and initialises the system.
    void Load(std::shared_ptr<System> made) {
        system = std::move(made);
        // The order matters: injection comes before the system's own Load, and init runs only
        // after the load has been completed.
        screens.add(system);
        screens.inject();
        auto load = system->Load(screens);
        EXPECT_TRUE(harness.complete(load));
        EXPECT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        system->init(screens);
    }

    // The systems, then the engine.
    void Frame(float dt = plat::testing::EngineHarness::kFrame) {
        // The UI system runs first, so what the screen system writes in this frame reaches it in
        // the next one at the earliest.
        ui.run();
        screens.run();
        harness.frame(dt);
    }

    // The UI entity's screen-event buffer.
    common::event::EventComponent<UIScreenEvent>& Buffer() {
        using Events = common::event::EventComponent<UIScreenEvent>;
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<Events>()))
            return world.pool<Events>().get(e);
        // Reached only when no entity in the world carries the buffer; otherwise the first match
        // is returned.
        throw std::logic_error("no UI entity");
    }

    // Declaration order matters: the driver is built from the harness's engine and both groups
    // from the world, so those come first and are destroyed last.
    plat::testing::EngineHarness harness;
    plat::LoadHandle<UIReferencesConfig> references;
    SharedData shared;
    plat::ecs::World world;
    plat::ecs::Systems ui{world, &shared};
    plat::ecs::Systems screens{world, &shared};
    std::shared_ptr<System> system;
    plat::testing::UiDriver driver{harness.engine()};
};

}  // namespace zarn::tubeway2::testing
