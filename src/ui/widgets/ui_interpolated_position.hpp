#pragma once

#include <optional>

#include "platform/base/math_types.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// An element that flies between two anchors: its animated blends move it from the start
// (begin's world position, or a static start) plus a random begin offset to end plus a random
// end offset, unclamped, x and y each by their own blend.
class UIInterpolatedPosition final : public plat::Component {
public:
    plat::Handle<plat::RectTransform> begin;
    plat::Vec3 beginOffsetRandom{0.0f};
    plat::Handle<plat::RectTransform> end;
    plat::Vec3 endOffsetRandom{0.0f};
    float x_blend_value = 0.0f;
    float y_blend_value = 0.0f;

    // Only when no start is set yet: the start becomes (0, y, z) of the position. The x stored
    // is 0, not the position's, so the flight starts from the canvas's left edge.
    void SetStaticStartPosition(const plat::Vec3& position);
    const std::optional<plat::Vec3>& StartPosition() const noexcept { return _startPosition; }

    static void reflect(plat::TypeBuilder<UIInterpolatedPosition>& t);

protected:
    void on_enable() override;
    void update() override;
    void on_disable() override;

private:
    plat::Vec3 _beginOffset{0.0f};
    plat::Vec3 _endOffset{0.0f};
    std::optional<plat::Vec3> _startPosition;
};

}  // namespace zarn::tubeway2
