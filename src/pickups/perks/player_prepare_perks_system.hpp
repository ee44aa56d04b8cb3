#pragma once

#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tag.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "pickups/model/configs/perk_reference_config.hpp"
#include "pickups/model/perks/perk_overview.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Loads the overviews of the current dasher's perks on the way into a run, so that the perk
// icons are at hand for the run screen; releases them after the run.
class PlayerPreparePerksSystem final : public common::EcsSystem<PlayerPreparePerksSystem>,
                                       public common::IEcsLoadSystem,
                                       public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerPreparePerksSystem";

    // references may be null: no perk gets an icon.
    PlayerPreparePerksSystem(common::Log log, Gamedata::DasherCollection dashers,
                             const PerkReferenceConfig* references);

    // Loads the overview of each of the dasher's perks, unlocked or not, and puts its icon into
    // the icon map. A perk id no perk kind has, and a perk without an overview, are skipped
    // with a warning so that new gamedata never blocks a run. Fails when an overview does not
    // load or two overviews carry one tag, and then keeps nothing of this load.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    // Empties the icon map and releases the overviews of the last load, each once.
    void ClearLoadedOverviews();
    // The reference of the first overview entry with the tag; null when there is none.
    const plat::AssetReference<Perks::PerkOverview>* GetOverviewWithDataTag(common::DataTag tag) const;

    const std::vector<plat::LoadHandle<Perks::PerkOverview>>& LoadedOverviews() const { return _loadedOverviews; }

private:
    void KeepLoadedOverviews(std::vector<plat::LoadHandle<Perks::PerkOverview>> loads);

    common::Log _log;
    Gamedata::DasherCollection _dashers;
    const PerkReferenceConfig* _references;
    std::vector<plat::LoadHandle<Perks::PerkOverview>> _loadedOverviews;

    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
