/*
 * Places its element each frame between a start and an end, both shifted by random offsets.
 * on_enable draws the offsets once per activation, update blends x and y from the live anchors,
 * and on_disable puts the element back at begin and forgets the static start.
 */
#include "ui/widgets/ui_interpolated_position.hpp"

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UIInterpolatedPosition::SetStaticStartPosition(const plat::Vec3& position) {
    // The first static start wins until on_enable or on_disable clears it.
    if (!_startPosition) _startPosition = plat::Vec3(0.0f, position.y, position.z);
}

void UIInterpolatedPosition::on_enable() {
    // Drops a start set before enabling, so SetStaticStartPosition has to be called after this.
    _startPosition.reset();
    plat::GlobalRandom& random = engine()->random();
    // Drawn in this order: begin x, begin y, end x, end y; each in [-1, 1].
    const float r1 = 2.0f * random.value() - 1.0f;
    const float r2 = 2.0f * random.value() - 1.0f;
    const float r3 = 2.0f * random.value() - 1.0f;
    const float r4 = 2.0f * random.value() - 1.0f;
    // An x range of 20 with r1 at -0.5 shifts the start by -10.
    _beginOffset = plat::Vec3(beginOffsetRandom.x * r1, beginOffsetRandom.y * r2, 0.0f);
    _endOffset = plat::Vec3(endOffsetRandom.x * r3, endOffsetRandom.y * r4, 0.0f);
}

void UIInterpolatedPosition::update() {
    const plat::RectTransform* from = begin.try_get();
    const plat::RectTransform* to = end.try_get();
    if ((!from || !to) && !_startPosition) return;
    plat::Vec3 start = _startPosition ? *_startPosition : from->position();
    // A live begin supplies z even when a static start supplies x and y.
    if (from) start.z = from->position().z;
    // Without an end the element stays at its start.
    const plat::Vec3 target = to ? to->position() : start;
    // A blend past 1 overshoots: from 0 to 100 at 1.1 gives 110.
    const float x = plat::lerp_unclamped(start.x + _beginOffset.x, target.x + _endOffset.x, x_blend_value);
    const float y = plat::lerp_unclamped(start.y + _beginOffset.y, target.y + _endOffset.y, y_blend_value);
    transform().set_position(plat::Vec3(x, y, start.z + _beginOffset.z));
}

void UIInterpolatedPosition::on_disable() {
    const plat::RectTransform* from = begin.try_get();
    // Without begin the element goes to the world origin.
    transform().set_position(from ? from->position() : plat::Vec3(0.0f));
    _startPosition.reset();
}

void UIInterpolatedPosition::reflect(plat::TypeBuilder<UIInterpolatedPosition>& t) {
    t.field("begin", &UIInterpolatedPosition::begin)
        .field("beginOffsetRandom", &UIInterpolatedPosition::beginOffsetRandom)
        .field("end", &UIInterpolatedPosition::end)
        .field("endOffsetRandom", &UIInterpolatedPosition::endOffsetRandom)
        .field("x_blend_value", &UIInterpolatedPosition::x_blend_value, plat::Animatable)
        .field("y_blend_value", &UIInterpolatedPosition::y_blend_value, plat::Animatable);
}

}  // namespace zarn::tubeway2
