#pragma once

#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"

namespace plat {

class SceneObject;

// One pointer (a finger) as the event system sees it while it is down. Positions in pixels
// from the bottom left of the screen.
struct PointerEventData {
    int pointer_id = 0;
    Vec2 position{0.0f};
    Vec2 press_position{0.0f};
    Vec2 delta{0.0f};  // since the last event
    bool dragging = false;
    bool eligible_for_click = false;
    Handle<SceneObject> hovered;        // the topmost object under the pointer, if any
    Handle<SceneObject> pointer_press;  // what took the press (a down or a click handler)
    Handle<SceneObject> pointer_click;  // the click handler at the press
    Handle<SceneObject> pointer_drag;   // the drag handler at the press
};

// Components that react to pointers implement these; the event system calls every active and
// enabled component of the receiving object that implements the interface, in component
// order. The receiving object is the first one, from the object hit up through its parents,
// that has such a component.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void on_pointer_down(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void on_pointer_up(PointerEventData& data) = 0;
};

// A press and a release over the same click handler, without a drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void on_pointer_click(PointerEventData& data) = 0;
};

// Enter and exit go to every object along the parent chain that the pointer comes over or
// leaves.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void on_pointer_enter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void on_pointer_exit(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void on_begin_drag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void on_drag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void on_end_drag(PointerEventData& data) = 0;
};

// The event system's selected object gets on_select when it becomes selected and on_deselect
// when another object (or none) does.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void on_select() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void on_deselect() = 0;
};

}  // namespace plat
