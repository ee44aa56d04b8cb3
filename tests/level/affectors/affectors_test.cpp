/*
 * Runs affectors through spawn, frame updates and despawn, with one system under test at a time.
 * The shared fixture supplies a system group and a player entity, and tests move the player along
 * z and run frames to see what follows. Three behaviours are covered: events driven by conditions,
 * graphics and colliders shifted relative to the player, and triggers that fire within a distance
 * set by the player's speed. Much of the checking concerns endings, since an affector can end by
 * despawn, cancellation, a deleted entity or its own listener, and authored transforms and
 * component counts must come out right each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/affectors/cleanup_affector_system.hpp"
#include "level/affectors/condition_based_update_system.hpp"
#include "level/affectors/relative_graphics_collider_position_update_system.hpp"
#include "level/affectors/relative_position_action_speed_based_update_system.hpp"
#include "level/content/content_tree_fixture.hpp"
#include "level/model/affectors/condition_based_affector.hpp"
#include "level/model/affectors/relative_graphics_collider_position_affector.hpp"
#include "level/model/affectors/relative_graphics_collider_position_child_data.hpp"
#include "level/model/affectors/relative_position_action_speed_based_affector.hpp"
#include "level/model/triggers/entity_destroyed_event_listener.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/physics/box_collider.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/speed.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Ignores its arguments and answers with Holds, so a test decides frame by frame which condition
// is met.
class SwitchCondition final : public Condition {
public:
    bool Evaluate(const LevelGenerationComponent&, const SharedData&) const override { return Holds; }
    bool Holds = false;
};

// A content tree and the one system under test, run frame by frame.
class AffectorTest : public ContentTreeTest {
protected:
    // Registers the system, then injects and initialises the whole group, so call it once per test
    // and before running frames. The returned reference relies on the group keeping the system
    // alive after the local pointer goes.
    template <class S>
    S& Use() {
        auto system = std::make_shared<S>();
        systems.add(system);
        systems.inject();
        systems.init();
        return *system;
    }
    // Gives the entity position and speed together, as the speed-based trigger depends on both.
    // The caller deletes it if a later case needs a different player.
    plat::ecs::Entity AddPlayer(float z, float normalizedSpeed = 0.0f) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<Player>().add(e);
        world.pool<Position>().add(e).Z = z;
        world.pool<Speed>().add(e).Normalized = normalizedSpeed;
        return e;
    }
    template <class C>
    int Count() {
        return world.pool<C>().count();
    }

    plat::ecs::Systems systems{world, &shared};
};

TEST_F(AffectorTest, AConditionedEventFiresWhenItBecomesTheFirstToHold) {
    auto& affector = Node<ConditionBasedAffector>("Affector");
    std::vector<SwitchCondition*> conditions;
    std::vector<int> fired(2, 0);
    affector._conditionedEvents.resize(2);
    for (int j = 0; j < 2; ++j) {
        auto& condition = affector.owner().add_component<SwitchCondition>();
        conditions.push_back(&condition);
        affector._conditionedEvents[j].Conditions.emplace_back(condition);
        // Captures j by value, because the loop variable is gone by the time the event fires, and
        // fired by reference, so its size must stay fixed from here on.
        affector._conditionedEvents[j].OnCondition.add_listener([&fired, j] { ++fired[j]; });
    }
    // Conditions are evaluated against a level generation component, so the world needs one before
    // the first frame.
    world.pool<LevelGenerationComponent>().add(world.new_entity());
    Use<ConditionBasedUpdateSystem>();
    Spawn(affector);

    struct Frame {
        bool first, second;
        std::vector<int> fired;
    };
    // One case per row (clang-format would pack the rows into columns).
    // clang-format off
    const Frame frames[] = {
        {false, false, {0, 0}},  // nothing holds: nothing fires
        {true, true, {1, 0}},    // only the first holding event counts
        {true, false, {1, 0}},   // still the same: not again
        {false, true, {1, 1}},
        {true, true, {2, 1}},    // back to the first after another fired in between
    };
    // clang-format on
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        // What counts is the index of the first holding event compared with the previous one.
        // Frame 1 makes it 0 and fires; frame 2 keeps 0 and is silent; frame 3 makes it 1; frame 4
        // returns to 0, so the first event fires a second time.
        conditions[0]->Holds = frames[f].first;
        conditions[1]->Holds = frames[f].second;
        systems.run();
        EXPECT_EQ(fired, frames[f].fired) << "frame " << f;
    }

    Despawn(affector);
    EXPECT_EQ(Count<ConditionBasedComponent>(), 0) << "its entity goes at despawn";
}

// An affector over one piece: graphics and a collider of z scale 4 under "Piece".
class RelativeGraphicsTest : public AffectorTest {
protected:
    // Wires the references by hand before anything is spawned. The local z values set here, 2 for
    // the graphics and 3 with scale 4 for the collider, are the authored state that later checks
    // expect back.
    RelativeGraphicsTest() {
        affector._prefabRoot = plat::Handle<plat::SceneObject>(piece);
        graphics.transform().set_local_position({0.0f, 0.5f, 2.0f});
        collider.transform().set_local_position({0.0f, 1.0f, 3.0f});
        collider.transform().set_local_scale({1.0f, 2.0f, 4.0f});
        child._transform = plat::Handle<plat::Transform>(graphics.transform());
        child._collider = plat::Handle<plat::Collider>(box);
        // Moves the whole piece along the track through its parent, leaving the local positions
        // untouched.
        affector.transform().set_position({0.0f, 0.0f, 100.0f});
    }
    float ReferenceZ() const { return graphics.transform().position().z; }

    // The order of these members matters: each is created from one declared above it, and the
    // constructor body uses them all.
    RelativeGraphicsColliderPositionAffector& affector = Node<RelativeGraphicsColliderPositionAffector>("Affector");
    plat::SceneObject& piece = harness.engine().create_object("Piece", &affector.transform());
    RelativeGraphicsColliderPositionChildData& child = piece.add_component<RelativeGraphicsColliderPositionChildData>();
    plat::SceneObject& graphics = harness.engine().create_object("Graphics", &piece.transform());
    plat::SceneObject& collider = harness.engine().create_object("Collider", &piece.transform());
    plat::BoxCollider& box = collider.add_component<plat::BoxCollider>();
};

TEST_F(RelativeGraphicsTest, TheColliderShrinksToItsShareOfTheApproach) {
    Spawn(affector);
    // No system or player exists here, so the spawn itself does the shrinking. Only z changes,
    // with scale going from 4 to 2 and position from 3 to 1.
    EXPECT_EQ(collider.transform().local_scale(), plat::Vec3(1.0f, 2.0f, 2.0f));
    EXPECT_EQ(collider.transform().local_position(), plat::Vec3(0.0f, 1.0f, 1.0f));
}

TEST_F(RelativeGraphicsTest, TheGraphicsComeTowardsThePlayerAndGoBackWhenTheAffectorEnds) {
    Use<RelativeGraphicsColliderPositionUpdateSystem>();
    // Taken before the first frame, because the system moves the graphics and a later reading
    // would no longer give the authored place.
    const float refZ = ReferenceZ();
    Spawn(affector);
    const plat::ecs::Entity player = AddPlayer(refZ - 10.0f);

    systems.run();
    // The graphics stand ahead of their place by the distance the player still has to cover: 2 +
    // 10 = 12. With the player at the reference the extra is 0, which gives 2 again.
    EXPECT_EQ(graphics.transform().local_position(), plat::Vec3(0.0f, 0.5f, 12.0f));
    world.pool<Position>().get(player).Z = refZ;
    systems.run();
    EXPECT_EQ(graphics.transform().local_position(), plat::Vec3(0.0f, 0.5f, 2.0f));

    world.pool<Position>().get(player).Z = refZ - 4.0f;
    systems.run();
    // At this point the player is 4 short, so the graphics are at 2 + 4 = 6. Without the
    // cancellation the next frame would bring them to 2 + 1 = 3.
    child.AffectorCancelled.invoke(&child);
    world.pool<Position>().get(player).Z = refZ - 1.0f;
    systems.run();
    EXPECT_EQ(graphics.transform().local_position(), plat::Vec3(0.0f, 0.5f, 6.0f)) << "cancelled graphics stay";

    // Despawning must restore the graphics even though the affector was cancelled earlier, and the
    // collider shrunk at spawn as well.
    Despawn(affector);
    EXPECT_EQ(graphics.transform().local_position(), plat::Vec3(0.0f, 0.5f, 2.0f));
    EXPECT_EQ(collider.transform().local_scale(), plat::Vec3(1.0f, 2.0f, 4.0f));
    EXPECT_EQ(collider.transform().local_position(), plat::Vec3(0.0f, 1.0f, 3.0f));
}

TEST_F(RelativeGraphicsTest, ThePieceGoesBackWhenItsEntityGoesOrAfterTheRun) {
    Use<CleanupAffectorSystem>();
    for (int spawn = 0; spawn < 3; ++spawn) {  // a pooled chunk spawned again listens once
        Spawn(affector);
        // Puts the graphics somewhere no restore would leave them, so the check below cannot pass
        // by chance.
        graphics.transform().set_local_position({0.0f, 0.0f, 50.0f});
        // The first pass restores through the destroyed event, the later ones through the cleanup
        // system, and all must give the authored position.
        if (spawn == 0) {
            child.EntityDestroyed.invoke(&child);
            EXPECT_EQ(Count<RelativeGraphicsColliderPositionComponent>(), 0);
        } else {
            systems.run();  // the cleanup state's frame
        }
        EXPECT_EQ(graphics.transform().local_position(), plat::Vec3(0.0f, 0.5f, 2.0f)) << "spawn " << spawn;
        Despawn(affector);
    }
    // Three spawns must leave one subscription; if they piled up, a reused piece would handle the
    // event several times.
    EXPECT_EQ(child.EntityDestroyed.listener_count(), 1u);
}

TEST_F(RelativeGraphicsTest, APieceWhoseEntityIsDeletedStopsMoving) {
    auto& listener = piece.add_component<EntityDestroyedEventListener>();
    harness.frame();  // the piece starts and listens to its entity
    const plat::ecs::Entity pickup = world.new_entity();
    // Ties the piece to the pickup entity. This has to happen before the deletion below, which
    // reaches the affector through this listener.
    listener.Convert(pickup, world, nullptr);
    Spawn(affector);
    ASSERT_EQ(Count<RelativeGraphicsColliderPositionComponent>(), 1);

    world.del_entity(pickup);  // collected
    EXPECT_EQ(Count<RelativeGraphicsColliderPositionComponent>(), 0);
    // The collider is restored by the deletion alone, as no despawn has happened yet.
    EXPECT_EQ(collider.transform().local_scale(), plat::Vec3(1.0f, 2.0f, 4.0f));
}

TEST_F(AffectorTest, ASpeedBasedTriggerFiresOnceWithinADistanceThatGrowsWithSpeed) {
    struct Case {
        float normalized, fireBelow;
    };
    // The distances follow 70 + 40 * speed with the speed capped at 1: 0.5 gives 90, while both 1
    // and 2 give 110.
    const Case cases[] = {{0.0f, 70.0f}, {0.5f, 90.0f}, {1.0f, 110.0f}, {2.0f, 110.0f}};
    Use<RelativePositionActionSpeedBasedUpdateSystem>();
    auto& affector = Node<RelativePositionActionSpeedBasedAffector>("Trigger");
    affector.transform().set_position({0.0f, 0.0f, 500.0f});
    int fired = 0;
    affector._onPositionReached.add_listener([&fired] { ++fired; });
    for (const Case& c : cases) {
        // The listener is attached once and outlives each spawn, so its count starts afresh for
        // each case.
        fired = 0;
        Spawn(affector);
        // For speed 0 the player stands at 500 - 70 = 430. The limit itself is outside, and the
        // step of 0.01 below crosses it.
        const plat::ecs::Entity player = AddPlayer(500.0f - c.fireBelow, c.normalized);
        systems.run();
        EXPECT_EQ(fired, 0) << "exactly at the distance, at " << c.normalized;
        world.pool<Position>().get(player).Z += 0.01f;
        systems.run();
        // The second frame is still within the distance and shows that the trigger does not fire
        // again.
        systems.run();
        EXPECT_EQ(fired, 1) << "once, at " << c.normalized;
        EXPECT_EQ(Count<RelativePositionActionSpeedBasedComponent>(), 0);
        Despawn(affector);
        // Leaves one player in the world for the next case, which brings its own speed.
        world.del_entity(player);
    }
}

TEST_F(AffectorTest, ASpeedBasedTriggersListenerRunsWhileTheTriggerIsStillInPlace) {
    struct Marker {};
    enum class Listener { Looks, Kept, DespawnsTheAffector, Fails };
    struct Case {
        const char* what;
        Listener listener;
        bool entityStays;
    };
    const Case cases[] = {
        {"the trigger goes after its listener", Listener::Looks, false},
        {"told to stay, the entity keeps its other components", Listener::Kept, true},
        {"a listener that ends the trigger itself", Listener::DespawnsTheAffector, false},
        {"a failing listener is reported and the trigger still goes", Listener::Fails, false},
    };
    Use<RelativePositionActionSpeedBasedUpdateSystem>();
    // With speed 0 the distance is 70, so triggers at 50 and 60 are both reached in the first
    // frame.
    const plat::ecs::Entity player = AddPlayer(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& affector = Node<RelativePositionActionSpeedBasedAffector>("Trigger");
        affector.transform().set_position({0.0f, 0.0f, 50.0f});
        // A second trigger further on, reached in the same frame: the frame goes on past the first.
        auto& next = Node<RelativePositionActionSpeedBasedAffector>("Next");
        next.transform().set_position({0.0f, 0.0f, 60.0f});
        int nextFired = 0;
        next._onPositionReached.add_listener([&nextFired] { ++nextFired; });

        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        bool inPlace = false;
        // Captures by reference because entity is assigned after this line, once the spawn has
        // made it; the case is copied.
        affector._onPositionReached.add_listener([&, c] {
            // Checks that the entity is alive before asking the pool about it, and records the
            // state at the moment of the call.
            inPlace = world.is_alive(entity) && world.pool<RelativePositionActionSpeedBasedComponent>().has(entity);
            if (c.listener == Listener::DespawnsTheAffector) Despawn(affector);
            if (c.listener == Listener::Fails) throw plat::InvalidOperationException("the listener breaks");
        });
        Spawn(affector);
        // Looked up between the two spawns, while the affector's component is the only one of its
        // kind, so first() cannot pick the next trigger.
        entity = world.filter(plat::ecs::Mask().inc<RelativePositionActionSpeedBasedComponent>()).first();
        Spawn(next);
        if (c.listener == Listener::Kept) {
            world.pool<Marker>().add(entity);
            // The flag keeps the entity, not the trigger: the component count must still fall to 0
            // below.
            world.pool<RelativePositionActionSpeedBasedComponent>().get(entity).DontDeleteAfterInvoking = true;
        }

        // The console accumulates over the cases, so errors are compared with the count before
        // this frame.
        const std::size_t errors = console.count(plat::LogSeverity::Error);
        // The listener's exception must be caught inside the system. Otherwise it would escape
        // here and the second trigger would miss its turn.
        EXPECT_NO_THROW(systems.run());
        EXPECT_TRUE(inPlace) << "the listener must run before the component and entity go";
        EXPECT_EQ(nextFired, 1);
        EXPECT_EQ(Count<RelativePositionActionSpeedBasedComponent>(), 0);
        EXPECT_EQ(world.is_alive(entity), c.entityStays);
        if (c.listener == Listener::Fails) {
            EXPECT_EQ(console.count(plat::LogSeverity::Error), errors + 1);
            EXPECT_TRUE(console.contains("The position-reached listener of the speed-based trigger entity " +
                                         std::to_string(entity) + " failed: the listener breaks"));
        } else {
            EXPECT_EQ(console.count(plat::LogSeverity::Error), errors);
        }
        // Clears away the entity that was told to stay, so that it does not leak into the next
        // case.
        if (world.is_alive(entity)) world.del_entity(entity);
        // Where the listener already despawned the affector this is a second despawn, which must
        // do no harm. Both triggers have to be ended here because their listeners refer to locals
        // of this pass.
        Despawn(affector);
        Despawn(next);
    }
    world.del_entity(player);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
