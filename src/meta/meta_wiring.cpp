/*
 * Adds the profile and ladder systems to the game's wiring tables, taking the services they need
 * from the context.
 */
#include "meta/meta_wiring.hpp"

#include <memory>

#include "meta/ladder/new_high_score_ladder_system.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "meta/profile/persist_profile_system.hpp"
#include "meta/profile/run_data_update_and_persist_profile_system.hpp"

namespace zarn::tubeway2 {

void WireMeta(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    wiring.Add(H, "18", std::make_shared<PersistProfileSystem>(context.Services.Profile));
    wiring.Add(RO, "3", std::make_shared<RunDataUpdateAndPersistProfileSystem>(context.Services.Profile));
    // The gamedata service may be absent. The ladder system is then still added, with an empty
    // collection, so the wiring has the same rows either way.
    const GamedataService* gamedata = context.Services.GamedataService.get();
    wiring.Add(T, "2",
               std::make_shared<NewHighScoreLadderSystem>(gamedata ? gamedata->Collection().Ladders
                                                                   : Gamedata::LadderCollection{}));
}

}  // namespace zarn::tubeway2
