/*
 * Exercises three components that tie animation to the game: attach points held to a lane or to
 * another transform's x, a listener that turns a footstep into a request on a tarp, and a receiver
 * that raises an event. The attach point tests build a hierarchy, step the engine and compare
 * transforms. The event tests call methods by name and then look at the ECS pools or at a
 * listener's count.
 */
#include <gtest/gtest.h>

#include "platform/base/math.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/interactions/player_on_tarp_interaction_component.hpp"
#include "presentation/model/animation/animated_trigger_once_component.hpp"
#include "presentation/model/animation/animation_events_receiver.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/register_types.hpp"

namespace zarn::tubeway2 {
namespace {

constexpr common::DataTag kAnchor = 1, kFloor = 2, kTurned = 3, kHand = 4;

// Compares each component with a tolerance of 1e-4, since world positions pass through parent
// transforms and pick up rounding.
bool Near(const plat::Vec3& a, const plat::Vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), plat::Vec3(1e-4f)));
}

// A character at x = -3 whose rig holds lane-anchored points and one that follows another's x.
class AttachPointsScene {
public:
    AttachPointsScene() {
        character.transform().set_position(plat::Vec3(-3.0f, 2.0f, 10.0f));
        // The fields are positional: after the tag, the point and the transform to follow come the
        // flags for lane anchoring and for following x, the lane, the flags for FollowY and
        // LockRotation, then the offset and the Euler angles.
        AttachPoint anchored{
            kAnchor,         anchor.transform(), {}, true, false, 1, true, false, plat::Vec3(0.5f, 0.0f, 1.0f),
            plat::Vec3(0.0f)};
        AttachPoint floor{kFloor,           low.transform(), {}, true, false, -1, false, false,
                          plat::Vec3(0.0f), plat::Vec3(0.0f)};
        AttachPoint turned{kTurned,          turning.transform(),          {}, true, false, 0, false, true,
                           plat::Vec3(0.0f), plat::Vec3(0.0f, 90.0f, 0.0f)};
        AttachPoint hand{kHand, held.transform(), locked.transform(), false, true, 0, false,
                         false, plat::Vec3(0.0f), plat::Vec3(0.0f)};
        // The list is filled after the component was added, so it has to be complete before the
        // first engine step, which reparents and places the points.
        points._attachPoints = {anchored, floor, turned, hand};
        held.transform().set_local_position(plat::Vec3(0.25f, 0.5f, 0.75f));
        locked.transform().set_position(plat::Vec3(1.5f, 0.0f, 0.0f));
    }

    plat::Engine engine;
    plat::SceneObject& character = engine.create_object("Player");
    plat::SceneObject& rig = character.create_child("Rig");
    plat::SceneObject& anchor = rig.create_child("LaneAnchor");
    plat::SceneObject& low = rig.create_child("Shadow");
    plat::SceneObject& turning = rig.create_child("Turned");
    plat::SceneObject& held = rig.create_child("Hand");
    plat::SceneObject& locked = engine.create_object("Locked");
    AttachPointsComponent& points = rig.add_component<AttachPointsComponent>();
};

TEST(AttachPoints, LaneAnchoredPointsLeaveTheCharacterAndHoldTheirLane) {
    AttachPointsScene s;
    s.engine.step(0.016f);
    EXPECT_EQ(s.anchor.transform().parent(), &s.character.transform()) << "under the topmost object";
    EXPECT_EQ(s.anchor.transform().local_position().z, 1.0f) << "at its offset when it left";
    // The offset's z of 1 adds to the character's 10 and gives 11. Its x of 0.5 does not show,
    // since the lane fixes the world x.
    EXPECT_TRUE(Near(s.anchor.transform().position(), plat::Vec3(3.0f, 2.0f, 11.0f)))
        << "lane 1 at x = 3 whatever the character's x, at the parent's height with FollowY";
    EXPECT_TRUE(Near(s.low.transform().position(), plat::Vec3(-3.0f, 0.0f, 10.0f))) << "without FollowY at 0";
    EXPECT_TRUE(Near(s.turning.transform().euler_angles(), plat::Vec3(0.0f, 90.0f, 0.0f))) << "LockRotation";

    // Lane -1 and the character both stood at x = -3 until now, so only this move lets the Shadow
    // check tell a held lane from a point that rides along.
    s.character.transform().set_position(plat::Vec3(0.0f, 4.0f, 20.0f));
    s.character.transform().set_rotation(plat::quat_from_euler(plat::Vec3(0.0f, 30.0f, 0.0f)));
    s.engine.step(0.016f);
    EXPECT_NEAR(s.anchor.transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(s.anchor.transform().position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(s.low.transform().position().x, -3.0f, 1e-4f);
    EXPECT_TRUE(Near(s.turning.transform().euler_angles(), plat::Vec3(0.0f, 90.0f, 0.0f)))
        << "the world rotation is kept while the character turns";
    EXPECT_EQ(s.points.GetAttachPoint(kAnchor), &s.anchor.transform());
    EXPECT_EQ(s.points.GetAttachPoint(99), nullptr);
}

TEST(AttachPoints, APointWithLockXFollowsTheLockedTransformsXOnly) {
    AttachPointsScene s;
    s.engine.step(0.016f);
    EXPECT_EQ(s.held.transform().parent(), &s.rig.transform()) << "not anchored: it stays on the character";
    // The rig stands at x = -3, so the local x has to become 4.5 to reach 1.5 in the world. The
    // starting y of 0.5 and z of 0.75 give way to 0.
    EXPECT_NEAR(s.held.transform().position().x, 1.5f, 1e-4f);
    EXPECT_EQ(s.held.transform().local_position().y, 0.0f);
    EXPECT_EQ(s.held.transform().local_position().z, 0.0f);
    s.locked.transform().set_position(plat::Vec3(-1.0f, 5.0f, 5.0f));
    s.engine.step(0.016f);
    EXPECT_NEAR(s.held.transform().position().x, -1.0f, 1e-4f);
}

TEST(AttachPoints, AnchoredPointsAreDestroyedWithTheirOwner) {
    AttachPointsScene s;
    s.engine.step(0.016f);
    const plat::Handle<plat::SceneObject> anchor(s.anchor), held(s.held), character(s.character);
    // The first step moved the anchor under the character, so destroying the rig does not reach it
    // through the hierarchy and the component has to remove it. The hand is still a child of the
    // rig and goes with it.
    s.rig.destroy();
    s.engine.step(0.016f);
    EXPECT_FALSE(anchor) << "anchored, though no longer below the rig";
    EXPECT_FALSE(held);
    EXPECT_TRUE(character);
}

// The footstep of a character on a tarp, as its run clip's event calls it.
class FootstepScene {
public:
    FootstepScene() {
        presentation_model::register_types(engine.type_registry());
        world.pool<PlayerOnTarpInteractionComponent>().add(player).Tarp = world.pack(tarp);
        world.pool<AnimatedTriggerOnceComponent>();
        listener.Entity = world.pack_with_world(player);
    }
    // A failed ASSERT_TRUE returns from this function only, so the calling test would run on. The
    // macro also needs a function that returns void.
    void Footstep() { ASSERT_TRUE(plat::call_method(listener, "BouncyFootstep", plat::MethodArg(nullptr))); }

    plat::Engine engine;
    plat::ecs::World world;
    const plat::ecs::Entity player = world.new_entity();
    const plat::ecs::Entity tarp = world.new_entity();
    BouncyTarpAnimationEventListener& listener =
        engine.create_object("Rig").add_component<BouncyTarpAnimationEventListener>();
};

TEST(BouncyTarpAnimationEventListener, AFootstepOnATarpAsksTheTarpForItsDefaultTriggerOnce) {
    FootstepScene s;
    auto& requests = s.world.pool<AnimatedTriggerOnceComponent>();
    s.Footstep();
    ASSERT_TRUE(requests.has(s.tarp));
    EXPECT_EQ(requests.get(s.tarp).Hash, 0) << "the tarp's default trigger";
    // Any value but the default 0 will do: a second footstep that replaced the request would bring
    // the 0 back.
    requests.get(s.tarp).Hash = 42;
    s.Footstep();
    EXPECT_EQ(requests.get(s.tarp).Hash, 42) << "a request already made stays";
}

TEST(BouncyTarpAnimationEventListener, AFootstepWithTheTarpOrThePlayerGoneDoesNothing) {
    {
        FootstepScene s;
        // The listener's packed tarp has to count as stale even when the new entity gets the same
        // id; going by the id alone would put the request on an unrelated entity.
        s.world.del_entity(s.tarp);
        const plat::ecs::Entity reused = s.world.new_entity();
        s.Footstep();
        EXPECT_FALSE(s.world.pool<AnimatedTriggerOnceComponent>().has(reused)) << "not the tarp's recycled id";
    }
    {
        FootstepScene s;
        // Both entities are still alive here; only the component that links them is gone.
        s.world.pool<PlayerOnTarpInteractionComponent>().del(s.player);
        s.Footstep();
        EXPECT_FALSE(s.world.pool<AnimatedTriggerOnceComponent>().has(s.tarp)) << "the player left the tarp";
    }
    {
        FootstepScene s;
        s.listener.Entity = {};
        s.Footstep();
        EXPECT_FALSE(s.world.pool<AnimatedTriggerOnceComponent>().has(s.tarp)) << "no player";
    }
}

TEST(AnimationEventsReceiver, AnAnimationsOnAnimationRaisesWhatTheOwnerSet) {
    // Serves here for its engine and its registered types; the tarp and the player play no part.
    FootstepScene s;
    AnimationEventsReceiver& receiver = s.engine.create_object("Wipe").add_component<AnimationEventsReceiver>();
    ASSERT_TRUE(plat::call_method(receiver, "OnAnimation")) << "nothing set: nothing happens";
    int heard = 0;
    receiver.OnAnimationReceiver.add_listener([&] { ++heard; });
    ASSERT_TRUE(plat::call_method(receiver, "OnAnimation"));
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace zarn::tubeway2
