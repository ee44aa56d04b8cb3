#pragma once

#include <memory>

#include "bootstrap/framework/game_wiring.hpp"
#include "bootstrap/framework/game_wiring_context.hpp"
#include "pickups/model/perks/i_perk_overviews_ui.hpp"

namespace zarn::tubeway2 {

// The systems of pickups, boards, perks and score at their rows, with the board ride and the
// perk preparation that several states share. findPerkOverviews: finds the run screen's perk
// presentation the perks wait for (none: they apply at once). Throws InvalidOperationException without an
// AudioConfig.
void WirePickups(GameWiring& wiring, const GameWiringContext& context, PerkOverviewsFinder findPerkOverviews);

}  // namespace zarn::tubeway2
