/*
 * Boots an engine on the shipped content and gives tests a run screen they can drive frame by
 * frame. EnterRun builds the system group, completes the screen's load and starts the run; Frame
 * then steps the group and the engine together, and LeaveRun destroys the group's systems.
 * Screen(), Frame and LeaveRun dereference what EnterRun made, so it has to come first. World,
 * shared data and event bus belong to one ScoreRun, while the perk icon map is static and is
 * cleared when the fixture ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/event_component.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/register_types.hpp"
#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "pickups/register_types.hpp"
#include "pickups/score/score_run.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/register_types.hpp"
#include "platform/timeline/register_types.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/register_types.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"
#include "presentation/timeline/timeline_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/screens/run/screen_run_system.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {

// The shipped run screen.
inline constexpr const char* kRunScreen = "725d27d6eeda12ecf88a1d0876e708e2";

inline plat::testing::HarnessOptions RunScreenOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    // Replaces whatever callback UIHarnessOptions set, so RegisterTestTypes has to be called here,
    // ahead of the types the run's content needs.
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterTestTypes(registry);
        plat::register_timeline_types(registry);
        plat::register_render_types(registry);
        pickups_model::register_types(registry);
        pickups::register_types(registry);
        player_model::register_types(registry);
        presentation_model::register_types(registry);
        presentation::register_types(registry);
    };
    return options;
}

// Names of the triggers set on the animator since its trace was last cleared.
inline std::vector<std::string> Triggers(const plat::Animator& animator) {
    std::vector<std::string> out;
    for (const plat::AnimatorTraceEntry& e : animator.trace())
        if (e.kind == plat::AnimatorTraceEntry::Kind::Trigger) out.push_back(e.name);
    return out;
}

// A Run state with the run screen: the score system, the timelines and the run screen system
// over one world, the screen loaded and initialised as Home does, a UI entity for screen events
// and a main camera. The dasher runs the fixture's perks at level 2 with an icon for each.
class RunScreenWorld : public ::testing::Test {
protected:
    RunScreenWorld() {
        harness.engine().device().locale_identifier = "en";
        RunDasherAt(run.shared, 2);
        dashers = OneDasher({Ids::Ids_StartWithBoard, Ids::Ids_MagnetOnBoard});
        plat::SceneObject& eye = harness.engine().create_object("Eye");
        eye.transform().set_position(plat::Vec3(0.0f, 3.0f, -6.0f));
        eye.add_component<plat::Camera>().set_main(true);
        const plat::ecs::Entity ui = run.world.new_entity();
        run.world.pool<UIComponent>().add(ui);
        run.world.pool<common::event::EventComponent<UIScreenEvent>>().add(ui);
        icon = &harness.engine().create_object("Icon");
    }
    ~RunScreenWorld() override {
        // The icon map is static and would carry this test's handles into the next one. The group
        // shares ownership of the system, so it goes first; the second reset then releases the
        // fixture's own reference while the world and the engine are still there.
        PerkContainer::PerkIconsMap().clear();
        group.reset();
        screenRun.reset();
    }

    // Home loads and initialises the screen; the Run group then runs each frame.
    void EnterRun(std::vector<std::int32_t> perks = {Ids::Ids_StartWithBoard, Ids::Ids_MagnetOnBoard}) {
        dashers = OneDasher(perks);
        for (const std::int32_t id : perks) PerkContainer::PerkIconsMap()[id] = plat::Handle<plat::Sprite>();
        // A system already in place is kept: a test can install its own before calling, and a
        // second run goes through the same system and its pools.
        if (!screenRun)
            screenRun = std::make_shared<ScreenRunSystem>(
                common::Log::Null(), Views::Default(), UIScreenReference<ScreenRun>(kRunScreen), TestPerks(), dashers);
        group = std::make_unique<plat::ecs::Systems>(run.world, &run.shared);
        // The order matters within one run(): the score system makes a feedback entity, the screen
        // system then gives it a widget, and the timeline system comes after both.
        group->add(run.system);
        group->add(screenRun);
        group->add(std::make_shared<TimelineSystem>(nullptr, common::Log::Null()));
        group->inject();
        auto load = screenRun->Load(*group);
        // The load is driven to its end before init(), so the systems start with the screen in
        // place. A failed ASSERT returns from this function alone, which is also why it is void.
        ASSERT_TRUE(harness.complete(load));
        ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        group->init();
        run.shared.State.Current = GameState::Run;
    }
    void LeaveRun() {
        group->destroy();
        // The screen's objects go in this frame, not in destroy() itself.
        harness.frame();
    }
    // The runner's frame: the group, the bus cleared, then the engine (directors, waits).
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            group->run();
            // Cleared after the group and before the engine's frame, so an event pushed by a test
            // is seen by exactly one run() of the group.
            run.shared.Events.ResetAll();
            harness.frame();
        }
    }
    plat::ecs::Entity NewPlayer() {
        const plat::ecs::Entity e = run.world.new_entity();
        run.world.pool<Player>().add(e);
        run.world.pool<PlayerBoardChargeComponent>().add(e).EnergyRequired = 100.0f;
        plat::SceneObject& body = harness.engine().create_object("Player");
        body.transform().set_position(plat::Vec3(0.0f, 0.0f, 20.0f));
        PlayerReferencesComponent& references = run.world.pool<PlayerReferencesComponent>().add(e);
        references.SceneObject = &body;
        references.Transform = &body.transform();
        return e;
    }

    // Another instance of the shipped screen, loaded into the default layer.
    ScreenRun* LoadScreen() {
        const plat::async::Task<ScreenRun*> load =
            UIViews::Get(Views::Default()).Load(UIScreenReference<ScreenRun>(kRunScreen));
        EXPECT_TRUE(harness.complete(load));
        // is_done() is asked first: exception and result are read just for a finished task. On
        // failure the test is marked failed and the caller gets null.
        return load.is_done() && !load.exception() ? load.result() : nullptr;
    }
    // Valid only between a successful EnterRun and LeaveRun; afterwards the system's Screen() is
    // null.
    ScreenRun& Screen() { return *screenRun->Screen(); }
    plat::Animator& Main() { return *Screen().owner().get_component<plat::Animator>(); }
    int LiveWidgets(const plat::Handle<plat::SceneObject>& prefab, Pool& pool) {
        const Pool::PoolContainer* container = pool.FindContainer(*prefab);
        return container ? static_cast<int>(container->ActiveInstances.size()) : 0;
    }
    // Counts the waiting instances too: after one widget was spawned and returned, LiveWidgets
    // gives 0 and this gives 1.
    int AllWidgets(const plat::Handle<plat::SceneObject>& prefab, Pool& pool) {
        const Pool::PoolContainer* container = pool.FindContainer(*prefab);
        return container ? static_cast<int>(container->ActiveInstances.size() + container->AvailableInstances.size())
                         : 0;
    }

    // Declared first, so the engine exists before the other members are built and outlives them on
    // destruction.
    plat::testing::EngineHarness harness{RunScreenOptions()};
    ScoreRun run;
    Gamedata::DasherCollection dashers;
    std::shared_ptr<ScreenRunSystem> screenRun;
    std::unique_ptr<plat::ecs::Systems> group;
    plat::SceneObject* icon = nullptr;
};

}  // namespace zarn::tubeway2::testing
