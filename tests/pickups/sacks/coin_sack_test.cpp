// Coin sacks: the burst, the released coins' flight and their collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "bootstrap/model/cleanup_component.hpp"
#include "core/register_types.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/register_types.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/doubler/coin_doublable_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/motion/multiplier_component_provider.hpp"
#include "pickups/sacks/coin_sack_pickup_system.hpp"
#include "pickups/sacks/explosion_coin_system.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Vec3;
using plat::ecs::Entity;

// The two positions differ on each axis, so a coin placed at the wrong one of them cannot pass a
// comparison by chance.
const Vec3 kSackAt(2.0f, 1.0f, 50.0f);
const Vec3 kPlayerAt(0.0f, 0.0f, 45.0f);

// Plays one sack through both systems: Touch creates a triggered sack entity, Frame runs the
// group, and Flying, Coin and Collected read back the coins and events. Tests change the sack
// member first and then call Touch, since Touch copies it into the entity.
class CoinSackTest : public ::testing::Test {
protected:
    CoinSackTest() {
        // Spawning copies the coin template, which needs its kinds registered.
        common::register_types(engine.type_registry());
        level_model::register_types(engine.type_registry());
        plat::TypeRegistry& registry = engine.type_registry();
        registry.record<MultiplierComponent>("MultiplierComponent");
        registry.component<MultiplierComponentProvider>("MultiplierComponentProvider");
        registry.component<AnimationEventsReceiver>("AnimationEventsReceiver");
        registry.record<CoinDoublableComponent>("CoinDoublableComponent");
        registry.component<CoinDoublableComponentProvider>("CoinDoublableComponentProvider");
        engine.random().seed(20240611u);
        sackSound.AudioEmitterType = 21;
        audio.PickUpCoinSackEventObject = &sackSound;

        // The released coin's template: it returns to its pool and may look doubled.
        auto root = plat::SceneObject::create_detached("Pickup_ExplosionCoin");
        // The template's trigger refers to its own root. ObjectOf follows this reference on a
        // released coin to reach the scene object whose position the tests check.
        root->add_component<TriggerComponentProvider>().Value().PickupObject = *root;
        root->add_component<CoinDoublableComponentProvider>();
        root->add_component<MultiplierComponentProvider>();
        root->add_component<ConvertToEntity>().LoadComponents(false);
        coinTemplate.set_root(std::move(root));

        // The systems find the pool through this component. The fixture keeps the same pool, so a
        // test can count the instances that came back to it.
        world.pool<LevelGenerationComponent>().add(world.new_entity()).Pool = pool;
        playerObject = &engine.create_object("Player");
        playerObject->transform().set_position(kPlayerAt);
        player = world.new_entity();
        world.pool<PlayerReferencesComponent>().add(player).Transform = playerObject->transform();

        sackObject = &engine.create_object("Sack");
        sackObject->transform().set_position(kSackAt);
        sack.Count = 6;
        sack.CoinWorth = 3;
        sack.ExplosionCoin = &coinTemplate;
        sack.ExplosionDistance = 2.0f;
        sack.ExplosionDuration = 1.0f;
        sack.ExplosionVariance = 0.1f;
        // The curve value blends between the player's side at 0 and the burst point at 1. A
        // constant 1 therefore parks the coins at their burst points unless a test swaps the
        // curve.
        sack.ExplosionCurve = plat::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
        // A size of 6 around the centre reaches 3 units each way, so burst points at distance 2
        // fit inside and the bottom lies at -3.
        sack.Bounds = plat::Bounds(Vec3(0.0f), Vec3(6.0f));
        sack.YTargetOffset = 0.5f;

        // The pickup system runs before the coin system, so coins released in a frame also get
        // their first update in that frame. EdgeBursts relies on this when it expects a collection
        // after a single Frame.
        group->add(std::make_shared<CoinSackPickupSystem>(audio));
        group->add(std::make_shared<ExplosionCoinSystem>());
        group->inject();
    }

    void Touch() {
        const Entity e = world.new_entity();
        world.pool<TriggerComponent>().add(e).PickupObject = *sackObject;
        world.pool<TriggeredComponent>().add(e);
        world.pool<CoinSackPickupComponent>().add(e) = sack;
        touched = e;
    }
    // The bus is cleared before the run, not after it, so the events of a frame stay readable
    // until the next call. An event pushed by a test ahead of Frame would be lost.
    void Frame(float delta) {
        shared.Events.ResetAll();
        shared.Time.Delta = delta;
        group->run();
        // The sack's destroy marker would remove it at the start of the next frame.
        if (touched != plat::ecs::kNoEntity && world.is_alive(touched)) world.del_entity(touched);
        touched = plat::ecs::kNoEntity;
    }
    // The released coins in release order.
    std::vector<Entity> Flying() {
        std::vector<Entity> out;
        // Only ids 0 to 255 are searched, so a test has to stay within that many entities.
        // Ascending ids match release order as long as no freed id has been reused.
        for (Entity e = 0; e < 256; ++e)
            if (world.is_alive(e) && world.pool<ExplosionCoinComponent>().has(e)) out.push_back(e);
        return out;
    }
    ExplosionCoinComponent& Coin(Entity e) { return world.pool<ExplosionCoinComponent>().get(e); }
    plat::SceneObject& ObjectOf(Entity e) { return world.pool<TriggerComponent>().get(e).PickupObject.get(); }
    // Copies the events out of the bus, so the result outlives the clearing in the next Frame.
    std::vector<CoinPickedUp> Collected() {
        std::vector<CoinPickedUp> out;
        for (const CoinPickedUp& c : shared.Events.All<CoinPickedUp>()) out.push_back(c);
        return out;
    }

    plat::Engine engine;
    // The pool is built from the engine, which therefore has to be declared above it and outlives
    // it on destruction.
    std::shared_ptr<Pool> pool = std::make_shared<Pool>(engine);
    plat::ecs::World world;
    SharedData shared;
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
    FxEventObject sackSound;
    AudioConfig audio;
    plat::Template coinTemplate;
    CoinSackPickupComponent sack;
    plat::SceneObject* playerObject = nullptr;
    plat::SceneObject* sackObject = nullptr;
    Entity player = plat::ecs::kNoEntity;
    // There is one slot for the sack that Frame deletes, so call Touch at most once per frame. A
    // second sack would overwrite the first, which would then stay alive.
    Entity touched = plat::ecs::kNoEntity;
};

TEST_F(CoinSackTest, ABurstReleasesStaggeredCoinsInsideTheBox) {
    Touch();
    // A zero delta releases the coins and runs their first update without moving time on, which is
    // why T can be compared with 0 exactly.
    Frame(0.0f);
    EXPECT_EQ(shared.Events.All<CoinSackPickedUp>().Count(), 1);
    std::vector<AudioEvent> sounds;
    for (const AudioEvent& s : shared.Events.All<AudioEvent>()) sounds.push_back(s);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_FALSE(sounds[0].IsGrounded);

    const std::vector<Entity> coins = Flying();
    ASSERT_EQ(coins.size(), 6u);
    const plat::Bounds box(kSackAt + sack.Bounds.center, sack.Bounds.size());
    bool spread = false;
    for (std::size_t j = 0; j < coins.size(); ++j) {
        SCOPED_TRACE(j);
        const ExplosionCoinComponent& c = Coin(coins[j]);
        // The stagger for coin 3 gives a base of 1 + 0.1 * 3 = 1.3, and the random share of one
        // variance allows 1.2 to 1.4. The extra 1e-5 absorbs float rounding.
        const float base = 1.0f + 0.1f * static_cast<float>(j);
        EXPECT_GE(c.Duration, base - 0.1f - 1e-5f) << "coin j flies j variances longer, give or take one";
        EXPECT_LE(c.Duration, base + 0.1f + 1e-5f);
        // The range checks would also accept coins that sit exactly on their base, so at least one
        // has to be visibly off it.
        spread |= std::fabs(c.Duration - base) > 1e-4f;
        EXPECT_TRUE(box.contains(c.EndPosition)) << "a burst point must stay inside the sack's box";
        EXPECT_NEAR(glm::length(c.EndPosition - kSackAt), 2.0f, 1e-4f) << "inside the box the point stays put";
        EXPECT_EQ(c.StartPosition, kSackAt);
        EXPECT_EQ(c.YMin, -3.0f) << "the authored box's bottom, not moved to the sack";
        EXPECT_EQ(c.CurveDuration, 1.0f);
        EXPECT_EQ(c.T, 0.0f) << "the first update happens at T 0";
        EXPECT_TRUE(world.pool<CleanupComponent>().has(coins[j])) << "a run's leftover coins must be cleaned up";
    }
    EXPECT_TRUE(spread) << "the flight times must draw from the random source";
}

TEST_F(CoinSackTest, TheSameSeedBurstsTheSameWay) {
    // Entity ids are reused in another order, so the bursts compare as sorted lists.
    const auto burst = [this] {
        // Reseeding here puts both bursts at the same point of the random sequence. Without it the
        // second burst would continue where the first stopped.
        engine.random().seed(20240611u);
        Touch();
        Frame(0.0f);
        std::vector<std::array<float, 4>> coins;
        for (const Entity e : Flying()) {
            const ExplosionCoinComponent& c = Coin(e);
            coins.push_back({c.Duration, c.EndPosition.x, c.EndPosition.y, c.EndPosition.z});
            // The coins have to go before the next burst, or Flying would return these six
            // together with the new ones.
            world.del_entity(e);
        }
        std::sort(coins.begin(), coins.end());
        return coins;
    };
    const auto first = burst();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(burst(), first);
}

TEST_F(CoinSackTest, FarBurstPointsArePulledBackToTheBox) {
    // A direction of length 10 has at least one component of 10 / sqrt(3), about 5.8, or more.
    // That is far past the half size of 1, so each point is clamped on some axis and its largest
    // offset is exactly 1.
    sack.ExplosionDistance = 10.0f;
    sack.Bounds = plat::Bounds(Vec3(0.0f), Vec3(2.0f, 2.0f, 2.0f));
    Touch();
    Frame(0.0f);
    const plat::Bounds box(kSackAt, Vec3(2.0f));
    for (const Entity e : Flying()) {
        const Vec3 end = Coin(e).EndPosition;
        EXPECT_TRUE(box.contains(end));
        const Vec3 d = glm::abs(end - kSackAt);
        EXPECT_NEAR(std::max({d.x, d.y, d.z}), 1.0f, 1e-5f) << "the nearest point of the box is on its surface";
    }
}

TEST_F(CoinSackTest, CoinsFlyBetweenBurstPointAndPlayerAndAreCollectedTogether) {
    sack.Count = 3;
    sack.ExplosionVariance = 0.0f;
    sack.Bounds = plat::Bounds(Vec3(0.0f, 1.0f, 0.0f), Vec3(6.0f, 2.0f, 6.0f));  // bottom at 0
    // The homing height would be the player's 0 plus -2, which is below the box. YMin is 0 here,
    // so the coin must end up at height 0.
    sack.YTargetOffset = -2.0f;
    world.pool<PlayerCoinDoublerComponent>().add(world.new_entity());  // released coins come doubled
    Touch();
    Frame(0.25f);
    const std::vector<Entity> coins = Flying();
    ASSERT_EQ(coins.size(), 3u);
    const Vec3 end = Coin(coins[0]).EndPosition;
    EXPECT_EQ(ObjectOf(coins[0]).transform().position(), end) << "curve value 1 holds the coin at its burst point";

    // Curve value 0 homes in on the player, moved by the offset but never below the box.
    Coin(coins[1]).ExplosionCurve = plat::AnimationCurve::constant(0.0f, 1.0f, 0.0f);
    // With the release frame, the updates see T at 0, 0.25, 0.5 and 0.75, all short of the flight
    // time of 1. The fifth update, after this loop, reaches 1 and collects the coins.
    for (int i = 0; i < 3; ++i) {
        Frame(0.25f);
        EXPECT_TRUE(Collected().empty()) << "no coin is collected before its flight time";
    }
    EXPECT_EQ(ObjectOf(coins[1]).transform().position(), Vec3(kPlayerAt.x, 0.0f, kPlayerAt.z));

    Frame(0.25f);
    const std::vector<CoinPickedUp> collected = Collected();
    ASSERT_EQ(collected.size(), 3u) << "coins of equal flight time are collected in the same frame";
    for (const CoinPickedUp& c : collected) {
        EXPECT_EQ(c.Amount, 6) << "a doubled released coin gives twice its worth";
        EXPECT_TRUE(c.IsGrounded);
    }
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(coinTemplate.root() == nullptr);
    // Containers are looked up by the template's root object. All three coins were released and
    // returned, so three instances must be available.
    const Pool::PoolContainer* container = pool->FindContainer(*coinTemplate.root());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->AvailableInstances.size(), 3u) << "collected coins go back to the pool";
}

TEST_F(CoinSackTest, EdgeBursts) {
    // No coins: the sack still counts and sounds.
    sack.Count = 0;
    Touch();
    Frame(0.1f);
    EXPECT_EQ(shared.Events.All<CoinSackPickedUp>().Count(), 1);
    EXPECT_EQ(shared.Events.All<AudioEvent>().Count(), 1);
    EXPECT_TRUE(Flying().empty());

    // A flight time of 0 or less is collected in its first update, without moving.
    sack.Count = 1;
    // The first update already finds T at 0, which is past -0.5, so release and collection happen
    // within one frame.
    sack.ExplosionDuration = -0.5f;
    Touch();
    Frame(0.1f);
    EXPECT_EQ(Collected().size(), 1u);
    EXPECT_TRUE(Flying().empty());

    // A sack whose coin template is missing bursts empty instead of failing.
    sack.ExplosionDuration = 1.0f;
    // Count is still 1, so an empty result here comes from the missing template and not from a
    // sack without coins.
    sack.ExplosionCoin = nullptr;
    Touch();
    Frame(0.1f);
    EXPECT_EQ(shared.Events.All<CoinSackPickedUp>().Count(), 1);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(CoinSackTest, WithoutAPlayerCoinsWait) {
    // The longest flight is below 1 + 0.1 * 5 + 0.1 = 1.6, and the two frames add up to 2.5. The
    // coins would be gone if their time ran without a player, yet the burst itself still releases
    // all six.
    world.del_entity(player);
    Touch();
    Frame(0.5f);
    Frame(2.0f);
    const std::vector<Entity> coins = Flying();
    ASSERT_EQ(coins.size(), 6u);
    EXPECT_EQ(Coin(coins[0]).T, 0.0f);
    EXPECT_TRUE(Collected().empty());
}

}  // namespace
}  // namespace zarn::tubeway2
