#pragma once

#include <vector>

#include "presentation/model/animation/tagged_animator.hpp"

namespace zarn::tubeway2 {

// The animator registry: the animators timelines drive, by animation tag.
struct TimelineAnimatorsComponent {
    std::vector<TaggedAnimator> Animators;
};

}  // namespace zarn::tubeway2
