#include "ui/model/ui_root.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

plat::Vec2 UIRoot::CanvasSize(const plat::Screen& screen) {
    const plat::Vec2 reference = ReferenceResolution();
    const plat::Vec2 pixels(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    const float scale = std::min(pixels.x / reference.x, pixels.y / reference.y);
    return pixels / scale;
}

plat::Vec2 UIRoot::ProjectScreenCoordinate(const plat::Vec2& p) {
    return ProjectScreenCoordinate(plat::Engine::current().screen(), p);
}

plat::Vec2 UIRoot::ProjectScreenCoordinate(const plat::Screen& screen, const plat::Vec2& p) {
    const plat::Vec2 canvas = CanvasSize(screen);
    return {(p.x / static_cast<float>(screen.width()) - 0.5f) * canvas.x,
            (p.y / static_cast<float>(screen.height()) - 0.5f) * canvas.y};
}

bool UIRoot::IsPointerOverUI(int /*pointerId*/) { return false; }

}  // namespace zarn::tubeway2
