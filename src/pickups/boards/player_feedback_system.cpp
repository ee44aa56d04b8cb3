/*
 * Keeps a timer per player that runs only while the charge is Full and raises ShowPrompt when a
 * threshold passes. Any other charge state clears the flag and both times, so the next full charge
 * starts from zero. A LastTimeShown of 0 stands for no prompt yet.
 */
#include "pickups/boards/player_feedback_system.hpp"

namespace zarn::tubeway2 {

PlayerFeedbackSystem::PlayerFeedbackSystem(const BoardsConfig& config) : _config(config) {}

void PlayerFeedbackSystem::run(plat::ecs::Systems&) {
    // The profile holds the boards of the last finished run, the run data those of this one.
    const std::int32_t rides =
        _shared->Run->BoardActivatedTimes + (_shared->Profile ? _shared->Profile->BoardActivatedTimes() : 0);
    if (rides >= _config.ActivationPromptTimes) return;
    const float dt = _shared->Time.Delta;
    for (const plat::ecs::Entity e : _players) {
        PlayerBoardFeedbackComponent& feedback = _feedback->get(e);
        if (_charges->get(e).State != ChargeState::Full) {
            feedback.ShowPrompt = false;
            feedback.TimeSinceCharged = 0.0f;
            feedback.LastTimeShown = 0.0f;
            continue;
        }
        feedback.TimeSinceCharged += dt;
        if (feedback.LastTimeShown == 0.0f) {
            if (feedback.TimeSinceCharged >= _config.PromptAfterSeconds) {
                feedback.ShowPrompt = true;
                // Stores the threshold, not the elapsed time: with 5 and a loop of 10, a first
                // prompt at 5.02 is followed by one at 15.
                feedback.LastTimeShown = _config.PromptAfterSeconds;
            }
        } else if (feedback.TimeSinceCharged - feedback.LastTimeShown >= _config.LoopPromptAfterSeconds) {
            feedback.ShowPrompt = true;
            feedback.LastTimeShown = feedback.TimeSinceCharged;
        }
    }
}

}  // namespace zarn::tubeway2
