#pragma once

#include "backend/model/citadel/gamedata_objects.hpp"
#include "meta/model/gamedata/countries_collection.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/dasher_ladder.hpp"
#include "meta/model/gamedata/mystery_box.hpp"
#include "meta/model/gamedata/perks_collection.hpp"

namespace zarn::tubeway2::Gamedata {

// All gamedata of one set, read once and never changed afterwards.
struct Collection {
    CountriesCollection Countries;
    PerksCollection Perks;
    LadderCollection Ladders;
    DasherCollection Dashers;
    Gamedata::MysteryBox MysteryBox;

    // Reads "dashers", "countries", "perks", "ladders" and "mysteryBox", in this order, and
    // checks that the rewards and dashers name currencies the wallet knows. The objects are
    // disposed however the call ends. Runs on a worker thread.
    static Collection FromGamedataObjects(citadel::GamedataObjects objects);
};

}  // namespace zarn::tubeway2::Gamedata
