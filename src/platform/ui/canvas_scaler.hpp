#pragma once

#include "platform/base/math_types.hpp"
#include "platform/engine/component.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// Scales its object's canvas with the screen size against a reference resolution, matching
// with "expand": the scale factor is the smaller of width / reference width and height /
// reference height, so the whole reference rectangle always fits and the canvas grows in the
// other direction.
class CanvasScaler final : public Component {
public:
    const Vec2& reference_resolution() const noexcept { return reference_resolution_; }
    void set_reference_resolution(const Vec2& resolution);

    // For a screen of that many pixels; 1 for a degenerate reference or screen.
    float scale_factor_for(float screen_width, float screen_height) const;

    static void reflect(TypeBuilder<CanvasScaler>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void refit();

    Vec2 reference_resolution_{800.0f, 600.0f};
};

// Lets the event system hit the graphics of its object's canvas.
class GraphicRaycaster final : public Component {};

}  // namespace plat
