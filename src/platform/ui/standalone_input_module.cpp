/*
 * Turns the engine's touches into pointer events for UI objects. For each touch, process updates
 * its PointerEventData, finds the topmost object under it and, by phase, runs update_hover and
 * press, update_hover and move, or release. The press records which objects take the press, click
 * and drag, and later phases go by these records rather than searching again for the drag's
 * receiver. The data lives from the first sight of a finger until its release, when forget drops
 * it.
 */
#include "platform/ui/standalone_input_module.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/event_dispatch.hpp"
#include "platform/ui/event_system.hpp"

namespace plat {

namespace {

// The object itself first, then its parents up to the root; empty for null.
std::vector<SceneObject*> chain_of(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (; o; o = o->parent()) out.push_back(o);
    return out;
}

bool contains(const std::vector<SceneObject*>& list, const SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

SceneObject* topmost(EventSystem& events, const Vec2& position) {
    const std::vector<RaycastResult> hits = events.raycast_all(position);
    // Relies on raycast_all putting the topmost hit first.
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace

// False for an unknown finger, and so also once its release has been processed.
bool StandaloneInputModule::is_pointer_over_ui(int pointer_id) const {
    const PointerEventData* data = pointer(pointer_id);
    return data && data->hovered;
}

const PointerEventData* StandaloneInputModule::pointer(int pointer_id) const {
    for (const PointerEventData& p : pointers_)
        if (p.pointer_id == pointer_id) return &p;
    return nullptr;
}

PointerEventData& StandaloneInputModule::pointer_data(int pointer_id) {
    for (PointerEventData& p : pointers_)
        if (p.pointer_id == pointer_id) return p;
    PointerEventData& made = pointers_.emplace_back();
    made.pointer_id = pointer_id;
    return made;
}

void StandaloneInputModule::forget(int pointer_id) {
    std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointer_id == pointer_id; });
}

void StandaloneInputModule::process(EventSystem& events) {
    Engine* e = engine();
    if (!e) return;
    const Input& input = Input::of(*e);
    for (int i = 0; i < input.touch_count(); ++i) {
        const Touch& touch = input.touch(i);
        PointerEventData& data = pointer_data(touch.finger_id);
        if (touch.phase == TouchPhase::Began) {
            // Clears whatever an earlier touch with the same finger id left behind; the delta
            // starts at zero.
            data = PointerEventData{};
            data.pointer_id = touch.finger_id;
            data.position = touch.position;
        } else {
            data.delta = touch.position - data.position;
            data.position = touch.position;
        }
        SceneObject* hit = topmost(events, data.position);
        switch (touch.phase) {
            case TouchPhase::Began:
                update_hover(data, hit);
                press(events, data, hit);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Done for a resting finger too, since objects can move or vanish beneath it.
                update_hover(data, hit);
                move(events, data);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                release(data, hit, touch.phase == TouchPhase::Canceled);
                forget(touch.finger_id);
                break;
        }
    }
}

// Tells only the objects whose state changes. Going from one child to its sibling, the first gets
// an exit and the second an enter, while their shared parents hear nothing. Both passes run from
// the innermost object outwards.
void StandaloneInputModule::update_hover(PointerEventData& data, SceneObject* hit) {
    SceneObject* old = data.hovered.try_get();
    if (old == hit) return;
    const std::vector<SceneObject*> old_chain = chain_of(old);
    const std::vector<SceneObject*> new_chain = chain_of(hit);
    // Set before the events, so handlers already see the new object in the data.
    data.hovered = Handle<SceneObject>(hit);
    for (SceneObject* o : old_chain) {
        // From the first shared object upwards both chains are the same, so the rest can be
        // skipped.
        if (contains(new_chain, o)) break;
        execute_event<IPointerExitHandler>(*o, [&](IPointerExitHandler& h) { h.on_pointer_exit(data); });
    }
    for (SceneObject* o : new_chain) {
        if (contains(old_chain, o)) break;
        execute_event<IPointerEnterHandler>(*o, [&](IPointerEnterHandler& h) { h.on_pointer_enter(data); });
    }
}

void StandaloneInputModule::press(EventSystem& events, PointerEventData& data, SceneObject* hit) {
    data.press_position = data.position;
    data.delta = Vec2(0.0f);
    data.eligible_for_click = true;
    data.dragging = false;
    // A press that finds no select handler clears the selection.
    events.set_selected(find_event_handler<ISelectHandler>(hit));
    SceneObject* down = find_event_handler<IPointerDownHandler>(hit);
    SceneObject* click = find_event_handler<IPointerClickHandler>(hit);
    // An object with only a click handler must hold the press as well, because release does
    // nothing for a press without a holder.
    data.pointer_press = Handle<SceneObject>(down ? down : click);
    data.pointer_click = Handle<SceneObject>(click);
    // Begin and end events go to this same object, so their handlers are reached only where a drag
    // handler exists too.
    data.pointer_drag = Handle<SceneObject>(find_event_handler<IDragHandler>(hit));
    // Sent last, so the handler sees the complete press data.
    if (down) execute_event<IPointerDownHandler>(*down, [&](IPointerDownHandler& h) { h.on_pointer_down(data); });
}

void StandaloneInputModule::move(EventSystem& events, PointerEventData& data) {
    SceneObject* drag = data.pointer_drag.try_get();
    if (!drag) return;
    // Measured straight from the press, not along the path: from (100, 100) to (103, 104) is 5
    // pixels, which starts a drag at a threshold of 5 or less.
    if (!data.dragging && glm::length(data.position - data.press_position) >= events.drag_threshold()) {
        data.dragging = true;
        execute_event<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.on_begin_drag(data); });
        // A drag takes the pointer from the press: no click for it.
        if (SceneObject* press = data.pointer_press.try_get(); press && press != drag) {
            // Sent now because the press is given up here and release will no longer find it. When
            // the same object takes press and drag, it keeps the press and gets its pointer up at
            // the release.
            execute_event<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.on_pointer_up(data); });
            data.pointer_press.reset();
            data.eligible_for_click = false;
        }
    }
    // Looked up again because the handlers above may have destroyed the object. The move that
    // starts a drag also delivers its first on_drag.
    if (data.dragging && data.delta != Vec2(0.0f) && (drag = data.pointer_drag.try_get()))
        execute_event<IDragHandler>(*drag, [&](IDragHandler& h) { h.on_drag(data); });
}

// Ends the press, then the drag, then the hover. A canceled touch gives no click, but pointer up,
// end drag and exit still come, so handlers can drop their pressed state.
void StandaloneInputModule::release(PointerEventData& data, SceneObject* hit, bool canceled) {
    if (SceneObject* press = data.pointer_press.try_get()) {
        execute_event<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.on_pointer_up(data); });
        SceneObject* click = find_event_handler<IPointerClickHandler>(hit);
        if (!canceled && data.eligible_for_click && click == data.pointer_press.try_get())
            execute_event<IPointerClickHandler>(*click, [&](IPointerClickHandler& h) { h.on_pointer_click(data); });
    }
    if (SceneObject* drag = data.pointer_drag.try_get(); drag && data.dragging)
        execute_event<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.on_end_drag(data); });
    // A null hit sends exit to the whole hovered chain. This has to happen before process forgets
    // the pointer.
    update_hover(data, nullptr);
}

}  // namespace plat
