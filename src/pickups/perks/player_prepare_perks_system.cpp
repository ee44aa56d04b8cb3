/*
 * Loads the perk overviews of the current dasher before a run and publishes their icons through
 * PerkContainer. Load first clears what an earlier run left, then starts all the loads, awaits
 * them together and hands them to KeepLoadedOverviews. The load handles stay in _loadedOverviews
 * until ClearLoadedOverviews releases them, which destroy does at the end of the run.
 */
#include "pickups/perks/player_prepare_perks_system.hpp"

#include <exception>
#include <utility>

#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "pickups/perks/perk_container.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

PlayerPreparePerksSystem::PlayerPreparePerksSystem(common::Log log, Gamedata::DasherCollection dashers,
                                                   const PerkReferenceConfig* references)
    : _log(std::move(log)), _dashers(std::move(dashers)), _references(references) {}

plat::async::Task<> PlayerPreparePerksSystem::Load(plat::ecs::Systems&) {
    // The icons are shared by the process: a game that ended without the tear-down left its own.
    ClearLoadedOverviews();
    // Without a profile an empty tag is passed, and GetDasherOrDefault picks the dasher.
    const common::DataTag character = _shared->Profile ? _shared->Profile->Character() : common::DataTag{};
    const Gamedata::Dasher& dasher = Gamedata::DasherCollectionHelper::GetDasherOrDefault(_dashers, character);

    std::vector<plat::LoadHandle<Perks::PerkOverview>> loads;
    for (const std::int32_t id : dasher.Perks) {
        const Perks::IPerk* perk = PerkContainer::TryGetValue(id);
        if (!perk) {
            _log.WarningFormat("The dasher {0} lists the perk {1}, which this version does not know: skipped",
                               dasher.DataTag, id);
            continue;
        }
        const plat::AssetReference<Perks::PerkOverview>* reference = GetOverviewWithDataTag(perk->DataTag());
        if (!reference) {
            _log.WarningFormat("The perk {0} has no overview in the perk references: it gets no icon",
                               perk->ToString());
            continue;
        }
        // Each load is started here and awaited only after the loop, so the overviews do not wait
        // for one another.
        loads.push_back(plat::current_assets().load<Perks::PerkOverview>(reference->key()));
    }

    std::vector<plat::async::Task<Perks::PerkOverview*>> tasks;
    tasks.reserve(loads.size());
    for (const auto& load : loads) tasks.push_back(load.task());
    std::exception_ptr failure;
    try {
        co_await plat::async::when_all(std::move(tasks));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Covers the loads that succeeded as well, since none of them has reached _loadedOverviews
        // yet and the tear-down would not find them.
        for (auto& load : loads) load.release();
        std::rethrow_exception(failure);
    }
    KeepLoadedOverviews(std::move(loads));
}

void PlayerPreparePerksSystem::KeepLoadedOverviews(std::vector<plat::LoadHandle<Perks::PerkOverview>> loads) {
    // Stored before the icons are filled in, so that ClearLoadedOverviews can release every handle
    // if a duplicate tag turns up halfway.
    _loadedOverviews = std::move(loads);
    PerkContainer::IconMap& icons = PerkContainer::PerkIconsMap();
    for (const auto& load : _loadedOverviews) {
        const Perks::PerkOverview& overview = *load.result();
        // emplace reports false when the tag already has an icon; the whole load is then undone,
        // including the icons added in earlier passes.
        if (!icons.emplace(overview.DataTag, plat::Handle<plat::Sprite>(overview.Icon)).second) {
            // Worded before the release, which destroys the overview.
            plat::ArgumentException failure(
                plat::format("An item with the same key has already been added. Key: {0} (perk overview '{1}')",
                             overview.DataTag, overview.name()));
            ClearLoadedOverviews();
            throw failure;
        }
    }
}

void PlayerPreparePerksSystem::destroy(plat::ecs::Systems&) { ClearLoadedOverviews(); }

void PlayerPreparePerksSystem::ClearLoadedOverviews() {
    // The icons go first, so the map holds no sprite of an overview that has been released.
    PerkContainer::PerkIconsMap().clear();
    for (auto& load : _loadedOverviews) load.release();
    // Leaves nothing for a second call to release, so Load, a failure and destroy can each call
    // this without keeping track.
    _loadedOverviews.clear();
}

const plat::AssetReference<Perks::PerkOverview>* PlayerPreparePerksSystem::GetOverviewWithDataTag(
    common::DataTag tag) const {
    if (!_references) return nullptr;
    for (const PerkReferenceConfig::OverviewAssetInfo& entry : _references->PerkOverviews)
        if (entry.DataTag == tag) return &entry.AssetReference;
    return nullptr;
}

}  // namespace zarn::tubeway2
