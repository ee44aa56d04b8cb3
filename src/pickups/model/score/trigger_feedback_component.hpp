#pragma once

namespace zarn::tubeway2 {

// The hand-over of a feedback entity between its maker and the run screen.
struct TriggerFeedbackComponent {
    bool IsTriggered = false;  // set by the maker; cleared once the run screen spawned its widget
    bool IsCompleted = false;  // set by the run screen when the widget's flight ends
};

}  // namespace zarn::tubeway2
