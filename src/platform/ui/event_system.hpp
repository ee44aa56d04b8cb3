#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/ui/raycast.hpp"

namespace plat {

class UiModule;
class StandaloneInputModule;
template <class T>
class TypeBuilder;

// The UI's input: hit testing over the canvases, the selected object, and (through the
// StandaloneInputModule on its object) pointer events from the touches of each frame. The
// engine's current event system is the first active and enabled one.
class EventSystem final : public Component {
public:
    EventSystem() = default;
    ~EventSystem() override;

    // The current engine's current event system; null when there is none.
    static EventSystem* current();

    // Everything hit at the screen point, topmost first: canvases by draw order, the last
    // drawn first, and inside a canvas the graphic drawn last first. Only canvases with an
    // enabled GraphicRaycaster are hit.
    std::vector<RaycastResult> raycast_all(const Vec2& screen) const;

    SceneObject* selected() const noexcept { return selected_.try_get(); }
    // Deselects the selected object (IDeselectHandler), then selects the new one
    // (ISelectHandler); nothing when it is selected already.
    void set_selected(SceneObject* object);

    // Whether the pointer is down over a UI element: a touch of that finger, dispatched in this
    // frame's input phase, had a raycast hit. False once its touch has ended.
    bool is_pointer_over_ui(int pointer_id) const;

    // How far (pixels) a pointer moves before a press becomes a drag.
    float drag_threshold() const noexcept { return drag_threshold_; }
    void set_drag_threshold(float pixels) noexcept { drag_threshold_ = pixels; }

    // The frame's pointer events; the UI module calls it in the input phase.
    void process();

    static void reflect(TypeBuilder<EventSystem>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    Handle<SceneObject> selected_;
    float drag_threshold_ = 10.0f;
    UiModule* module_ = nullptr;
};

}  // namespace plat
