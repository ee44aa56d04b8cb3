#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace plat {

class EventSystem;

// Turns the frame's touches into pointer events for its object's EventSystem, one pointer per
// finger:
//   Began    hover (enter), selection (the object's select handler, or none), pointer down
//            (the first down handler up the chain; else the click handler takes the press)
//   Moved    hover changes; past the drag threshold the drag handler gets begin drag (and a
//            press held by another object is released without a click), then drag events
//   Ended    pointer up to the press, a click when the release is over the press's click
//            handler and no drag happened, end drag, exit; then the pointer is forgotten
//   Canceled the same without the click
class StandaloneInputModule final : public Component {
public:
    bool is_pointer_over_ui(int pointer_id) const;
    // The pointer state of a finger that is down; null otherwise.
    const PointerEventData* pointer(int pointer_id) const;

    void process(EventSystem& events);

private:
    PointerEventData& pointer_data(int pointer_id);
    void forget(int pointer_id);
    void update_hover(PointerEventData& data, SceneObject* hit);
    void press(EventSystem& events, PointerEventData& data, SceneObject* hit);
    void move(EventSystem& events, PointerEventData& data);
    void release(PointerEventData& data, SceneObject* hit, bool canceled);

    std::vector<PointerEventData> pointers_;
};

}  // namespace plat
