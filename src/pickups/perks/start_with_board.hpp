#pragma once

#include "meta/model/gamedata/perks/level_only_perks.hpp"
#include "pickups/model/boards/start_with_board_component.hpp"
#include "pickups/perks/level_only_perk.hpp"

namespace zarn::tubeway2::Perks {

// Every run starts with a board. Not the gamedata record of the same name.
class StartWithBoard final : public LevelOnlyPerk<Gamedata::StartWithBoard, StartWithBoardComponent> {
public:
    StartWithBoard();

    std::string ToString() const override;
};

}  // namespace zarn::tubeway2::Perks
