/*
 * Adds the frame's pickup events to the run's analytics map, one entry per item name. Most event
 * types go through one counting helper, while coins are summed by their amount. The system reads
 * the events without consuming them, so a second run over the same events would count them twice.
 */
#include "pickups/motion/pick_up_tracking_system.hpp"

#include <cstdint>
#include <string>

#include "core/utils/saturating_add.hpp"
#include "pickups/model/analytics_pick_up_names.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/model/events/coin_doubler_picked_up.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/events/secret_star_picked_up.hpp"
#include "player/model/events/stomp_event.hpp"

namespace zarn::tubeway2 {

namespace {

template <class Event>
void CountEach(const SharedData& shared, RunData& run, std::string_view name) {
    const std::int32_t count = shared.Events.All<Event>().Count();
    // Indexing the map creates a missing entry at 0, so the guard keeps items that were not picked
    // up out of the analytics.
    if (count > 0) run.AnalyticsPickedUpItems[std::string(name)] += count;
}

}  // namespace

PickUpTrackingSystem::PickUpTrackingSystem(SharedData& sharedData) : _sharedData(&sharedData) {}

void PickUpTrackingSystem::run(plat::ecs::Systems&) {
    const SharedData& shared = *_sharedData;
    RunData& run = *shared.Run;
    CountEach<SecretStarPickedUp>(shared, run, AnalyticsPickUpNames::SECRET_STAR);
    CountEach<StompEvent>(shared, run, AnalyticsPickUpNames::STOMPABLES);
    CountEach<BoardChargePickupedUp>(shared, run, AnalyticsPickUpNames::BOARD_CHARGE);
    CountEach<MagnetPickedUp>(shared, run, AnalyticsPickUpNames::MAGNET);
    CountEach<KeyPickedUp>(shared, run, AnalyticsPickUpNames::KEY);
    // Coin events carry an amount: two events of 5 and 10 add 15 here, where CountEach would add
    // 2. The check again avoids an empty entry.
    if (shared.Events.All<CoinPickedUp>().Count() > 0) {
        // The reference stays valid through the loop, since std::map does not move its elements;
        // the sum saturates instead of overflowing.
        std::int32_t& coins = run.AnalyticsPickedUpItems[std::string(AnalyticsPickUpNames::COIN)];
        for (const CoinPickedUp& coin : shared.Events.All<CoinPickedUp>())
            coins = common::SaturatingAdd(coins, coin.Amount);
    }
    CountEach<CoinSackPickedUp>(shared, run, AnalyticsPickUpNames::COIN_SACK);
    CountEach<CoinDoublerPickedUp>(shared, run, AnalyticsPickUpNames::COIN_DOUBLER);
}

}  // namespace zarn::tubeway2
