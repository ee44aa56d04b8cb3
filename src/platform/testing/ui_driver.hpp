#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/input/input_injector.hpp"

namespace plat {
class Engine;
class SceneObject;
}  // namespace plat

namespace plat::testing {

// Works the UI the way a finger would, for tests and scripted runs (never for game code).
//
// A path is names separated by '/': the first names any object under an active canvas
// (an active one first, in draw order), the rest its children in turn, so "Main/_btnShop" is
// the object "_btnShop" of the screen "Main". Screens are the objects two levels below a
// canvas (canvas, layer, screen).
//
// Touches go through the engine's InputInjector, so they play in the next frames: a press is
// down in the next frame and up (clicking) in the one after.
class UiDriver {
public:
    explicit UiDriver(Engine& engine);

    // Null when nothing is at the path.
    SceneObject* find(std::string_view path) const;

    // Why a press on the control would not reach it now: missing, inactive, not interactable,
    // taking no hit at its centre, or covered by another object (named by its path). Empty
    // when it would.
    std::string why_not_pressable(std::string_view path) const;
    // A tap at the control's centre. Strict: InvalidOperationException with why_not_pressable's
    // reason unless the control is active in the hierarchy, interactable and the topmost hit.
    void press(std::string_view path);
    // A tap at a screen point (pixels from the bottom left).
    void tap(float x, float y);
    // A press at the control's centre moved dx pixels to the right over a few frames, then
    // released; strict as press.
    void drag(std::string_view path, float dx, int over_frames = 4);
    // Presses the toggle when it is not in that state already; strict as press.
    void set_toggle(std::string_view path, bool on);
    // A tap at the point of the slider that gives the value (at least the value, where the
    // screen's floats cannot give it exactly). Strict as press, at that point;
    // InvalidOperationException for a control that is no slider or a value outside its range.
    void set_slider(std::string_view path, float value);

    // The text of the label on the object, or on its first label below it; InvalidOperation-
    // Exception when there is none.
    std::string text_of(std::string_view path) const;
    // The object exists and is active in the hierarchy.
    bool is_shown(std::string_view path) const;
    // The names of the active screens, in draw order.
    std::vector<std::string> active_screens() const;
    // The active screens in the same order, for callers that compare them every frame and need
    // no copy of their names.
    void visit_active_screens(const std::function<void(const SceneObject&)>& visit) const;
    // The visible screens as JSON: each screen's active objects with their screen rectangles
    // and, where they have them, text, interactable, on and value.
    std::string dump() const;

    // The screen point of the control's centre; InvalidOperationException when it has no
    // rectangle.
    Vec2 centre_of(std::string_view path) const;

private:
    SceneObject* find_in(std::string_view path, bool active_only) const;
    SceneObject& require(std::string_view path) const;
    void require_pressable(std::string_view path) const;
    std::string why_not_pressable_at(std::string_view path, const Vec2& point) const;
    Vec2 point_for_value(std::string_view path, float value) const;

    Engine& engine_;
    InputInjector input_;
};

}  // namespace plat::testing
