// The shipped game's camera rig with the main menu on, driven through its states as the home and
// run-over screens will: the home camera is live at home, no virtual camera is on in Cleanup,
// and the next visit home brings the home camera back; the rig's animator, registered for
// timelines every frame, is in the animator registry once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shipped_game.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/model/camera/virtual_camera_component.hpp"
#include "presentation/model/timeline/timeline_animators_component.hpp"
#include "shipped_content_options.hpp"

namespace zarn::tubeway2 {
namespace {

// The shipped game started, with its rig's brain.
class ShippedCameras : public ::testing::Test {
protected:
    void SetUp() override {
        systems = StartShippedGame(harness, services);
        ASSERT_NE(systems, nullptr);
        brain = harness.engine().find_object_of_type<plat::CameraBrain>();
        ASSERT_NE(brain, nullptr) << "the rig was instantiated at start-up";
    }

    plat::testing::EngineHarness harness{ShippedContentOptions()};
    Services services;
    std::shared_ptr<GameSystems> systems;
    const plat::CameraBrain* brain = nullptr;
};

TEST_F(ShippedCameras, HomeShowsTheHomeCameraCleanupSwitchesEveryCameraOffAndHomeBringsItBack) {
    auto live = [&] {
        const plat::VirtualCamera* v = brain->active_virtual_camera();
        return v ? v->owner().name() : std::string("none");
    };
    plat::ecs::World& world = systems->World();
    auto anyActive = [&] {
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<VirtualCameraComponent>()))
            if (world.pool<VirtualCameraComponent>().get(e).VirtualCamera->owner().active_self()) return true;
        return false;
    };
    auto in = [&](GameState state) { return systems->States().Current() == state; };

    ASSERT_TRUE(harness.until([&] { return in(GameState::Home); }, 120));
    harness.frames(30);
    EXPECT_EQ(live(), "Home");

    systems->Shared().Events.Push(StateChangeEvent(GameState::Cleanup));
    ASSERT_TRUE(harness.until([&] { return in(GameState::Cleanup); }, 60));
    int cleanupFrames = 0;
    while (in(GameState::Cleanup) && cleanupFrames < 120) {
        EXPECT_FALSE(anyActive()) << "Cleanup frame " << cleanupFrames;
        harness.frame();
        ++cleanupFrames;
    }
    ASSERT_TRUE(harness.until([&] { return in(GameState::Home); }, 120)) << "back home";
    harness.frames(2);
    EXPECT_EQ(live(), "Home") << "H 4a switches the home camera on again";
    harness.frames(120);
    EXPECT_EQ(live(), "Home");
}

TEST_F(ShippedCameras, TheRigsAnimatorIsRegisteredForTimelinesOnce) {
    const plat::Animator* rig = brain->get_component<plat::Animator>();
    ASSERT_NE(rig, nullptr) << "the brain has its animator";
    harness.frames(600);
    ASSERT_EQ(systems->States().Current(), GameState::Home);

    plat::ecs::World& world = systems->World();
    int registries = 0, entries = 0;
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<TimelineAnimatorsComponent>())) {
        ++registries;
        for (const TaggedAnimator& entry : world.pool<TimelineAnimatorsComponent>().get(e).Animators) {
            if (entry.Animator.try_get() != rig) continue;
            ++entries;
            EXPECT_EQ(entry.Tag, common::DataTags::Animation::CameraAnimator);
        }
    }
    EXPECT_EQ(registries, 1);
    EXPECT_EQ(entries, 1) << "registered every frame, kept once";
}

}  // namespace
}  // namespace zarn::tubeway2
