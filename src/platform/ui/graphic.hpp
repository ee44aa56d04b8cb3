#pragma once

#include "platform/base/color.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class RectTransform;
class UiModule;
template <class T>
class TypeBuilder;

// Something a canvas draws over its object's rectangle. A graphic with raycast_target takes
// pointer hits over its rectangle (see EventSystem::raycast_all). A subclass that overrides
// on_enable or on_disable calls these first.
class Graphic : public Component {
public:
    const Color& color() const noexcept { return color_; }
    void set_color(const Color& color) noexcept { color_ = color; }
    bool raycast_target() const noexcept { return raycast_target_; }
    void set_raycast_target(bool on) noexcept;

    // Null when its object has a plain transform.
    RectTransform* rect_transform() const noexcept;

    static void reflect(TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;
    void on_enable() override;
    void on_disable() override;

private:
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycast_target_ = true;
    UiModule* module_ = nullptr;
};

}  // namespace plat
