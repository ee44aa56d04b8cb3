/*
 * Runs a countdown in scaled game time and rewinds it at both ends of a run.
 */
#include "bootstrap/perk_overviews_stand_in_system.hpp"

#include <cmath>
#include <string>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

PerkOverviewsStandInSystem::PerkOverviewsStandInSystem(float seconds) : _seconds(seconds) {
    // The negated comparison also catches NaN, which fails every ordered comparison; infinity
    // passes it and needs its own test.
    if (!(seconds >= 0.0f) || std::isinf(seconds))
        throw plat::ArgumentOutOfRangeException(
            "seconds", "The perk presentation cannot play for " + std::to_string(seconds) + " seconds");
    Restart();
}

void PerkOverviewsStandInSystem::init(plat::ecs::Systems&) { Restart(); }

void PerkOverviewsStandInSystem::run(plat::ecs::Systems&) {
    if (!_playing) return;
    // With 1 second left, a delta of 0.25 ends it on the fourth frame.
    _left -= _shared->Time.Delta;
    if (_left <= 0.0f) _playing = false;
}

void PerkOverviewsStandInSystem::destroy(plat::ecs::Systems&) { Restart(); }

void PerkOverviewsStandInSystem::Restart() {
    _left = _seconds;
    _playing = true;
}

}  // namespace zarn::tubeway2
