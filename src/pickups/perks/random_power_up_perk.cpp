/*
 * Prepares the player entity for free power-ups: Use finds the upgrade entry for the current
 * dasher level, then stores its distance and a newly built weighted list of power-up tags in
 * RandomPowerUpComponent. RandomPowerUpPerkSystem reads both from there and does the counting and
 * drawing.
 */
#include "pickups/perks/random_power_up_perk.hpp"

#include <memory>
#include <vector>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/hashing/deterministic_randomizer.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/perks/random_power_up_component.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2 {

namespace {

// Fixed, so that every run with the same gamedata grants the same sequence.
constexpr std::int32_t kHashSeed = 1337;
constexpr std::int32_t kInitialCapacity = 4;

}  // namespace

RandomPowerUpPerk::RandomPowerUpPerk()
    : UpgradablePerk("randomPowerUp", "randomPowerUp", &Gamedata::PerksCollection::RandomPowerUp,
                     common::DataTags::Perks::Ids_RandomPowerUp) {}

void RandomPowerUpPerk::Use(const Gamedata::PerksCollection& perks, plat::ecs::World& world, plat::ecs::Entity player,
                            SharedData& shared) const {
    RandomPowerUpComponent& component =
        common::EcsPoolExtensions::GetOrAdd(world.pool<RandomPowerUpComponent>(), player);
    Gamedata::RandomPowerUpUpgrade upgrade;
    // The component has been added by now, so below every entry's level it stays on the player
    // without a new list; the system skips it while PowerUps is null.
    if (!LatestUpgrade(perks, shared, upgrade)) return;
    component.PowerUpPerDistance = upgrade.Distance;
    auto randomizer =
        std::make_shared<common::DeterministicRandomizer>(std::make_shared<std::vector<std::int32_t>>(4, 0), kHashSeed);
    // List and randomizer are built anew on each successful Use, so the draws start over from the
    // seed, while DistanceRan keeps its value.
    auto list = std::make_shared<WeightedLoopedList<common::DataTag>>(std::move(randomizer), kInitialCapacity);
    for (const Gamedata::RandomPowerUp::PowerUp& entry : RecordOf(perks).PowerUps)
        list->Add(std::make_shared<RandomPowerUpComponent::PowerUp>(entry.Weight, entry.PowerUpDataTag));
    component.PowerUps = std::move(list);
}

std::string RandomPowerUpPerk::ToString() const { return "Random Power Up"; }

std::string RandomPowerUpPerk::FormatChange(const Gamedata::RandomPowerUpUpgrade& upgrade) const {
    return plat::format("{0}", upgrade.Distance);
}

}  // namespace zarn::tubeway2
