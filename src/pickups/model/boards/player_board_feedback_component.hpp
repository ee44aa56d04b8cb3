#pragma once

namespace zarn::tubeway2 {

// When the run screen prompts the player to use a full board.
struct PlayerBoardFeedbackComponent {
    float TimeSinceCharged = 0.0f;  // seconds the charge has been full
    float LastTimeShown = 0.0f;     // TimeSinceCharged at the last prompt; 0: none yet
    bool ShowPrompt = false;        // cleared by the run screen when it plays the prompt
};

}  // namespace zarn::tubeway2
