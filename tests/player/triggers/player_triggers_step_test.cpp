// Trigger detection: the player's capsule against trigger colliders linked to entities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/model/triggers/trigger_entity.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "player/model/triggers/player_triggers_component.hpp"
#include "player/support/player_scene.hpp"
#include "player/triggers/player_triggers_step.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Vec3;
using plat::ecs::Entity;

// Triggers far enough away to miss the capsule; At() puts one around the player.
const Vec3 kAway(0.0f, 0.0f, 100.0f);

// A scene player with a trigger list, and helpers that build colliders linked to entities. Each
// group->run() is one detection step, which updates the state of each listed entity and the
// TriggeredComponent marks. Tests move the colliders, not the player, to make contact begin and
// end.
class PlayerTriggersStepTest : public ::testing::Test {
protected:
    PlayerTriggersStepTest() {
        // The step keeps its states from one run to the next in this component on the player, so
        // it has to be there before the first run.
        scene.Add<PlayerTriggersComponent>();
        group = scene.Group({step});
        group->init();
    }

    struct Trigger {
        Entity entity;
        plat::BoxCollider* box;
    };
    // A trigger collider around the player linked to a new entity.
    Trigger MakeTrigger(bool removeOnExit = false, const Vec3& center = Vec3(0.0f, 1.0f, 0.0f)) {
        const Entity e = scene.world.new_entity();
        plat::BoxCollider& box = scene.Box("Trigger", center - Vec3(0.5f), center + Vec3(0.5f));
        // Scene boxes are solid by default, and the step ignores solid colliders.
        box.set_trigger(true);
        auto& link = box.owner().add_component<TriggerEntity>();
        // The link holds a packed entity, so a collider that outlives its entity can be recognised
        // as dead.
        link.Entity = scene.world.pack(e);
        link.RemoveOnExit = removeOnExit;
        // The link goes both ways: the collider names the entity, and the entity holds a handle to
        // the collider's TriggerEntity.
        scene.world.pool<TriggerEntityComponent>().add(e).TriggerEntity = plat::Handle<TriggerEntity>(&link);
        return {e, &box};
    }
    // A second trigger collider of the same object: linked to the trigger's entity.
    plat::BoxCollider& SecondCollider(const Trigger& t, const Vec3& center) {
        plat::BoxCollider& box = scene.Box("Trigger part", center - Vec3(0.5f), center + Vec3(0.5f));
        box.set_trigger(true);
        // Only the collider side is linked here; the entity's own component keeps pointing at the
        // first collider.
        box.owner().add_component<TriggerEntity>().Entity = scene.world.pack(t.entity);
        return box;
    }
    static void Move(const Trigger& t, const Vec3& to) { t.box->transform().set_position(to); }

    TriggerState StateOf(Entity e) { return Triggers().Entities.Get(scene.world.pack(e)); }
    bool Listed(Entity e) { return Triggers().Entities.Has(scene.world.pack(e)); }
    bool Triggered(Entity e) { return scene.world.pool<TriggeredComponent>().has(e); }
    PlayerTriggersComponent& Triggers() { return scene.Get<PlayerTriggersComponent>(); }

    testing::PlayerScene scene;
    std::shared_ptr<PlayerTriggersStep> step = std::make_shared<PlayerTriggersStep>();
    // Declared last so that it is destroyed first, while the scene's world it runs over still
    // exists.
    std::unique_ptr<plat::ecs::Systems> group;
};

TEST_F(PlayerTriggersStepTest, EnteredThenStayedMarksTheEntityOnce) {
    const Trigger t = MakeTrigger();
    group->run();
    EXPECT_EQ(StateOf(t.entity), TriggerState::Entered);
    ASSERT_TRUE(Triggered(t.entity));

    // A pickup system consumed the mark; staying in contact must not set it again.
    scene.world.pool<TriggeredComponent>().del(t.entity);
    group->run();
    EXPECT_EQ(StateOf(t.entity), TriggerState::Stayed);
    EXPECT_FALSE(Triggered(t.entity));
    EXPECT_EQ(Triggers().Entities.Count(), 1);
}

TEST_F(PlayerTriggersStepTest, AnObjectWhoseTwoCollidersEnterInOneStepIsEnteredOnceAndMarked) {
    const Trigger t = MakeTrigger();
    // This box spans y 1 to 2 and overlaps both the first box and the capsule, so one query
    // reports the same entity twice.
    SecondCollider(t, Vec3(0.0f, 1.5f, 0.0f));
    group->run();
    EXPECT_EQ(StateOf(t.entity), TriggerState::Entered) << "the second collider must not turn it into Stayed";
    EXPECT_TRUE(Triggered(t.entity));
    EXPECT_EQ(Triggers().Entities.Count(), 1);

    scene.world.pool<TriggeredComponent>().del(t.entity);
    group->run();
    EXPECT_EQ(StateOf(t.entity), TriggerState::Stayed);
    EXPECT_FALSE(Triggered(t.entity));
}

TEST_F(PlayerTriggersStepTest, ASecondColliderReachingAnObjectAlreadyTouchedKeepsItStayed) {
    const Trigger t = MakeTrigger();
    plat::BoxCollider& second = SecondCollider(t, kAway);
    group->run();
    ASSERT_EQ(StateOf(t.entity), TriggerState::Entered);
    scene.world.pool<TriggeredComponent>().del(t.entity);

    // The entity was already touched through its first collider in the previous step, so this new
    // contact must not restart it as Entered.
    second.transform().set_position(Vec3(0.0f, 1.5f, 0.0f));
    group->run();
    EXPECT_EQ(StateOf(t.entity), TriggerState::Stayed);
    EXPECT_FALSE(Triggered(t.entity)) << "the object was not entered anew";
    EXPECT_EQ(Triggers().Entities.Count(), 1);
}

TEST_F(PlayerTriggersStepTest, LeavingExitsInThatStepDropsTheEntryNextAndReentersAnew) {
    for (const bool removeOnExit : {false, true}) {
        SCOPED_TRACE(removeOnExit ? "RemoveOnExit" : "kept");
        // The trigger of the first pass stays in the scene, parked out of reach, so it does not
        // disturb the second.
        const Trigger t = MakeTrigger(removeOnExit);
        group->run();
        Move(t, kAway);
        group->run();
        EXPECT_EQ(StateOf(t.entity), TriggerState::Exited);
        // RemoveOnExit takes the unconsumed mark away when contact ends; without it the mark waits
        // for whoever consumes it.
        EXPECT_EQ(Triggered(t.entity), !removeOnExit);

        // Exited lasts for a single step, and the next one drops the entry.
        group->run();
        EXPECT_FALSE(Listed(t.entity));

        Move(t, Vec3(0.0f, 1.0f, 0.0f));
        // In the kept pass the old mark is still on the entity, so entering again must also cope
        // with a mark that is already there.
        group->run();
        EXPECT_EQ(StateOf(t.entity), TriggerState::Entered);
        EXPECT_TRUE(Triggered(t.entity));
        // The first run turns the entry to Exited and the second drops it, so the next pass starts
        // from an empty list.
        Move(t, kAway);
        group->run();
        group->run();
    }
}

TEST_F(PlayerTriggersStepTest, OnlyTheFirstEightOverlapsCountTheRestReadAsExited) {
    std::vector<Trigger> first;
    // Created before the late trigger, though out of reach, so that they come ahead of it in the
    // results once they move in.
    for (int i = 0; i < PlayerTriggersStep::ColliderQueryLimit; ++i) first.push_back(MakeTrigger(false, kAway));
    const Trigger late = MakeTrigger();
    group->run();
    ASSERT_EQ(StateOf(late.entity), TriggerState::Entered);

    // The engine reports in creation order: the player's own controller and the seven oldest
    // triggers fill the results.
    for (const Trigger& t : first) Move(t, Vec3(0.0f, 1.0f, 0.0f));
    // Nine triggers and the controller now overlap, ten colliders for eight places. The eighth of
    // the older triggers and the late one do not fit, so the late one reads as Exited although it
    // still touches the player.
    group->run();
    EXPECT_EQ(StateOf(late.entity), TriggerState::Exited);
    for (std::size_t i = 0; i + 1 < first.size(); ++i) EXPECT_EQ(StateOf(first[i].entity), TriggerState::Entered);
    EXPECT_FALSE(Listed(first.back().entity));
    EXPECT_FALSE(Triggered(first.back().entity));
    // Seven entered triggers plus the late one, still listed as Exited, make eight; the player's
    // own controller takes a place in the query but gets no entry.
    EXPECT_EQ(Triggers().Entities.Count(), PlayerTriggersStep::ColliderQueryLimit);
}

TEST_F(PlayerTriggersStepTest, DeadUnlinkedAndSolidCollidersAreIgnored) {
    const Trigger dead = MakeTrigger();
    // The collider stays in place and still overlaps, but its packed link no longer leads to a
    // living entity.
    scene.world.del_entity(dead.entity);
    scene.Box("Unlinked", Vec3(-0.5f, 0.5f, -0.5f), Vec3(0.5f, 1.5f, 0.5f)).set_trigger(true);
    const Entity solid = scene.world.new_entity();
    scene.world.pool<TriggerEntityComponent>().add(solid);
    // Linked to a living entity, so being solid is the only reason left to ignore it.
    scene.Box("Solid", Vec3(-0.5f, 0.5f, -0.5f), Vec3(0.5f, 1.5f, 0.5f)).owner().add_component<TriggerEntity>().Entity =
        scene.world.pack(solid);
    group->run();
    EXPECT_TRUE(Triggers().Entities.Empty());
    EXPECT_FALSE(Triggered(solid));
}

TEST_F(PlayerTriggersStepTest, TheCapsuleReachesAFullHeightAboveAndBelowTheCentrePlusTheRadius) {
    const Vec3 center = scene.controller->transform().position() + scene.controller->center();
    // The capsule's end spheres are centred a full height, not half of one, above and below the
    // centre, and the radius comes on top. The cases probe 0.05 to either side of that limit.
    const float reach = scene.controller->height() + scene.controller->radius();
    struct Case {
        float offset;
        bool touched;
    };
    for (const Case c : {Case{reach - 0.05f, true}, Case{reach + 0.05f, false}, Case{-(reach - 0.05f), true},
                         Case{-(reach + 0.05f), false}}) {
        SCOPED_TRACE(c.offset);
        // A thin slab whose near face lies at the offset from the centre.
        const float sign = c.offset > 0.0f ? 1.0f : -1.0f;
        const float face = center.y + c.offset;
        // The box is one unit high, so its centre goes half a unit beyond the face, away from the
        // player. The near face alone then decides whether there is contact.
        const Trigger t = MakeTrigger(false, Vec3(center.x, face + sign * 0.5f, center.z));
        group->run();
        EXPECT_EQ(Listed(t.entity), c.touched);
        Move(t, kAway);
        // Two steps again, one to exit and one to drop the entry, so that no state is left for the
        // next case.
        group->run();
        group->run();
    }
}

TEST_F(PlayerTriggersStepTest, FirstEntityInPoolByStateMaskSkipsOtherStatesDeadAndUnpooledEntities) {
    plat::ecs::World& world = scene.world;
    auto& pool = world.pool<TriggeredComponent>();
    const auto make = [&](bool pooled) {
        const Entity e = world.new_entity();
        world.pool<TriggerEntityComponent>().add(e);
        if (pooled) pool.add(e);
        return e;
    };
    // Each entity but the last two fails for one reason: wrong state, dead, or not in the pool.
    // Stayed and entered both qualify, and stayed is listed first.
    const Entity exited = make(true), dead = make(true), unpooled = make(false), stayed = make(true),
                 entered = make(true);
    PlayerTriggersComponent triggers;
    triggers.Entities.Set(world.pack(exited), TriggerState::Exited);
    triggers.Entities.Set(world.pack(dead), TriggerState::Entered);
    triggers.Entities.Set(world.pack(unpooled), TriggerState::Entered);
    triggers.Entities.Set(world.pack(stayed), TriggerState::Stayed);
    triggers.Entities.Set(world.pack(entered), TriggerState::Entered);
    // Deleted only after it was listed, which leaves an entry whose packed entity is dead, as when
    // an object disappears during contact.
    world.del_entity(dead);

    const TriggerState both = TouchingTriggerStates;
    // The search passes over exited, dead and unpooled and returns the first match in list order,
    // so stayed wins over entered.
    EXPECT_EQ(triggers.FirstEntityInPoolByStateMask(both, pool), stayed);
    EXPECT_EQ(triggers.FirstEntityInPoolByStateMask(TriggerState::Entered, pool), entered);
    EXPECT_EQ(triggers.FirstEntityInPoolByStateMask(TriggerState::Exited, pool), exited);
    // An empty list gives kNoEntity, which callers have to check for before using the result.
    EXPECT_EQ(PlayerTriggersComponent{}.FirstEntityInPoolByStateMask(both, pool), plat::ecs::kNoEntity);
}

}  // namespace
}  // namespace zarn::tubeway2
