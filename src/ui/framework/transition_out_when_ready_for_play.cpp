/*
 * Polls two filters on each run, latches what they show, and asks the transition to uncover once
 * both latches are set.
 */
#include "ui/framework/transition_out_when_ready_for_play.hpp"

#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

TransitionOutWhenReadyForPlay::TransitionOutWhenReadyForPlay(common::Log logger,
                                                             std::shared_ptr<UITransition> transition)
    : _logger(std::move(logger)), _transition(std::move(transition)) {
    if (!_transition) throw plat::ArgumentNullException("transition");
}

void TransitionOutWhenReadyForPlay::init(plat::ecs::Systems&) {
    _fired = false;
    _playerLoaded = false;
    _levelGenerated = false;
}

void TransitionOutWhenReadyForPlay::run(plat::ecs::Systems&) {
    if (_fired) return;
    if (!_playerLoaded && !_players->empty()) _playerLoaded = true;
    // The emptiness test comes first because first() needs an entity; a level whose
    // ChunkSpawnCount is still 0 does not count, one with 1 does.
    if (!_levelGenerated && !_levels->empty() && _levelPool->get(_levels->first()).ChunkSpawnCount > 0)
        _levelGenerated = true;
    if (!_playerLoaded || !_levelGenerated) return;
    // Not awaited: the transition logs a failing wipe, and with _fired set it is not requested
    // again.
    _transition->WipeOut();
    _fired = true;
}

}  // namespace zarn::tubeway2
