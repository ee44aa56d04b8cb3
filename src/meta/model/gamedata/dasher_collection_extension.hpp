#pragma once

#include "meta/model/gamedata/dasher.hpp"

namespace zarn::tubeway2 {
class PlayerProfile;
}

namespace zarn::tubeway2::Gamedata {

// The markers of the home and shop screens.
struct DasherCollectionExtension {
    // Whether the player can pay the next level of some dasher, locked or not.
    static bool CheckForAnyDasherUpgrades(const DasherCollection& collection, PlayerProfile& profile);
    // Whether some dasher the player unlocked (gamedata-unlocked ones aside) was not seen yet.
    static bool CheckAnyDashersWasntSeen(const DasherCollection& collection, PlayerProfile& profile);
};

}  // namespace zarn::tubeway2::Gamedata
