/*
 * Decides which pickup tag to place and leaves the placing to EntityThemedSpawnData. An authored
 * tag is used as it is; otherwise ChoosePickup filters the configured pickups by distance and
 * draws one by weight. The last track z of each chosen tag lives in the run's LevelGenerationDBs,
 * so all pickup nodes of a run share the distance rule.
 */
#include "level/content/pickup_spawn_data.hpp"

#include <memory>

#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/weighted/weighted_entry.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::int32_t PickupsCapacity = 4;

}  // namespace

void PickupSpawnData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                            LevelGenerationComponent& levelGenerationComponent) {
    // A default-constructed tag counts as not authored. The authored path leaves the distance
    // record untouched.
    if (_dataTag != common::DataTag()) {
        SpawnFromDataTag(_dataTag, offset, levelGenerationData, levelGenerationComponent);
        return;
    }
    const float trackZ = transform().position().z + offset.z;
    const common::DataTag tag = ChoosePickup(trackZ, levelGenerationData, levelGenerationComponent);
    SpawnFromDataTag(tag, offset, levelGenerationData, levelGenerationComponent);
    // Also when the theme had no template for it.
    levelGenerationComponent.LevelGenerationDBs.PickupSpawnedDistanceDB[tag] = trackZ;
}

common::DataTag PickupSpawnData::ChoosePickup(float trackZ, const LevelGenerationData& levelGenerationData,
                                              LevelGenerationComponent& levelGenerationComponent) const {
    LevelGenerationDBs& dbs = levelGenerationComponent.LevelGenerationDBs;
    if (!dbs.Pickups)
        dbs.Pickups =
            std::make_unique<WeightedLoopedList<common::DataTag>>(levelGenerationComponent.Randomizer, PickupsCapacity);
    // The list object lasts for the run, but its entries are rebuilt for each choice because
    // eligibility changes with track z.
    dbs.Pickups->Clear();
    if (const PickupSpawnConfig* config = levelGenerationData.PickupSpawnConfig.try_get()) {
        for (const PickupSpawnConfig::PickupSpawn& pickup : config->PickupSpawns()) {
            const auto last = dbs.PickupSpawnedDistanceDB.find(pickup.Data());
            const float lastZ = last == dbs.PickupSpawnedDistanceDB.end() ? 0.0f : last->second;
            // A last z of zero or below counts as never placed. With a minimum distance of 50 and
            // a last z of 100, the pickup is left out at 140 and allowed again at 150.
            if (lastZ <= 0.0f || trackZ - lastZ >= static_cast<float>(pickup.MinDistanceBetween()))
                dbs.Pickups->Add(std::make_shared<WeightedEntry<common::DataTag>>(pickup.Weight(), pickup.Data()));
        }
    }
    return dbs.Pickups->Count() == 0 ? PickupSpawnConfig::FallbackPickupTag() : dbs.Pickups->Next();
}

}  // namespace zarn::tubeway2
