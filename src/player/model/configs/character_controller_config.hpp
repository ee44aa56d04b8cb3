#pragma once

#include "platform/base/math_types.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The character controller of one character, and the runner collider's ground band.
struct CharacterControllerConfig {
    float Radius = 0.3f;
    float Height = 1.35f;
    float SlopeLimit = 70.0f;  // degrees
    float StepOffset = 0.3f;
    float SkinWidth = 0.08f;
    float MinMoveDistance = 0.0f;
    plat::Vec3 Center{0.0f, 0.675f, 0.0f};
    float BottomSafeHeight = 0.25f;

    static void reflect(plat::TypeBuilder<CharacterControllerConfig>& t);
};

}  // namespace zarn::tubeway2
