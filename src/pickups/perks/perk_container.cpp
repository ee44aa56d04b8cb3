/*
 * Holds the table from perk id to the shared perk instance, together with the process-wide icon
 * map. Perks builds the table on its first call, and both the lookup and the sorting go through
 * it. The icon map is only stored here; its users fill and empty it.
 */
#include "pickups/perks/perk_container.hpp"

#include <algorithm>
#include <utility>

#include "platform/base/errors.hpp"

#include "pickups/perks/board_charge_for_coin.hpp"
#include "pickups/perks/board_charge_with_powerup_perk.hpp"
#include "pickups/perks/board_multiplier_increase_perk.hpp"
#include "pickups/perks/gain_board_energy_perk.hpp"
#include "pickups/perks/magnet_on_board_perk.hpp"
#include "pickups/perks/power_up_duration_doubler_perk.hpp"
#include "pickups/perks/random_power_up_perk.hpp"
#include "pickups/perks/secret_star_doubler_perk.hpp"
#include "pickups/perks/start_with_board.hpp"

namespace zarn::tubeway2 {

namespace {

// The key is read from the instance itself, so it cannot differ from what the perk reports as its
// DataTag.
template <class T>
void Register(PerkContainer::PerkMap& perks) {
    auto perk = std::make_shared<const T>();
    const common::DataTag id = perk->DataTag();
    // emplace keeps the existing entry when an id is already present, so of two kinds with one id
    // the first registered wins.
    perks.emplace(id, std::move(perk));
}

}  // namespace

const PerkContainer::PerkMap& PerkContainer::Perks() {
    static const PerkMap perks = [] {
        PerkMap map;
        // A new perk kind has to be registered here, or TryGetValue returns null for its id.
        Register<tubeway2::Perks::MagnetOnBoardPerk>(map);
        Register<tubeway2::Perks::StartWithBoard>(map);
        Register<tubeway2::Perks::BoardChargeForCoin>(map);
        Register<RandomPowerUpPerk>(map);
        Register<tubeway2::Perks::PowerUpDurationDoublerPerk>(map);
        Register<tubeway2::Perks::BoardMultiplierIncreasePerk>(map);
        Register<tubeway2::Perks::BoardChargeWithPowerupPerk>(map);
        Register<tubeway2::Perks::SecretStarDoublerPerk>(map);
        Register<tubeway2::Perks::GainBoardEnergyPerk>(map);
        return map;
    }();
    return perks;
}

const tubeway2::Perks::IPerk* PerkContainer::TryGetValue(common::DataTag id) {
    const PerkMap& perks = Perks();
    const auto found = perks.find(id);
    // The pointer stays owned by the static table, so callers must not delete it.
    return found == perks.end() ? nullptr : found->second.get();
}

std::vector<std::int32_t> PerkContainer::GetSortedPerksForPlayer(const Gamedata::Dasher& dasher,
                                                                 const Gamedata::PerksCollection& perks) {
    // Pairs of unlock level and perk id, so that each level is looked up once and not on every
    // comparison.
    std::vector<std::pair<std::int32_t, std::int32_t>> byLevel;
    byLevel.reserve(dasher.Perks.size());
    for (const std::int32_t id : dasher.Perks) {
        const tubeway2::Perks::IPerk* perk = TryGetValue(id);
        if (!perk)
            throw plat::KeyNotFoundException("The dasher " + std::to_string(dasher.DataTag) + " lists the perk " +
                                             common::DataTag(id).ToString() + ", which no perk kind has");
        byLevel.emplace_back(perk->UnlockLevel(perks), id);
    }
    // Only the level is compared: ids 10, 11, 12 with levels 5, 2, 5 come out as 11, 10, 12, the
    // equal levels staying in the dasher's order.
    std::stable_sort(byLevel.begin(), byLevel.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int32_t> sorted;
    sorted.reserve(byLevel.size());
    for (const auto& [level, id] : byLevel) sorted.push_back(id);
    return sorted;
}

PerkContainer::IconMap& PerkContainer::PerkIconsMap() {
    static IconMap icons;
    return icons;
}

}  // namespace zarn::tubeway2
