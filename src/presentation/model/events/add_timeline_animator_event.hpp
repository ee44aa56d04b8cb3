#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"

namespace zarn::tubeway2 {

// Timeline bus: timelines bound to the tag may drive this animator too.
struct AddTimelineAnimatorEvent {
    common::DataTag Tag{};
    plat::Handle<plat::Animator> Animator;
};

}  // namespace zarn::tubeway2
