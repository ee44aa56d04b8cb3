#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// An animator and the animation tag timelines address it by.
struct TaggedAnimator {
    common::DataTag Tag{};
    plat::Handle<plat::Animator> Animator;

    static void reflect(plat::TypeBuilder<TaggedAnimator>& t);
};

}  // namespace zarn::tubeway2
