/*
 * Ties the starting board perk to its text key word, gamedata record and perk id through the
 * LevelOnlyPerk constructor.
 */
#include "pickups/perks/start_with_board.hpp"

#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Perks {

StartWithBoard::StartWithBoard()
    : LevelOnlyPerk("startWithBoard", "startWithBoard", &Gamedata::PerksCollection::StartWithBoard,
                    common::DataTags::Perks::Ids_StartWithBoard) {}

std::string StartWithBoard::ToString() const { return "Start With Board"; }

}  // namespace zarn::tubeway2::Perks
