/*
 * Resolves the current dasher's level, builds localization keys and reports gamedata records that
 * are absent.
 */
#include "pickups/perks/perk_helpers.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2::Perks::PerkHelpers {

std::int32_t CurrentDasherLevel(SharedData& shared) {
    // Checked first because the next line goes through the profile twice.
    if (!shared.Profile)
        throw plat::InvalidOperationException("There is no player profile to take the dasher's level from");
    return shared.Profile->GetDasherLevel(shared.Profile->Character());
}

std::string TextKey(std::string_view keyWord, std::string_view suffix) {
    // "gainBoardEnergy" with "title" gives "perks.gainBoardEnergy.title".
    std::string key = "perks.";
    key.append(keyWord).append(".").append(suffix);
    return key;
}

void ThrowMissingRecord(std::string_view recordKey) {
    throw plat::InvalidOperationException(plat::format("The gamedata perks hold no \"{0}\" record", recordKey));
}

}  // namespace zarn::tubeway2::Perks::PerkHelpers
