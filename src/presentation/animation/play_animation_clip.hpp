#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Plays the default clip of the legacy animation on its object at `speed`; with `reverse`, a
// coin toss of the engine's shared random generator may run it backwards from its end.
class PlayAnimationClip final : public plat::Component {
public:
    float speed = 1.0f;
    bool reverse = false;

    void Play();

    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<PlayAnimationClip>& t);
};

}  // namespace zarn::tubeway2
