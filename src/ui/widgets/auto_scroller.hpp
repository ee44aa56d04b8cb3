#pragma once

#include <cstdint>

#include "platform/base/curve.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace zarn::tubeway2 {

// Eases a vertical list (a scroll view whose content has a vertical layout group) from the
// top to one of its rows: the content's anchored y starts at the content's height H and moves
// to the row's target along the curve, at scrollStep canvas units per second before easing.
class AutoScroller {
public:
    void Init(plat::ScrollRect& scroller, plat::AnimationCurve curve, plat::RectTransform& row, float scrollStep,
              std::int32_t elementCount);
    void ResetScrollerTo(std::int32_t index) noexcept { _scrollItemIndex = index; }
    // The next Update works the scroll out again.
    void Reset() noexcept { _scrollerStartPosition = 0.0f; }
    void Update(float dt);
    void UpdateScroller();

    float Progress() const noexcept { return _scrollT; }
    std::int32_t ItemIndex() const noexcept { return _scrollItemIndex; }
    float Target() const noexcept { return _scrollerPosition; }

private:
    plat::RectTransform* Content() const;

    plat::Handle<plat::ScrollRect> _scroller;
    plat::AnimationCurve _sCurve;
    plat::Handle<plat::RectTransform> _elementRectTransform;
    float _scrollT = 0.0f;
    float _scrollerPosition = 0.0f;
    float _scrollerStartPosition = 0.0f;
    float _velocityScroll = 0.0f;
    float _scrollStep = 0.0f;
    std::int32_t _elementCount = 0;
    std::int32_t _scrollItemIndex = 0;
};

}  // namespace zarn::tubeway2
