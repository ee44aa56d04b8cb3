#pragma once

#include "platform/base/math_types.hpp"

namespace plat {
class Screen;
}

namespace zarn::tubeway2 {

// The process-wide UI root: the overlay canvas's coordinate space. The canvas scales with the
// screen against the reference resolution with the "expand" match, so the whole reference
// rectangle always fits and the canvas grows in the other direction.
class UIRoot {
public:
    static plat::Vec2 ReferenceResolution() { return {1440.0f, 3200.0f}; }

    // The canvas rectangle's size for a screen of that many pixels: screen / min(w/1440, h/3200).
    static plat::Vec2 CanvasSize(const plat::Screen& screen);

    // A screen point in pixels to canvas units, the screen centre at (0, 0), on the current
    // engine's screen.
    static plat::Vec2 ProjectScreenCoordinate(const plat::Vec2& p);
    static plat::Vec2 ProjectScreenCoordinate(const plat::Screen& screen, const plat::Vec2& p);

    // Whether the UI event system has an element under the pointer. There is no UI event system
    // yet, so no pointer is ever over the UI.
    static bool IsPointerOverUI(int pointerId);
};

}  // namespace zarn::tubeway2
