#pragma once

#include <memory>

#include "platform/anim/animation_clip.hpp"

namespace plat::testing {

// A clip made in code.
inline std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop = true) {
    auto c = std::make_shared<AnimationClip>();
    c->set_name(name);
    c->length = length;
    c->loop = loop;
    return c;
}

}  // namespace plat::testing
