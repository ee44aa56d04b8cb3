// The random power-up perk: a power-up per distance, drawn in a sequence fixed by the gamedata.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "pickups/perks/random_power_up_perk_system.hpp"
#include "platform/ecs/systems.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Themed = common::DataTags::Themed;

// With a single entry the draw has one possible outcome, whatever its weight.
constexpr std::string_view kMagnetOnly =
    R"({"randomPowerUp": {"upgrades": [{"distance": 500, "level": 1}], "powerUps": [{"dataTag": 1076878065, "weight": 1}]}})";

// A player with the perk used at level 3 of TestPerks (every 500 units, magnet 3 : doubler 2).
struct RandomPowerUpRun {
    // The profile is set before Use, which is handed shared and picks the entry by level: 500
    // units at level 3, where level 1 would give 900. Use is called directly, so no activation
    // system is involved.
    explicit RandomPowerUpRun(const Gamedata::PerksCollection& perks = TestPerks()) {
        group.add(system);
        group.inject();
        group.init();
        world.pool<PlayerReferencesComponent>().add(player);
        RunDasherAt(shared, 3);
        PerkContainer::TryGetValue(Ids::Ids_RandomPowerUp)->Use(perks, world, player, shared);
    }

    // Runs a frame with the moves; returns the power-up requested in it, 0 for none, and
    // clears the requests as the power-up systems would.
    common::DataTag Frame(std::vector<float> moves) {
        // Old moves are cleared first, or their distance would be counted again. Each move is
        // pushed as an event of its own, and several in one call all belong to the same frame.
        shared.Events.ResetAll();
        for (const float z : moves) shared.Events.Push(PositionChangedEvent{plat::Vec3(0.0f, 0.0f, z)});
        group.run();
        common::DataTag granted{};
        // A grant shows as an activate component on the player. Both are removed after reading, so
        // the next frame's grant is not taken for a pending one.
        if (world.pool<MagnetActivateComponent>().has(player)) granted = Themed::PickupMagnet;
        if (world.pool<CoinDoublerActivateComponent>().has(player)) granted = Themed::PickupCoinDoubler;
        world.pool<MagnetActivateComponent>().del(player);
        world.pool<CoinDoublerActivateComponent>().del(player);
        return granted;
    }
    // Nothing forwards the triggers in this setup, so the buffer grows from frame to frame and the
    // count covers everything since the last call.
    std::int32_t TakeTriggers() {
        auto* buffer = world.pool<PerkTriggeredEvents>().try_get(player);
        if (!buffer) return 0;
        for (const PerkTriggeredEvent& e : buffer->All()) EXPECT_EQ(e.PerkDataTag, Ids::Ids_RandomPowerUp);
        const std::int32_t n = buffer->Count();
        world.pool<PerkTriggeredEvents>().del(player);
        return n;
    }
    RandomPowerUpComponent& Perk() { return world.pool<RandomPowerUpComponent>().get(player); }

    // The group is built from world and shared, so both must stay declared before it.
    plat::ecs::World world;
    SharedData shared;
    std::shared_ptr<RandomPowerUpPerkSystem> system = std::make_shared<RandomPowerUpPerkSystem>();
    plat::ecs::Systems group{world, &shared};
    plat::ecs::Entity player = world.new_entity();
};

// Inheriting the run gives tests its helpers directly, while a test can still create further
// independent runs.
class RandomPowerUpTest : public ::testing::Test, protected RandomPowerUpRun {};

TEST_F(RandomPowerUpTest, GrantsEveryFiveHundredUnitsCountingFromZeroAfterEachGrant) {
    std::vector<int> grantFrames;
    // Moves of 100 reach 500 at frame 5. The count restarts at 0, reaches 500 again at frame 10,
    // and frames 11 and 12 leave 200.
    for (int frame = 1; frame <= 12; ++frame)
        if (Frame({100.0f}) != common::DataTag{}) grantFrames.push_back(frame);
    EXPECT_EQ(grantFrames, (std::vector<int>{5, 10}));
    EXPECT_EQ(Perk().DistanceRan, 200.0f) << "200 of 1200 carried into the next 500";
    EXPECT_EQ(TakeTriggers(), 2);

    // Starts from the 200 left over: 200 + 299 = 499 is one short, then 400 more makes 899. That
    // is one grant, and the 399 beyond 500 are not kept.
    Frame({299.0f, 400.0f});
    EXPECT_EQ(Perk().DistanceRan, 0.0f) << "the overshoot is dropped";
    EXPECT_EQ(TakeTriggers(), 1);
    // Puts 120 on the count, so that the 0 after destroy is a real reset.
    Frame({120.0f});
    group.destroy();
    EXPECT_EQ(Perk().DistanceRan, 0.0f) << "the count ends with the run";
}

TEST_F(RandomPowerUpTest, TheSequenceIsTheSameInEveryRunAndFollowsTheWeights) {
    const auto grants = [](RandomPowerUpRun& run) {
        std::vector<common::DataTag> out;
        // Each move covers the full 500 units, so 40 frames make 40 draws.
        for (int i = 0; i < 40; ++i) out.push_back(run.Frame({500.0f}));
        return out;
    };
    const std::vector<common::DataTag> first = grants(*this);
    // Has a world, profile and system of its own, so equal sequences cannot come from shared
    // state.
    RandomPowerUpRun secondRun;
    EXPECT_EQ(grants(secondRun), first) << "the randomizer starts from the same state and seed each run";

    int magnets = 0;
    for (const common::DataTag tag : first) {
        ASSERT_TRUE(tag == Themed::PickupMagnet || tag == Themed::PickupCoinDoubler);
        magnets += tag == Themed::PickupMagnet;
    }
    // Weights 3 : 2 put the expected number at 24 of 40. The bounds are wide because this only
    // checks the proportion roughly; the exact draws are pinned below.
    EXPECT_GT(magnets, 12) << "weights 3 : 2";
    EXPECT_LT(magnets, 36) << "weights 3 : 2";
    // The head of the seed-1337 sequence, so that a change to the draw shows.
    const std::vector<common::DataTag> head(first.begin(), first.begin() + 8);
    const common::DataTag M = Themed::PickupMagnet, D = Themed::PickupCoinDoubler;
    EXPECT_EQ(head, (std::vector<common::DataTag>{M, D, M, M, M, D, M, M}));
}

TEST_F(RandomPowerUpTest, APendingRequestIsNotDoubledButThePerkIsStillShown) {
    // Runs up 400 units, one move short of a grant.
    for (int i = 0; i < 4; ++i) Frame({100.0f});
    // Both requests are made pending, so the next grant meets an existing one whichever power-up
    // is drawn.
    world.pool<MagnetActivateComponent>().add(player);
    world.pool<CoinDoublerActivateComponent>().add(player);
    // Frame is not used here, since it would remove the requests before they could be counted.
    shared.Events.ResetAll();
    shared.Events.Push(PositionChangedEvent{plat::Vec3(0.0f, 0.0f, 100.0f)});
    group.run();
    EXPECT_EQ(world.pool<MagnetActivateComponent>().count(), 1);
    EXPECT_EQ(world.pool<CoinDoublerActivateComponent>().count(), 1);
    EXPECT_EQ(TakeTriggers(), 1);
}

TEST_F(RandomPowerUpTest, APowerUpWithoutAProviderGrantsNothingAndIsNotShown) {
    // Leaves the key as the only choice, so the draw must land on a power-up that this perk cannot
    // request.
    Perk().PowerUps->Clear();
    Perk().PowerUps->Add(std::make_shared<RandomPowerUpComponent::PowerUp>(1.0f, Themed::PickupKey));
    EXPECT_EQ(Frame({600.0f}), common::DataTag{});
    EXPECT_EQ(TakeTriggers(), 0);
    EXPECT_EQ(Perk().DistanceRan, 0.0f) << "the grant was spent";
}

TEST_F(RandomPowerUpTest, AComponentWithoutAListNeverGrants) {
    // The list itself is missing here, unlike the case above where it exists. A move of 600 would
    // otherwise be enough for a grant.
    Perk().PowerUps.reset();
    EXPECT_EQ(Frame({600.0f}), common::DataTag{});
    EXPECT_EQ(Perk().DistanceRan, 0.0f) << "nothing is counted";
    EXPECT_EQ(TakeTriggers(), 0);
}

TEST(RandomPowerUpPerkSystem, ASingleMagnetEntryAlwaysGrantsTheMagnet) {
    // The run is at level 3 and the only upgrade is for level 1, so that entry still applies and
    // each move of 500 units grants.
    RandomPowerUpRun run(Gamedata::GamedataJson::Deserialize<Gamedata::PerksCollection>(kMagnetOnly));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(run.Frame({500.0f}), Themed::PickupMagnet);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
