// Buried patches: digging one up once, what rises out of it and where, and the risen pickups'
// way to the player.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bootstrap/model/cleanup_component.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/register_types.hpp"
#include "level/model/triggers/destroy_trigger_component_provider.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "pickups/buried/buried_item_system.hpp"
#include "pickups/buried/buried_revealed_items_update.hpp"
#include "pickups/coins/coin_pickup_component_provider.hpp"
#include "pickups/magnet/magnet_run.hpp"
#include "pickups/model/buried/motion_buried_item_component.hpp"
#include "pickups/model/events/burried_item_picked_up.hpp"
#include "pickups/model/keys/key_pickup_component_provider.hpp"
#include "pickups/model/register_types.hpp"
#include "pickups/model/run_data.hpp"
#include "pickups/motion/motion_system.hpp"
#include "pickups/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/register_types.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/triggered/fire_state_component.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The values only have to differ: the theme maps each tag to its template, and the choices name
// their elements by tag.
constexpr common::DataTag CoinTag{0x0C01};
constexpr common::DataTag KeyTag{0x0C02};

// The dig and reveal systems inside the magnet's run, a theme that names a coin and a key
// template, and patches 40 ahead of the player.
class BuriedRun : public MagnetRun {
public:
    // The systems are listed as dig, motion, reveal. With the motion ahead of the reveal, an item
    // whose rise ends in a frame can be caught in that same frame, which a test below demands.
    BuriedRun()
        : MagnetRun({std::make_shared<BuriedItemSystem>(), std::make_shared<MotionSystem>(),
                     std::make_shared<BuriedRevealedItemsUpdate>()}) {
        // The seed fixes both the choice that is picked and the landing points, so the random
        // parts repeat on each run.
        engine.random().seed(7);
        plat::register_physics_types(engine.type_registry());
        level_model::register_types(engine.type_registry());
        pickups_model::register_types(engine.type_registry());
        pickups::register_types(engine.type_registry());
        Pickup(coin, "Coin").add_component<CoinPickupComponentProvider>().Value().CoinWorth = 1;
        Pickup(key, "Key").add_component<KeyPickupComponentProvider>();
        // Comes after the coin and key providers have been added to the roots, so the converter
        // can take in the complete set.
        for (auto* t : {&coin, &key}) t->root()->get_component<ConvertToEntity>()->LoadComponents(false);
        theme._references.push_back({CoinTag, &coin});
        theme._references.push_back({KeyTag, &key});
        LevelGenerationComponent& level = world.pool<LevelGenerationComponent>().add(world.new_entity());
        // The level works with the fixture's own theme and pool, which lets the tests read the use
        // counts and active copies back from run.theme and run.pool.
        level.ThemeConfig = theme;
        level.Pool = pool;
    }

    // A stomped patch the player stands in, giving one of the choices.
    plat::ecs::Entity Patch(std::vector<WeightedBurriedPatch> choices) {
        plat::SceneObject& object = engine.create_object("Patch");
        object.transform().set_position(PatchAt);
        mound = &object.create_child("Mound");
        const plat::ecs::Entity e = world.new_entity();
        BuriedItemComponent& patch = world.pool<BuriedItemComponent>().add(e);
        // With these values an item starts 1 below the patch, lands 5 to 10 ahead of it and up to
        // 2 above it, and takes 0.25 s to get there. The position test derives its bounds from the
        // same numbers, so they have to change together.
        patch.StartOffset = plat::Vec3(0.0f, -1.0f, 0.0f);
        patch.MinSpawnDistance = 5.0f;
        patch.MaxSpawnDistance = 10.0f;
        patch.MaxSpawnHeight = 2.0f;
        patch.SpawnInDuration = 0.25f;
        patch.MagnetizeSpeed = 100.0f;
        // The graphics are a child object, so the mound can be hidden without switching off the
        // patch object that holds it.
        patch.Graphics = *mound;
        patch.BuriedPatch._elements = std::move(choices);
        world.pool<TriggerComponent>().add(e).PickupObject = object;
        world.pool<TriggeredComponent>().add(e);
        world.pool<EnabledComponent>().add(e);
        return e;
    }
    std::vector<plat::ecs::Entity> Items() {
        // The order of the filter is kept, and tests rely on it matching the order in which the
        // items were created.
        std::vector<plat::ecs::Entity> items;
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<MotionBuriedItemComponent>()))
            items.push_back(e);
        return items;
    }
    // Counts the events of the latest frame, not a running total: after a frame without a dig it
    // is 0 again.
    int Dug() const { return shared.Events.All<BurriedItemPickedUp>().Count(); }

    static inline const plat::Vec3 PatchAt{0.0f, 0.5f, 40.0f};
    plat::Template coin;
    plat::Template key;
    ThemeConfig theme;
    plat::SceneObject* mound = nullptr;

private:
    // A pullable pickup template with a trigger collider in a child.
    static plat::SceneObject& Pickup(plat::Template& t, const char* name) {
        // The object is built detached and handed to the template at the end. Moving the owning
        // pointer does not move the object, so the returned reference stays valid and the
        // constructor can add the coin or key provider through it.
        auto root = plat::SceneObject::create_detached(name);
        plat::SceneObject& object = *root;
        // The collider sits on a child, so whoever needs it for the pull has to look below the
        // root.
        object.create_child("Collider").add_component<plat::SphereCollider>();
        object.add_component<TriggerComponentProvider>().Value().PickupObject = object;
        object.add_component<DestroyTriggerComponentProvider>();
        // The template's own speed differs from the 100 that a patch hands to its items, so the
        // two values cannot be mistaken for one another.
        object.add_component<MagnetizableComponentProvider>().Value().Speed = 1.0f;
        object.add_component<ConvertToEntity>();
        t.set_root(std::move(root));
        return object;
    }
};

// Choices built without a weight all get 1, so none of them is favoured in the pick.
WeightedBurriedPatch Choice(std::vector<BuriedElement> elements, float weight = 1.0f) {
    return WeightedBurriedPatch{std::move(elements), weight};
}

TEST(BuriedItemSystem, AStompedPatchIsDugOnceAndItsChoiceRisesInOrder) {
    BuriedRun run;
    // The counter is compared with its earlier value, so the test does not depend on where a run
    // begins counting.
    const std::int32_t stomped = run.shared.Run->StompedTimes;
    const plat::ecs::Entity patch = run.Patch({Choice({{CoinTag, 3}, {KeyTag, 1}})});
    // A frame of 0 s runs the systems once without advancing the rise, so the items are seen just
    // as the dig left them.
    run.Frame(0.0f);
    EXPECT_EQ(run.Dug(), 1);
    EXPECT_EQ(run.shared.Run->StompedTimes, stomped + 1);
    EXPECT_EQ(run.world.pool<FireStateComponent>().get(patch).State, FireState::Fired) << "the dig effect plays";
    EXPECT_FALSE(run.mound->active_self());
    // Losing both components is what makes the dig happen once. The trigger is put back further
    // down, and with no BuriedItemComponent left the patch still gives nothing.
    EXPECT_FALSE(run.world.pool<BuriedItemComponent>().has(patch));
    EXPECT_FALSE(run.world.pool<TriggeredComponent>().has(patch));

    // Three coins and one key make four entities, in the order in which the choice lists them.
    const std::vector<plat::ecs::Entity> items = run.Items();
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(run.world.pool<CoinPickupComponent>().has(items[i])) << i;
    EXPECT_TRUE(run.world.pool<KeyPickupComponent>().has(items[3]));
    for (const plat::ecs::Entity e : items) {
        EXPECT_FALSE(run.world.pool<MagnetizableComponent>().has(e)) << "no magnet takes it while it rises";
        EXPECT_TRUE(run.world.pool<CleanupComponent>().has(e));
        EXPECT_FLOAT_EQ(run.world.pool<MotionComponent>().get(e).Duration, 0.25f);
        EXPECT_FLOAT_EQ(run.world.pool<MotionBuriedItemComponent>().get(e).MagnetizedSpeed, 100.0f);
    }

    // A second stomp finds nothing to dig.
    run.world.pool<TriggeredComponent>().add(patch);
    run.Frame(0.0f);
    EXPECT_EQ(run.Dug(), 0);
    EXPECT_EQ(run.Items().size(), 4u);
}

TEST(BuriedItemSystem, APatchNotStompedOnIsNotDug) {
    BuriedRun run;
    const plat::ecs::Entity patch = run.Patch({Choice({{CoinTag, 1}})});
    // The patch keeps its TriggeredComponent, so this shows that a trigger alone does not dig. The
    // BuriedItemComponent stays too, which leaves the patch ready for a real stomp.
    run.world.pool<EnabledComponent>().del(patch);
    run.Frame(0.0f);
    EXPECT_EQ(run.Dug(), 0);
    EXPECT_TRUE(run.world.pool<BuriedItemComponent>().has(patch));
}

TEST(BuriedItemSystem, AnEmptyChoiceOrAPatchWithoutChoicesStillCountsTheDig) {
    // Two ways to end up without items: a picked choice that has no elements, and no choice to
    // pick from at all. In the second the weighted pick has nothing to draw from and must cope
    // with that.
    for (const bool withChoice : {true, false}) {
        BuriedRun run;
        run.Patch(withChoice ? std::vector<WeightedBurriedPatch>{Choice({})} : std::vector<WeightedBurriedPatch>{});
        run.Frame(0.0f);
        EXPECT_EQ(run.Dug(), 1) << "with an empty choice: " << withChoice;
        EXPECT_TRUE(run.Items().empty());
    }
}

TEST(BuriedItemSystem, ItemsRiseFromBelowThePatchToPointsAheadAcrossTheLanes) {
    BuriedRun run;
    // Thirty items give the spread check at the end enough points to judge, and the fixed seed
    // keeps its outcome the same on each run.
    run.Patch({Choice({{CoinTag, 30}})});
    run.Frame(0.0f);
    const std::vector<plat::ecs::Entity> items = run.Items();
    ASSERT_EQ(items.size(), 30u);
    float minX = 0.0f, maxX = 0.0f;
    for (const plat::ecs::Entity e : items) {
        const MotionComponent& motion = run.world.pool<MotionComponent>().get(e);
        const plat::Transform& object = run.world.pool<TriggerComponent>().get(e).PickupObject.try_get()->transform();
        // OnUpdate takes the progress of the motion, 0 for its start and 1 for its end, so both
        // ends of the path can be read without running frames.
        motion.OnUpdate(0.0f);
        // The patch stands at (0, 0.5, 40), so the start is (0, -0.5, 40).
        const plat::Vec3 start = BuriedRun::PatchAt + plat::Vec3(0.0f, -1.0f, 0.0f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(object.position()[axis], start[axis], 1e-4f) << "starts below the patch, axis " << axis;
        motion.OnUpdate(1.0f);
        const plat::Vec3 end = object.position();
        // For this patch the end must lie within x -3 to 3, y 0.5 to 2.5 and z 45 to 50.
        EXPECT_GE(end.x, -3.0f);
        EXPECT_LE(end.x, 3.0f);
        EXPECT_GE(end.y, BuriedRun::PatchAt.y);
        EXPECT_LE(end.y, BuriedRun::PatchAt.y + 2.0f);
        EXPECT_GE(end.z, BuriedRun::PatchAt.z + 5.0f);
        EXPECT_LE(end.z, BuriedRun::PatchAt.z + 10.0f);
        minX = std::min(minX, end.x);
        maxX = std::max(maxX, end.x);
    }
    // Both extremes begin at 0, so passing needs at least one item that lands beyond 1 on either
    // side.
    EXPECT_LT(minX, -1.0f) << "spread over the lanes, not around the patch";
    EXPECT_GT(maxX, 1.0f);
}

TEST(BuriedItemSystem, TheSameSeedDigsTheSameWay) {
    // Each call builds a new BuriedRun and so seeds the engine afresh. Choices of 1, 2 and 3 coins
    // make the pick visible in the number of points, and comparing the vectors covers both the
    // pick and the exact landing places.
    const auto ends = [] {
        BuriedRun run;
        run.Patch({Choice({{CoinTag, 1}}), Choice({{CoinTag, 2}}), Choice({{CoinTag, 3}})});
        run.Frame(0.0f);
        std::vector<plat::Vec3> out;
        for (const plat::ecs::Entity e : run.Items()) {
            run.world.pool<MotionComponent>().get(e).OnUpdate(1.0f);
            out.push_back(run.world.pool<TriggerComponent>().get(e).PickupObject.try_get()->transform().position());
        }
        return out;
    };
    EXPECT_EQ(ends(), ends());
}

// The risen coins are caught whatever the magnet, flown to the player and each credited once.
TEST(BuriedRevealedItemsUpdate, RisenCoinsAreCollectedWithoutAMagnet) {
    BuriedRun run;
    run.Patch({Choice({{CoinTag, 3}})});
    run.Frame(0.0f);
    const std::vector<plat::ecs::Entity> items = run.Items();
    // No magnet is running, so the pull seen below must come from the reveal.
    ASSERT_EQ(run.Magnet().DurationLeft, 0.0f);
    // One step as long as SpawnInDuration completes the rise, and the pull has to be set up before
    // this frame is over.
    run.Frame(0.25f);
    for (const plat::ecs::Entity e : items) {
        ASSERT_TRUE(run.world.pool<MagnetizableComponent>().has(e));
        const MagnetizableComponent& pull = run.world.pool<MagnetizableComponent>().get(e);
        EXPECT_TRUE(pull.Magnetized) << "caught in the frame the rise finishes";
        EXPECT_TRUE(pull.ColliderTransform) << "the collider of the pickup's child";
    }
    // Gives the coins 2 s to reach the player. Three coins worth 1 each make a credit of 3; a coin
    // credited twice on its way would raise it.
    for (int i = 0; i < 20; ++i) run.Frame(0.1f);
    EXPECT_EQ(run.coinsCredited, 3);
    for (const plat::ecs::Entity e : items) EXPECT_FALSE(run.world.is_alive(e));
    EXPECT_EQ(run.theme.GetReferenceCount(CoinTag), 0) << "each collected coin gave its use back";
}

// A risen item holds a use of the theme's template until it goes back to its pool, whether it
// is collected or cleared away, so the theme knows what of it the track still shows.
TEST(BuriedItemSystem, ARisenItemGivesItsUseBackWhenItGoesBackToItsPool) {
    BuriedRun run;
    run.Patch({Choice({{CoinTag, 2}, {KeyTag, 1}})});
    run.Frame(0.0f);
    const std::vector<plat::ecs::Entity> items = run.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(run.theme.GetReferenceCount(CoinTag), 2);
    EXPECT_EQ(run.theme.GetReferenceCount(KeyTag), 1);

    run.world.del_entity(items[0]);  // as the clean-up of the run deletes it
    EXPECT_EQ(run.theme.GetReferenceCount(CoinTag), 1);
    // The pool keeps its containers by the template's root object. Of the two coin copies one is
    // still active after the first deletion, so the deleted entity's copy was returned and not
    // just forgotten.
    EXPECT_EQ(run.pool->FindContainer(*run.coin.root())->ActiveInstances.size(), 1u) << "and its copy is back";
    run.world.del_entity(items[1]);
    run.world.del_entity(items[2]);
    EXPECT_EQ(run.theme.GetReferenceCount(CoinTag), 0);
    EXPECT_EQ(run.theme.GetReferenceCount(KeyTag), 0);
    // Once the counts are back at 0 the templates must leave the in-use list altogether, not stay
    // in it with a count of 0.
    EXPECT_TRUE(run.theme.GetReferencedPrefabsInUse().empty());
}

}  // namespace
}  // namespace zarn::tubeway2::testing
