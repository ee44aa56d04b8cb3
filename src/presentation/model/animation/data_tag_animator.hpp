#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// An animator under a tag, so that timelines bound to the tag drive it.
class DataTagAnimator : public plat::Component {
public:
    common::DataTag _tag{};
    plat::Handle<plat::Animator> _animator;

    common::DataTag Tag() const { return _tag; }
    plat::Animator* Animator() const { return _animator.try_get(); }

    static void reflect(plat::TypeBuilder<DataTagAnimator>& t);
};

}  // namespace zarn::tubeway2
