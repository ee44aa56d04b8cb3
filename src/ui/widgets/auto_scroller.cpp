/*
 * Eases a scroll list's content from its full height to the position that brings a chosen row into
 * view. UpdateScroller works out start, target and speed from the layout, and Update then moves
 * the content by the elapsed time until the progress reaches 1.
 */
#include "ui/widgets/auto_scroller.hpp"

#include <algorithm>

#include "platform/base/math.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace zarn::tubeway2 {

void AutoScroller::Init(plat::ScrollRect& scroller, plat::AnimationCurve curve, plat::RectTransform& row,
                        float scrollStep, std::int32_t elementCount) {
    _scroller = plat::Handle<plat::ScrollRect>(&scroller);
    _sCurve = std::move(curve);
    _elementRectTransform = plat::Handle<plat::RectTransform>(&row);
    _scrollStep = scrollStep;
    _elementCount = elementCount;
}

plat::RectTransform* AutoScroller::Content() const {
    const plat::ScrollRect* scroller = _scroller.try_get();
    return scroller ? scroller->content() : nullptr;
}

void AutoScroller::UpdateScroller() {
    plat::RectTransform* content = Content();
    const plat::RectTransform* row = _elementRectTransform.try_get();
    if (!content || !row) return;
    const plat::VerticalLayoutGroup* layout = content->owner().get_component<plat::VerticalLayoutGroup>();
    const float s = layout ? layout->spacing() : 0.0f;
    const float h = row->rect().height;
    const float H = content->rect().height;
    const auto n = static_cast<float>(_elementCount);
    const auto k = static_cast<float>(_scrollItemIndex);
    // With h 100, s 10, n 20, H 2190 and k 5, d is 540 and e is 0, so the target is 15 + 50 + 0 +
    // 1650 = 1715. With k 0, d is -10 and the target stays at H, so nothing scrolls.
    const float d = h * k + s * (k - 1.0f);
    const float e = (s * (n - 1.0f) + h * n - H) * 0.5f;
    const float target = d > e ? std::clamp(s * 1.5f + h * 0.5f + e * 0.5f + (H - d), 0.0f, H) : H;
    _scrollT = 0.0f;
    _scrollerPosition = target;
    _scrollerStartPosition = H;
    // No distance to cover: jump there at once rather than divide by zero.
    _velocityScroll = H - target != 0.0f ? _scrollStep / (H - target) : 0.0f;
}

void AutoScroller::Update(float dt) {
    // A start of zero means the content had no height yet, so the layout is measured again on each
    // call. This has to precede the progress test, because a jump made at zero height already sets
    // the progress to 1.
    if (_scrollerStartPosition <= 0.0f) UpdateScroller();
    if (_scrollT >= 1.0f) return;
    plat::RectTransform* content = Content();
    if (!content) return;
    plat::Vec2 at = content->anchored_position();
    if (_velocityScroll > 0.0f) {
        // Progress covers the distance at _scrollStep units per second before easing: 475 units at
        // a step of 95 take five seconds.
        _scrollT = std::clamp(_scrollT + _velocityScroll * dt, 0.0f, 1.0f);
        at.y = plat::lerp(_scrollerStartPosition, _scrollerPosition, _sCurve.evaluate(_scrollT));
    } else {
        at.y = _scrollerPosition;
        _scrollT = 1.0f;
    }
    content->set_anchored_position(at);
}

}  // namespace zarn::tubeway2
