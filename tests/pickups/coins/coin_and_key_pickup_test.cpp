// Coins and keys: from the touched trigger to events, key credit, sounds and counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "level/content/curve_pickup_data.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/triggers/destroy_trigger_component_provider.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/model/triggers/trigger_entity.hpp"
#include "level/model/triggers/trigger_entity_component_provider.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "level/triggers/trigger_destroy_system.hpp"
#include "pickups/coins/coin_pickup_component_provider.hpp"
#include "pickups/coins/coin_system.hpp"
#include "pickups/coins/coins_pickup_system.hpp"
#include "pickups/keys/key_pickup_system.hpp"
#include "pickups/keys/key_system.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/keys/key_pickup_component_provider.hpp"
#include "pickups/model/motion/multiplier_component.hpp"
#include "pickups/motion/pick_up_tracking_system.hpp"
#include "player/model/triggers/player_triggers_component.hpp"
#include "player/support/player_scene.hpp"
#include "player/triggers/player_triggers_step.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Vec3;
using plat::ecs::Entity;

// The two tags differ so that a test can tell from an event's EmitterType whether the coin's or
// the key's sound object was used.
constexpr common::DataTag CoinEmitter = 11;
constexpr common::DataTag KeyEmitter = 12;

// Copies the events out of the bus, so a test can keep one frame's list while the next Frame()
// clears the bus. The copies keep the bus order, which the tests that index into the result rely
// on.
template <class T>
std::vector<T> All(const SharedData& shared) {
    std::vector<T> out;
    for (const T& e : shared.Events.All<T>()) out.push_back(e);
    return out;
}

class CoinAndKeyPickupTest : public ::testing::Test {
protected:
    // Wires the sounds and the systems before a test body runs. The audio config holds the
    // addresses of coinSound and keySound, so those two are members and not locals here.
    CoinAndKeyPickupTest() {
        coinSound.AudioEmitterType = CoinEmitter;
        keySound.AudioEmitterType = KeyEmitter;
        audio.PickupCoinEventObject = &coinSound;
        audio.PickupKeyEventObject = &keySound;
        scene.Add<PlayerTriggersComponent>();
        // The early group's destroy step, then the run group's order: the trigger step inside
        // the fixed step, the pickup systems, the counting, then the sounds and key credit.
        group = scene.Group({std::make_shared<TriggerDestroySystem>(), std::make_shared<PlayerTriggersStep>(),
                             std::make_shared<CoinsPickupSystem>(), std::make_shared<KeyPickupSystem>(),
                             std::make_shared<PickUpTrackingSystem>(scene.shared), std::make_shared<CoinSystem>(audio),
                             std::make_shared<KeySystem>(audio)});
        group->init();
        // Kept as a member so that Stats() can find the component again and a test can delete the
        // entity to play a run without statistics.
        statsEntity = scene.world.new_entity();
        scene.world.pool<RunStatsComponent>().add(statsEntity);
    }

    // A pickup object as its template makes it: a trigger sphere around the player linked to
    // the entity converted from the object.
    template <class Provider>
    Entity Pickup(const std::string& name, typename Provider::ValueType value, bool inCurve = false,
                  bool destroyOnTrigger = true, const Vec3& at = Vec3(0.0f, 1.0f, 0.0f)) {
        // At the default position two pickups lie exactly on top of each other, so one step
        // touches both. That is what lets the tests ask for several pickups in one frame.
        plat::SceneObject& object = scene.engine.create_object(name);
        object.transform().set_position(at);
        auto& box = object.add_component<plat::BoxCollider>();
        box.set_size(Vec3(1.0f));
        box.set_trigger(true);
        // Has to be on the object before Convert() runs below, since a coin's grounded flag is
        // worked out from it during the conversion.
        object.add_component<CurvePickupData>().IsInCurve = inCurve;
        auto& link = object.add_component<TriggerEntity>();
        // The handle takes the address of the link added just above, so the link has to exist
        // first.
        object.add_component<TriggerEntityComponentProvider>().value.TriggerEntity = plat::Handle<TriggerEntity>(&link);
        object.add_component<TriggerComponentProvider>().value.PickupObject = plat::Handle<plat::SceneObject>(&object);
        object.add_component<Provider>().value = value;
        // Left out, the entity survives the next frame's destroy step and is collected a second
        // time.
        if (destroyOnTrigger) object.add_component<DestroyTriggerComponentProvider>();
        auto& convert = object.add_component<ConvertToEntity>();
        // Comes after the last add_component, so that the value provider and the optional destroy
        // provider are both in place when the object is converted.
        convert.LoadComponents(false);
        return convert.Convert(scene.world, nullptr);
    }
    // The false given for the grounded flag is a placeholder that conversion overwrites: with
    // inCurve false the coin ends up grounded, with inCurve true it does not.
    Entity Coin(int worth, bool inCurve = false, bool destroyOnTrigger = true) {
        return Pickup<CoinPickupComponentProvider>("Coin", CoinPickupComponent{worth, false}, inCurve,
                                                   destroyOnTrigger);
    }
    Entity Key(int worth) { return Pickup<KeyPickupComponentProvider>("Key", KeyPickupComponent{worth}); }

    // Clears the bus before the run and not after it, so the events of the frame just played stay
    // readable. Key credit and the picked-up counts live outside the bus and carry on from frame
    // to frame.
    void Frame() {
        scene.shared.Events.ResetAll();
        group->run();
    }
    std::vector<AudioEvent> Sounds() { return All<AudioEvent>(scene.shared); }
    // Needs statsEntity to be alive with its component, so a test that deletes the entity has to
    // check its results some other way.
    RunStatsComponent& Stats() { return scene.world.pool<RunStatsComponent>().get(statsEntity); }
    // Gives -1 for a name that was never counted, which keeps it apart from a count of 0. It uses
    // find, because operator[] would insert the missing name as a side effect of looking.
    std::int32_t Counted(const std::string& name) {
        const auto& items = scene.shared.Run->AnalyticsPickedUpItems;
        const auto it = items.find(name);
        return it == items.end() ? -1 : it->second;
    }

    testing::PlayerScene scene;
    FxEventObject coinSound;
    FxEventObject keySound;
    AudioConfig audio;
    std::unique_ptr<plat::ecs::Systems> group;
    Entity statsEntity = plat::ecs::kNoEntity;
};

// Follows both pickups through the whole group. The coin gives 3 * 2 = 6 in its event and in the
// count, while the key's amount of 2 goes to the run's keys and its count rises by 1.
TEST_F(CoinAndKeyPickupTest, ATouchedCoinAndKeyAreCreditedInTheSameFrameAndOnlyOnce) {
    const Entity coin = Coin(3);
    // Added to the entity after conversion, as the coin's template here brings no multiplier of
    // its own.
    scene.world.pool<MultiplierComponent>().add(coin).Multiplier = 2;
    Key(2);
    Frame();

    const auto coins = All<CoinPickedUp>(scene.shared);
    ASSERT_EQ(coins.size(), 1u) << "the coin touched in this frame's step must be collected in this frame";
    EXPECT_EQ(coins[0].Amount, 6);
    EXPECT_TRUE(coins[0].IsGrounded);
    const auto keys = All<KeyPickedUp>(scene.shared);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Amount, 2);
    EXPECT_EQ(Stats().Keys, 2);
    EXPECT_EQ(Stats().Coins, 0) << "coins are the score's to credit";
    const auto sounds = Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    // The coin's sound comes first because CoinSystem stands before KeySystem in the group.
    // Swapping the two would swap these indices.
    EXPECT_EQ(sounds[0].EmitterType, CoinEmitter);
    EXPECT_TRUE(sounds[0].IsGrounded);
    EXPECT_EQ(sounds[1].EmitterType, KeyEmitter);
    EXPECT_FALSE(sounds[1].IsGrounded);
    EXPECT_EQ(Counted("coin"), 6);
    EXPECT_EQ(Counted("key"), 1);

    // Next frame the destroy marker removes both before anything could count them again.
    Frame();
    // The destroy step is the first system of the group, so the coin is gone before this frame's
    // trigger step can touch it again.
    EXPECT_FALSE(scene.world.is_alive(coin));
    EXPECT_EQ(All<CoinPickedUp>(scene.shared).size(), 0u);
    EXPECT_EQ(Stats().Keys, 2);
    EXPECT_EQ(Counted("coin"), 6);
}

// The amounts 1 and 5 differ, so a swapped order would show at once. Both go into one count, 1 + 5
// = 6.
TEST_F(CoinAndKeyPickupTest, TwoCoinsInOneFrameEachGiveAnEventAndASoundInQueryOrder) {
    Coin(1);
    Coin(5, /*inCurve=*/true);
    Frame();
    const auto coins = All<CoinPickedUp>(scene.shared);
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0].Amount, 1);
    EXPECT_TRUE(coins[0].IsGrounded);
    EXPECT_EQ(coins[1].Amount, 5);
    EXPECT_FALSE(coins[1].IsGrounded) << "a coin on a jump arc is not grounded";
    const auto sounds = Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0].IsGrounded);
    EXPECT_FALSE(sounds[1].IsGrounded) << "the arc coin must play the not-grounded variant";
    EXPECT_EQ(Counted("coin"), 6);
}

// Guards against two errors at once: collecting the coin twice, which would count 6, and losing it
// because the second touch finds it already triggered.
TEST_F(CoinAndKeyPickupTest, ACoinWhoseTwoTriggerCollidersAreTouchedInOneStepIsCollected) {
    const Entity coin = Coin(3);
    // A second trigger part of the same coin, linked to its entity.
    plat::SceneObject& part = scene.engine.create_object("Coin part");
    // Half a unit above the coin's own box, so the two unit boxes overlap and the player meets
    // both in the same step.
    part.transform().set_position(Vec3(0.0f, 1.5f, 0.0f));
    auto& box = part.add_component<plat::BoxCollider>();
    box.set_size(Vec3(1.0f));
    box.set_trigger(true);
    // Set by hand, since this part is not converted and so gets no entity of its own.
    part.add_component<TriggerEntity>().Entity = scene.world.pack(coin);
    Frame();
    const auto coins = All<CoinPickedUp>(scene.shared);
    ASSERT_EQ(coins.size(), 1u) << "touching both parts must collect the coin, once";
    EXPECT_EQ(coins[0].Amount, 3);
    EXPECT_EQ(Counted("coin"), 3);
}

TEST_F(CoinAndKeyPickupTest, CoinWorthTimesItsMultiplier) {
    struct Case {
        const char* what;
        bool hasMultiplier;
        int multiplier;
        int amount;
    };
    // The first two rows give 4 * 1 = 4 and 4 * 2 = 8. A missing multiplier has to act as 1, while
    // one that is present with the value 0 really gives 0, so the two must not be treated alike.
    const Case cases[] = {{"no multiplier", false, 0, 4}, {"doubled", true, 2, 8}, {"multiplier 0", true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Entity coin = Coin(4);
        if (c.hasMultiplier) scene.world.pool<MultiplierComponent>().add(coin).Multiplier = c.multiplier;
        Frame();
        const auto coins = All<CoinPickedUp>(scene.shared);
        ASSERT_EQ(coins.size(), 1u) << "a coin worth nothing still gives its event";
        // The events are compared and not Counted(), because the cases share one fixture and the
        // count would run on from case to case.
        EXPECT_EQ(coins[0].Amount, c.amount);
        Frame();  // destroys it
    }
}

// The credit is 1 + 3 = 4, where a doubled first key would give 5. The count stays at 2, one for
// each key touched.
TEST_F(CoinAndKeyPickupTest, KeysIgnoreMultipliersAndAddUp) {
    const Entity doubled = Key(1);
    scene.world.pool<MultiplierComponent>().add(doubled).Multiplier = 2;
    Key(3);
    Frame();
    const auto keys = All<KeyPickedUp>(scene.shared);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].Amount, 1) << "the coin doubler must not double keys";
    EXPECT_EQ(Stats().Keys, 4);
    EXPECT_EQ(Counted("key"), 2) << "keys count pickups, not amounts";
    EXPECT_EQ(Sounds().size(), 2u);
}

// Both totals start one below the maximum and gain 5, so a plain sum would pass the end of the
// range by 4. Signed overflow is undefined in C++, so the limit has to be applied before the sum
// is stored.
TEST_F(CoinAndKeyPickupTest, TheRunsKeysAndCountedCoinsStopAtTheEndOfTheIntRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    Stats().Keys = kMax - 1;
    // Writing through operator[] creates the entry, so the coin is added to an existing count.
    scene.shared.Run->AnalyticsPickedUpItems["coin"] = kMax - 1;
    Key(5);
    Coin(5);
    Frame();
    EXPECT_EQ(Stats().Keys, kMax);
    EXPECT_EQ(Counted("coin"), kMax);
}

// The event list holds 1 because the bus is cleared between the frames, while the count keeps both
// pickups: 2 + 2 = 4.
TEST_F(CoinAndKeyPickupTest, APickupStillTriggeredNextFrameIsCollectedAgain) {
    Coin(2, false, /*destroyOnTrigger=*/false);
    Frame();
    Frame();
    ASSERT_EQ(All<CoinPickedUp>(scene.shared).size(), 1u) << "without the destroy marker the coin stays collectable";
    EXPECT_EQ(Counted("coin"), 4);
}

TEST_F(CoinAndKeyPickupTest, WithoutRunStatisticsEventsStillComeButNoSoundOrCredit) {
    // From here on Stats() must not be called, as it would look up a deleted entity.
    scene.world.del_entity(statsEntity);
    Coin(2);
    Key(1);
    Frame();
    EXPECT_EQ(All<CoinPickedUp>(scene.shared).size(), 1u);
    EXPECT_EQ(All<KeyPickedUp>(scene.shared).size(), 1u);
    EXPECT_TRUE(Sounds().empty());
    // The count does not depend on the statistics entity, so it still rises by the coin's 2.
    EXPECT_EQ(Counted("coin"), 2);
}

TEST_F(CoinAndKeyPickupTest, ConversionSetsGroundedFromTheCurveDataAndReplacesAnOldValue) {
    const Entity arc = Coin(1, /*inCurve=*/true);
    EXPECT_FALSE(scene.world.pool<CoinPickupComponent>().get(arc).IsGrounded);

    // A coin object without curve data counts as grounded.
    plat::SceneObject& bare = scene.engine.create_object("Bare coin");
    auto& provider = bare.add_component<CoinPickupComponentProvider>();
    provider.value.CoinWorth = 7;
    const Entity e = scene.world.new_entity();
    // Both old values differ from the expected ones, 99 against 7 and false against true, so a
    // conversion that kept either field would fail.
    scene.world.pool<CoinPickupComponent>().add(e) = CoinPickupComponent{99, false};
    // Calls the provider directly and not through ConvertToEntity, because the entity has to hold
    // the component already.
    provider.Convert(e, scene.world, nullptr);
    const CoinPickupComponent& coin = scene.world.pool<CoinPickupComponent>().get(e);
    EXPECT_EQ(coin.CoinWorth, 7);
    EXPECT_TRUE(coin.IsGrounded);
}

}  // namespace
}  // namespace zarn::tubeway2
