/*
 * Answers two yes-or-no questions by joining the dasher list with the player's profile, stopping
 * at the first match.
 */
#include "meta/model/gamedata/dasher_collection_extension.hpp"

#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "meta/model/gamedata/dasher_upgrades.hpp"
#include "meta/model/player_profile.hpp"

namespace zarn::tubeway2::Gamedata {

bool DasherCollectionExtension::CheckForAnyDasherUpgrades(const DasherCollection& collection, PlayerProfile& profile) {
    for (const Dasher& listed : collection.Dashers) {
        // Of several dashers with one tag only the first counts.
        const Dasher& dasher = DasherCollectionHelper::GetDasherOrDefault(collection, listed.DataTag);
        DasherUpgradeStep step;
        // The check can add an empty wallet entry to the profile, so this query may change the
        // player's data. The step it fills in is dropped here, as just the answer counts.
        if (DasherUpgradeHelper::CanUpgrade(dasher, profile, step)) return true;
    }
    return false;
}

bool DasherCollectionExtension::CheckAnyDashersWasntSeen(const DasherCollection& collection, PlayerProfile& profile) {
    for (const Dasher& dasher : collection.Dashers) {
        if (!dasher.Unlocked && dasher.Available && profile.IsDasherUnlocked(dasher.DataTag) &&
            !profile.WasDasherSeen(dasher.DataTag))
            return true;
    }
    return false;
}

}  // namespace zarn::tubeway2::Gamedata
