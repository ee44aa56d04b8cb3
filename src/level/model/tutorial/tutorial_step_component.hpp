#pragma once

#include <cstdint>

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The tutorial step a track object moves the run to when the player passes through it.
struct TutorialStepComponent {
    std::int32_t TutorialStep = 0;

    static void reflect(plat::TypeBuilder<TutorialStepComponent>& t);
};

}  // namespace zarn::tubeway2
