#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"

namespace zarn::tubeway2 {

// Timeline bus: timelines bound to the tag drive this animator from now on (the tag's earlier
// animators are dropped).
struct ReplaceTimelineAnimatorEvent {
    common::DataTag Tag{};
    plat::Handle<plat::Animator> Animator;
};

}  // namespace zarn::tubeway2
