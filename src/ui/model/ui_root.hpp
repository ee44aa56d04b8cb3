#pragma once

#include "platform/base/math_types.hpp"

namespace plat {
class Camera;
class EventSystem;
class RectTransform;
class Screen;
}  // namespace plat

namespace zarn::tubeway2 {

// The UI root of the current engine: one overlay canvas with its input event system, and the
// canvas's coordinate space. The canvas scales with the screen against the reference
// resolution with the "expand" match, so the whole reference rectangle always fits and the
// canvas grows in the other direction.
//
// The root is built once per engine, on the first use that needs it (a layer, the event
// system, a projection through the canvas): an object "UIRoot" kept across scene loads, with
// "System" (the event system) and "Canvas" below it.
class UIRoot {
public:
    static plat::Vec2 ReferenceResolution() { return {1440.0f, 3200.0f}; }
    // The index of the render layer "UI"; -1 when the engine names none.
    static int Layer();

    // Builds the root unless the current engine has it.
    static void Initialize();
    static plat::RectTransform& Canvas();
    static plat::EventSystem& EventSystem();

    // The canvas rectangle's size for a screen of that many pixels: screen / min(w/1440, h/3200).
    static plat::Vec2 CanvasSize(const plat::Screen& screen);

    // A screen point in pixels to canvas units, the screen centre at (0, 0): through the
    // current engine's canvas, or for a screen of that size.
    static plat::Vec2 ProjectScreenCoordinate(const plat::Vec2& p);
    static plat::Vec2 ProjectScreenCoordinate(const plat::Screen& screen, const plat::Vec2& p);

    // A world point to canvas units, through the engine's main camera or the given one. Without
    // a main camera the point is (0, 0), with one warning per engine.
    static plat::Vec2 ProjectWorldCoordinate(const plat::Vec3& pWorld);
    static plat::Vec2 ProjectWorldCoordinate(const plat::Camera& camera, const plat::Vec3& pWorld);

    // Whether the event system has a UI element under that pointer (a finger that is down).
    static bool IsPointerOverUI(int pointerId);
};

}  // namespace zarn::tubeway2
