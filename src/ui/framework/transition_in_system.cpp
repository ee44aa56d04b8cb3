/*
 * Makes the state's load wait for the cover: Load passes copies of the logger and the shared
 * transition to a static coroutine, whose task ends when the wipe does or has thrown.
 */
#include "ui/framework/transition_in_system.hpp"

#include <exception>
#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

TransitionInSystem::TransitionInSystem(common::Log logger, std::shared_ptr<UITransition> transition)
    : _logger(std::move(logger)), _transition(std::move(transition)) {
    // Refusing null here lets the coroutine dereference the transition without a check.
    if (!_transition) throw plat::ArgumentNullException("transition");
}

plat::async::Task<> TransitionInSystem::Load(plat::ecs::Systems&) { return WipeIn(_logger, _transition); }

plat::async::Task<> TransitionInSystem::WipeIn(common::Log logger, std::shared_ptr<UITransition> transition) {
    try {
        const plat::async::Task<> wipe = transition->WipeInAsync();
        co_await wipe;
    } catch (...) {
        logger.Warning("Failed to trigger wipe in transition: " + plat::message_of(std::current_exception()));
    }
}

}  // namespace zarn::tubeway2
