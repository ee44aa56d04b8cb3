/*
 * Checks how an end-run signal places guard and player for the catch and how a revive takes that
 * back. The fixture adds a player object with a model and meshes to GuardScene, plus a game entity
 * whose event buffer carries the signal. Its constructor also initialises the whole group, so a
 * test only pushes EndRunSignal, runs Frame and reads transforms, layers and StopFollow. The real
 * follow system runs in the same group, which makes the handover between the two systems part of
 * the test.
 */
#include "player/guard/player_guard_revive_position_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/log/logs.hpp"
#include "platform/base/math.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/guard/guard_follow_initialization_system.hpp"
#include "player/guard/guard_follow_system.hpp"
#include "player/guard/guard_scene.hpp"

namespace zarn::tubeway2 {
namespace {

constexpr float kTolerance = 1e-4f;

// The guard scene with a player's scene object ("Player", its model with two skinned meshes and
// one plain object) and the game entity's end-run position buffer.
class PlayerGuardRevivePositionSystemTest : public ::testing::Test, public testing::GuardScene {
protected:
    PlayerGuardRevivePositionSystemTest() {
        plat::SceneObject& object = engine.create_object("Player");
        object.transform().set_position(plat::Vec3(3.0f, 0.4f, 50.0f));
        plat::SceneObject& model = engine.create_object("Model", &object.transform());
        playerAnimator = &model.add_component<plat::Animator>();
        body = &engine.create_object("Body", &model.transform());
        body->add_component<plat::SkinnedMeshRenderer>();
        // Nested under Body and not directly under Model, so a layer change that looked only at
        // the model's direct children would miss it.
        cap = &engine.create_object("Cap", &body->transform());
        cap->add_component<plat::SkinnedMeshRenderer>();
        // Has no renderer, so it shows whether the layer change picks meshes or simply takes the
        // whole hierarchy.
        plain = &engine.create_object("Anchor", &model.transform());
        PlayerReferencesComponent& references = world.pool<PlayerReferencesComponent>().add(player);
        references.SceneObject = object;
        references.Transform = object.transform();
        references.Animator = *playerAnimator;

        guardChild = &engine.create_object("Dog", &Rig());
        game = world.new_entity();
        world.pool<GameComponent>().add(game);
        // The signal lives in a buffer on the game entity and not in shared.Events, so it stays
        // until a system consumes it; Frame resets nothing.
        world.pool<common::event::EventComponent<EndRunPositionEvent>>().add(game);

        group->add(std::make_shared<GuardFollowInitializationSystem>(config));
        // Must stay ahead of GuardFollowSystem. StopFollow then holds the guard in the very frame
        // that places it, and on a revive the flag is already cleared when the follow runs, so the
        // guard is parked in that same frame.
        group->add(std::make_shared<PlayerGuardRevivePositionSystem>(config, common::Logs::Game()));
        group->add(std::make_shared<GuardFollowSystem>(config, common::Logs::Game()));
        group->inject();
        group->init();
    }
    void Frame(float dt = 0.1f) {
        shared.Time.Delta = dt;
        shared.Time.TotalSinceStartup += dt;
        group->run();
    }
    void EndRunSignal() { world.pool<common::event::EventComponent<EndRunPositionEvent>>().get(game).Push({}); }
    plat::Transform& Model() { return playerAnimator->transform(); }
    // Compares angles around the circle, since the same rotation can be read back near 0 or near
    // 360. For 359.995 against 0, d is 359.995 and 360 - d is 0.005, which passes.
    static void ExpectEuler(const plat::Vec3& actual, const plat::Vec3& expected, const char* what) {
        for (int i = 0; i < 3; ++i) {
            const float d = std::fmod(std::fabs(actual[i] - expected[i]), 360.0f);
            EXPECT_LT(std::min(d, 360.0f - d), 0.01f) << what << " axis " << i;
        }
    }

    plat::testing::LogCapture log;
    plat::Animator* playerAnimator = nullptr;
    plat::SceneObject* body = nullptr;
    plat::SceneObject* cap = nullptr;
    plat::SceneObject* plain = nullptr;
    plat::SceneObject* guardChild = nullptr;
    plat::ecs::Entity game = plat::ecs::kNoEntity;
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
};

TEST_F(PlayerGuardRevivePositionSystemTest, AnEmptyBufferChangesNothing) {
    Frame();
    EXPECT_FALSE(Follow().StopFollow);
    EXPECT_EQ(Rig().owner().layer(), 0);
    EXPECT_EQ(body->layer(), 0);
    EXPECT_EQ(Model().local_position(), plat::Vec3(0.0f));
}

TEST_F(PlayerGuardRevivePositionSystemTest, TheEndRunSignalPlacesBothForTheCatchAndARevivUndoesIt) {
    // A plain follow frame first, so the signal meets a guard that is already following and not
    // one fresh from initialisation.
    Frame();
    EndRunSignal();
    Frame();
    EXPECT_TRUE(world.pool<common::event::EventComponent<EndRunPositionEvent>>().get(game).Empty()) << "consumed";
    EXPECT_TRUE(Follow().StopFollow);
    EXPECT_EQ(Rig().owner().layer(), config.EndRunLayer);
    EXPECT_EQ(guardChild->layer(), config.EndRunLayer) << "the whole rig moves to the end-run layer";
    EXPECT_EQ(body->layer(), PlayerGuardRevivePositionSystem::CharacterLayer);
    EXPECT_EQ(cap->layer(), PlayerGuardRevivePositionSystem::CharacterLayer);
    EXPECT_EQ(plain->layer(), 0) << "only skinned meshes change layer";

    // The camera looks along +z from (0, 3, -6): the screen point EndPosScreenY of the height up,
    // 5 in front of it, lies at 3 + (2 * EndPosScreenY - 1) * 5 * tan 30 degrees.
    const float y = CameraPosition.y + (2.0f * config.EndPosScreenY - 1.0f) * 5.0f * std::tan(30.0f * plat::kDeg2Rad);
    // x and z are those of the player's object at (3, 0.4, 50), but its height is replaced: 3 +
    // (0.6 - 1) * 5 * 0.577 is about 1.845.
    const plat::Vec3 spot(3.0f, y, 50.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Rig().position()[i], spot[i], kTolerance) << "guard, axis " << i;
        EXPECT_NEAR(Model().position()[i], spot[i], kTolerance) << "player model, axis " << i;
    }
    ExpectEuler(Rig().euler_angles(), PlayerGuardRevivePositionSystem::Rotation, "guard rig");
    ExpectEuler(Model().local_euler_angles(), PlayerGuardRevivePositionSystem::Rotation, "player model");

    const plat::Vec3 placed = Rig().position();
    // No new signal is pushed, so this frame would show both a follow that ignores StopFollow and
    // a placement that repeats itself.
    Frame();
    EXPECT_EQ(Rig().position(), placed) << "the follow leaves a stopped guard alone";

    AddToPlayer<Reviving>();
    Frame();
    EXPECT_FALSE(Follow().StopFollow);
    // Local positions are compared because the root is parked elsewhere in the same frame; the rig
    // only has to be back at its parent's origin.
    EXPECT_EQ(Rig().local_position(), plat::Vec3(0.0f));
    EXPECT_EQ(Model().local_position(), plat::Vec3(0.0f)) << "the model sits at its rig's origin";
    ExpectEuler(Rig().euler_angles(), plat::Vec3(0.0f), "guard rig");
    ExpectEuler(Model().euler_angles(), plat::Vec3(0.0f), "player model");
    // Covers each object whose layer the signal changed: the rig with its child, and both skinned
    // meshes. They return to layer 0, the one they had before.
    for (const plat::SceneObject* o : {&Rig().owner(), guardChild, body, cap}) EXPECT_EQ(o->layer(), 0) << o->name();
    EXPECT_EQ(Root().position(), GuardFollowSystem::ParkedPosition) << "the guard follows again, parked by the revive";
}

TEST_F(PlayerGuardRevivePositionSystemTest, WithoutAMainCameraThePlacementIsSkippedWithOneWarning) {
    // The fixture has already initialised the group, so the camera disappears between
    // initialisation and the first frame.
    world.del_entity(cameraEntity);
    for (int i = 0; i < 2; ++i) {
        EndRunSignal();
        Frame();
    }
    // The signal is used up even though nothing was placed, so it cannot trigger a late placement
    // in some later frame.
    EXPECT_TRUE(world.pool<common::event::EventComponent<EndRunPositionEvent>>().get(game).Empty());
    EXPECT_FALSE(Follow().StopFollow);
    EXPECT_EQ(Rig().owner().layer(), 0);
    EXPECT_EQ(body->layer(), 0);
    EXPECT_EQ(Model().local_position(), plat::Vec3(0.0f));
    std::size_t warnings = 0;
    // The follow system lacks its camera here too and may log about it, so only lines with this
    // system's own wording are counted.
    for (const auto& line : log.lines()) warnings += line.text.find("not placed") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace zarn::tubeway2
