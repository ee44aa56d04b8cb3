/*
 * Tests the world's queries, its layer settings and its trigger events. The query tests place
 * colliders, call raycast, overlap or cast functions, and compare the owners' names, which show
 * both what was found and in which order. Overlaps and box casts write into an array the caller
 * provides and return how many slots they filled, in creation order, while a ray returns the
 * nearest hit or nothing. Several tests move, re-parent or disable objects and query at once, with
 * no engine step between, because a query must see the current state. The last test steps the
 * engine to check enter, stay and exit events.
 */
#include "platform/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/physics/trigger_receiver.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

// Reads the first n slots alone, since a query leaves the slots after its count unfilled.
std::vector<std::string> names(Collider* const* found, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(found[i]->owner().name());
    return out;
}
using Names = std::vector<std::string>;

// Four colliders in a row along +z, made in the order A, B, C, D but placed D, B, A, C.
class QueryTable : public PhysicsTest {
protected:
    // Along the ray D covers z = 0.6 to 1.4, B 1.5 to 2.5, A 2.5 to 3.5 and C 3.5 to 4.5. Creation
    // order and distance disagree on purpose for the tests: a result sorted by the wrong one
    // cannot pass. B is the one trigger, and the four sit on four different layers.
    QueryTable() {
        box("A", Vec3(-1, 0, 2.5f), Vec3(1, 1, 3.5f), 0);
        box("B", Vec3(-1, 0, 1.5f), Vec3(1, 1, 2.5f), kObstacleLayer, true);
        SceneObject& c = engine.create_object("C");
        c.set_layer(kGroundLayer);
        c.transform().set_position(Vec3(0, 0.5f, 4.0f));
        c.add_component<SphereCollider>().set_radius(0.5f);
        SceneObject& d = engine.create_object("D");
        d.set_layer(kIgnoreRaycastLayer);
        d.transform().set_position(Vec3(0, 0.5f, 1.0f));
        auto& capsule = d.add_component<CapsuleCollider>();
        capsule.set_radius(0.4f);
        capsule.set_height(2.0f);
        capsule.set_direction(0);
    }
    // Gives the nearest collider's name, or nullopt for a miss, so that a table row can expect a
    // miss like any other result.
    std::optional<std::string> ray(LayerMask mask, QueryTriggers triggers) {
        const auto hit = world.raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 1), PhysicsWorld::kInfinity, mask, triggers);
        if (!hit) return std::nullopt;
        return hit->collider->owner().name();
    }
    Names overlap(LayerMask mask, QueryTriggers triggers) {
        // Eight slots are more than the four colliders, and the box spans z = -0.5 to 5.5, so a
        // name missing from the result was filtered out and not dropped or out of reach.
        Collider* found[8] = {};
        const int n = world.overlap_box(Vec3(0, 0.5f, 2.5f), Vec3(3, 3, 3), found, quat_identity(), mask, triggers);
        return names(found, n);
    }
};

TEST_F(QueryTable, MasksAndTriggerHandlingSelectAndCreationOrderSorts) {
    // A mask has one bit per layer, so clearing the bit leaves all the other layers selected.
    const LayerMask no_ground = kAllLayers & ~(1u << kGroundLayer);
    struct Case {
        const char* name;
        bool global_triggers;
        LayerMask mask;
        QueryTriggers triggers;
        std::optional<std::string> ray;
        Names overlap;
    };
    // The expected ray name is the nearest collider that passes both filters. With the default ray
    // layers and triggers ignored, D falls to its layer and B to being a trigger, so the ray gets
    // A, and the overlap keeps A and C. The global setting matters just for rows with UseGlobal;
    // Ignore and Collide override it.
    const Case cases[] = {
        {"defaults: all layers, triggers hit", true, kAllLayers, QueryTriggers::UseGlobal, "D", {"A", "B", "C", "D"}},
        {"default ray layers skip Ignore Raycast",
         true,
         kDefaultRaycastLayers,
         QueryTriggers::UseGlobal,
         "B",
         {"A", "B", "C"}},
        {"ignore triggers", true, kDefaultRaycastLayers, QueryTriggers::Ignore, "A", {"A", "C"}},
        {"mask without Ground", true, no_ground, QueryTriggers::Ignore, "D", {"A", "D"}},
        {"global setting off", false, kDefaultRaycastLayers, QueryTriggers::UseGlobal, "A", {"A", "C"}},
        {"collide overrides the setting", false, kDefaultRaycastLayers, QueryTriggers::Collide, "B", {"A", "B", "C"}},
        {"empty mask", true, 0u, QueryTriggers::Collide, std::nullopt, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Set anew for each row, because the world is shared by the whole loop and would keep the
        // previous row's value.
        world.set_queries_hit_triggers(k.global_triggers);
        EXPECT_EQ(ray(k.mask, k.triggers), k.ray);
        EXPECT_EQ(overlap(k.mask, k.triggers), k.overlap);
    }
}

TEST_F(QueryTable, RayHitsCarryPointNormalAndDistance) {
    // The direction has length 2, yet the distance must come out in world units: from z = -5 to
    // 0.6 is 5.6, not 2.8.
    const auto hit = world.raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 2), 100.0f, kAllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->owner().name(), "D");
    EXPECT_NEAR(hit->distance, 5.6f, 1e-4f) << "the capsule's surface at z = 0.6";
    EXPECT_NEAR(hit->point.z, 0.6f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

    EXPECT_FALSE(world.raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 1), 5.5f, kAllLayers)) << "short of the first surface";
    // A zero direction and a negative distance give no hit and do not throw.
    EXPECT_FALSE(world.raycast(Vec3(0, 0.5f, -5), Vec3(0.0f), 100.0f, kAllLayers)) << "no direction";
    EXPECT_FALSE(world.raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 1), -1.0f, kAllLayers));
    // The ray starts at z = 3, inside A's 2.5 to 3.5, so the next surface along it is C's at 3.5.
    const auto inside = world.raycast(Vec3(0, 0.5f, 3.0f), Vec3(0, 0, 1), 100.0f, kAllLayers);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider->owner().name(), "C") << "A, which the ray starts in, is not hit";
}

TEST_F(PhysicsTest, OverlapsFillTheGivenSlotsAndDropTheRest) {
    // The runner is made before the boxes, so it comes first in creation order and its capsule
    // takes the first slot.
    CharacterController& controller = runner(Vec3(0, 0, 0));
    for (int i = 0; i < 9; ++i) box("T" + std::to_string(i), Vec3(-0.2f, 0, -0.2f), Vec3(0.2f, 1, 0.2f), 0, true);
    // The trigger step's capsule: a full controller height above and below the centre.
    const Vec3 c = controller.transform().position() + controller.center();
    Collider* found[8] = {};
    const int n = world.overlap_capsule(c + Vec3(0, controller.height(), 0), c - Vec3(0, controller.height(), 0),
                                        controller.radius(), found);
    // Ten colliders overlap, the player and nine triggers, but the count is that of the slots
    // filled. A caller cannot tell from a full array whether something was left out.
    EXPECT_EQ(n, 8);
    EXPECT_EQ(names(found, n), (Names{"Player", "T0", "T1", "T2", "T3", "T4", "T5", "T6"}))
        << "the controller's own capsule takes a slot; T7 and T8 are lost";
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedEarlierInTheFrame) {
    BoxCollider& a = box("A", Vec3(-0.5f), Vec3(0.5f));
    SceneObject& parent = engine.create_object("Parent");
    SceneObject& child = engine.create_object("Child", &parent.transform());
    child.add_component<SphereCollider>().set_radius(0.5f);

    // No engine step lies between the move and the query, so the query itself has to work with the
    // new position.
    a.transform().set_position(Vec3(10, 0, 0));
    auto hit = world.raycast(Vec3(10, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &a);

    parent.transform().set_position(Vec3(0, 0, 20));
    hit = world.raycast(Vec3(0, 5, 20), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->owner().name(), "Child") << "a parent's move carries its children's colliders";

    a.set_size(Vec3(4, 1, 1));
    // At x = 10 the box now spans 8 to 12. Its old width of 1 reached just to 10.5, so a ray at
    // 11.5 would miss a stale shape.
    hit = world.raycast(Vec3(11.5f, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit) << "a resized collider is seen at its new size";
}

// A query after a move elsewhere must still see changes deep in an untouched-looking tree: a
// grandparent's move, a re-parenting out of a tree (then that tree moving) and into another.
TEST_F(PhysicsTest, QueriesSeeMovesAndReparentingAnywhereInAHierarchy) {
    SceneObject& left = engine.create_object("Left");
    SceneObject& middle = engine.create_object("Middle", &left.transform());
    SceneObject& leaf = engine.create_object("Leaf", &middle.transform());
    leaf.add_component<SphereCollider>().set_radius(0.5f);
    SceneObject& right = engine.create_object("Right");
    right.transform().set_position(Vec3(0, 0, 50));
    BoxCollider& other = box("Other", Vec3(-0.5f), Vec3(0.5f));
    // Looks straight down from 5 above the point. The name is compared too, so that another
    // collider in the same place does not count as the leaf.
    const auto hitsLeafAt = [&](const Vec3& p) {
        const auto hit = world.raycast(p + Vec3(0, 5, 0), Vec3(0, -1, 0));
        return hit && hit->collider->owner().name() == "Leaf";
    };
    ASSERT_TRUE(hitsLeafAt(Vec3(0)));

    // Moving an object of another tree changes something in the world while Leaf's own tree stays
    // still, which must neither lose nor shift the leaf.
    other.transform().set_position(Vec3(30, 0, 0));
    ASSERT_TRUE(hitsLeafAt(Vec3(0))) << "an unrelated move leaves the leaf where it is";
    left.transform().set_position(Vec3(10, 0, 0));
    EXPECT_TRUE(hitsLeafAt(Vec3(10, 0, 0))) << "the root's move reaches the grandchild";
    middle.transform().set_local_position(Vec3(0, 0, 5));
    EXPECT_TRUE(hitsLeafAt(Vec3(10, 0, 5))) << "a middle link's move reaches it";

    // With false the local position is kept and not the world one: Middle's (0, 0, 5) under Right
    // at z = 50 puts the leaf at z = 55. Keeping the world position would have left it at (10, 0,
    // 5).
    middle.transform().set_parent(&right.transform(), false);
    EXPECT_TRUE(hitsLeafAt(Vec3(0, 0, 55))) << "it moved with its new tree";
    left.transform().set_position(Vec3(-10, 0, 0));
    EXPECT_TRUE(hitsLeafAt(Vec3(0, 0, 55))) << "the old tree's move no longer carries it";
    right.transform().set_position(Vec3(0, 0, 70));
    EXPECT_TRUE(hitsLeafAt(Vec3(0, 0, 75))) << "the new tree's move does";
    // Middle and Leaf no longer hang under Left, so they must outlive it. The move of Other then
    // gives the next query a change to deal with after the removal.
    left.destroy();
    other.transform().set_position(Vec3(40, 0, 0));
    EXPECT_TRUE(hitsLeafAt(Vec3(0, 0, 75))) << "the old tree is gone";
    right.transform().set_position(Vec3(0, 0, 90));
    EXPECT_TRUE(hitsLeafAt(Vec3(0, 0, 95)));
}

TEST_F(PhysicsTest, CollidersMovingWithAControllerFollowIt) {
    ground();
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    SceneObject& board = engine.create_object("Board", &c.transform());
    board.transform().set_local_position(Vec3(0, 0, 1));
    // As a trigger the board does not block the controller that carries it.
    board.add_component<BoxCollider>().set_trigger(true);
    Collider* found[4] = {};
    ASSERT_EQ(world.overlap_box(Vec3(0, 0.5f, 1), Vec3(0.1f), found), 1);
    run(c, 20, 0, 12);
    const float z = c.transform().position().z;
    // The board must be found one unit ahead of wherever the runner ended. The run covers about 20
    // * 0.1 = 2 units, so its old place at z = 1 is clear by then.
    ASSERT_EQ(world.overlap_box(Vec3(0, 0.5f, z + 1), Vec3(0.1f), found), 1);
    EXPECT_EQ(found[0]->owner().name(), "Board");
    EXPECT_EQ(world.overlap_box(Vec3(0, 0.5f, 1), Vec3(0.1f), found), 0) << "not left behind";
}

TEST_F(PhysicsTest, BoundsFollowRotationAndNegativeScale) {
    BoxCollider& turned = box("Turned", Vec3(-1, -0.5f, -1), Vec3(1, 0.5f, 1));
    turned.transform().set_rotation(angle_axis(45.0f, Vec3(0, 1, 0)));
    // A half size of 1 on both x and z, turned by 45 degrees, reaches cos(45) + sin(45) = 1.41
    // along each axis. The turn is about y, so that extent stays 0.5.
    EXPECT_NEAR(turned.bounds().extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.bounds().extents.z, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.bounds().extents.y, 0.5f, 1e-6f);

    BoxCollider& mirrored = box("Mirrored", Vec3(0), Vec3(1));
    mirrored.set_center(Vec3(0.5f, 0, 0));
    mirrored.transform().set_local_scale(Vec3(-2, 1, 1));
    // The object sits at x = 0.5, and the local centre 0.5 times the scale -2 adds -1, which gives
    // -0.5. The extent uses the scale's size without its sign, 0.5 * 2 = 1, so the bounds never
    // turn inside out.
    EXPECT_NEAR(mirrored.bounds().center.x, 0.5f - 1.0f, 1e-5f) << "the centre mirrors to -x";
    EXPECT_NEAR(mirrored.bounds().extents.x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
    BoxCollider& a = box("A", Vec3(-0.5f), Vec3(0.5f));
    Collider* found[4] = {};
    // The collider's own switch and its object's are separate: either one alone takes it out of
    // queries, and it returns when both are on.
    a.set_enabled(false);
    EXPECT_EQ(world.overlap_box(Vec3(0), Vec3(1), found), 0);
    a.set_enabled(true);
    a.owner().set_active(false);
    EXPECT_EQ(world.overlap_box(Vec3(0), Vec3(1), found), 0);
    a.owner().set_active(true);
    EXPECT_EQ(world.overlap_box(Vec3(0), Vec3(1), found), 1);
}

TEST_F(PhysicsTest, BoxCastsReportEveryHitInCreationOrder) {
    box("Far", Vec3(-1, 0, 9), Vec3(1, 1, 10));
    box("Near", Vec3(-1, 0, 4), Vec3(1, 1, 5));
    box("Start", Vec3(-1, 0, -1), Vec3(1, 1, 1));
    RaycastHit hits[3];
    const int n = world.box_cast(Vec3(0, 0.5f, 0), Vec3(0.25f), Vec3(0, 0, 1), hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider->owner().name(), "Far");
    // The distance is how far the box travels, not how far its centre is from the face: its front
    // starts at z = 0.25, so 9 - 0.25 = 8.75, and 3.75 for Near.
    EXPECT_NEAR(hits[0].distance, 8.75f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(hits[0].point.z, 9.0f, 1e-5f);
    EXPECT_EQ(hits[1].collider->owner().name(), "Near");
    EXPECT_NEAR(hits[1].distance, 3.75f, 1e-4f);
    EXPECT_EQ(hits[2].collider->owner().name(), "Start");
    EXPECT_EQ(hits[2].distance, 0.0f) << "overlapping at the start";
    // An overlap at the start has no first touch to take a normal from, so the expected one points
    // against the cast direction.
    EXPECT_EQ(hits[2].normal, Vec3(0, 0, -1));

    RaycastHit one[1];
    // Near at 3.75 and Start at 0 are both within 5 units, and the single slot goes to Near
    // because it was made first, although Start is closer. Without the limit Far would take it.
    EXPECT_EQ(world.box_cast(Vec3(0, 0.5f, 0), Vec3(0.25f), Vec3(0, 0, 1), one, quat_identity(), 5.0f), 1);
    EXPECT_EQ(one[0].collider->owner().name(), "Near") << "the far box is beyond the distance";
}

TEST_F(PhysicsTest, BadQueryArgumentsAreRejected) {
    Collider* found[1] = {};
    EXPECT_THROW(world.overlap_capsule(Vec3(0), Vec3(1), -1.0f, found), ArgumentOutOfRangeException);
    EXPECT_THROW(world.overlap_box(Vec3(std::nanf("")), Vec3(1), found), ArgumentOutOfRangeException);
    // Layers run from 0 to 31, so 32 is the first number out of range.
    EXPECT_THROW(world.ignore_layer_collision(0, 32), ArgumentOutOfRangeException);
    world.ignore_layer_collision(3, 5);
    EXPECT_TRUE(world.layer_collision_ignored(5, 3)) << "symmetric";
    world.ignore_layer_collision(5, 3, false);
    EXPECT_FALSE(world.layer_collision_ignored(3, 5));
}

// Logs the trigger events of its object.
class TriggerLog final : public Component, public ITriggerReceiver {
public:
    // Not owned, and to be set before the first event, since the callbacks use it without a check.
    // Two objects share one list, so it also shows the order between them.
    std::vector<std::string>* log = nullptr;
    void on_trigger_enter(Collider& other) override {
        log->push_back(owner().name() + " enter " + other.owner().name());
    }
    void on_trigger_stay(Collider& other) override { log->push_back(owner().name() + " stay " + other.owner().name()); }
    void on_trigger_exit(Collider& other) override { log->push_back(owner().name() + " exit " + other.owner().name()); }
};

// A frame of 0.02 makes one fixed step here, and events are raised for fixed steps, not frames. In
// each pair the gate, which was made first, reports before the player.
TEST_F(PhysicsTest, TriggerEventsFollowEachFixedStep) {
    std::vector<std::string> log;
    BoxCollider& gate = box("Gate", Vec3(-1, 0, 4), Vec3(1, 2, 5), 0, true);
    gate.owner().add_component<TriggerLog>().log = &log;
    CharacterController& c = runner(Vec3(0, 0, 0));
    c.owner().add_component<TriggerLog>().log = &log;

    engine.step(0.02f);
    EXPECT_TRUE(log.empty());
    // Puts the player inside the gate, which spans z = 4 to 5. The event is expected from the next
    // step and not from the move itself.
    c.transform().set_position(Vec3(0, 0, 4.5f));
    engine.step(0.02f);
    EXPECT_EQ(log, (Names{"Gate enter Player", "Player enter Gate"}));
    log.clear();
    engine.step(0.02f);
    EXPECT_EQ(log, (Names{"Gate stay Player", "Player stay Gate"}));
    log.clear();
    engine.step(0.01f);
    EXPECT_TRUE(log.empty()) << "no fixed step in this frame";
    c.transform().set_position(Vec3(0, 0, 10));
    // Two frames of 0.01 add up to one fixed step, so the time left over from the previous frame
    // counts, and the exit arrives in this one.
    engine.step(0.01f);
    EXPECT_EQ(log, (Names{"Gate exit Player", "Player exit Gate"}));
    log.clear();
    // An exit is reported once, and objects that stay apart raise nothing.
    engine.step(0.02f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace plat::testing
