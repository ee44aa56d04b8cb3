#pragma once

#include "core/tags/data_tag.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A level object that launches the player on a curve of authored height and length.
struct FixedJumpElementComponent {
    float Distance = 0.0f;
    float Height = 0.0f;
    bool IsHalfArc = false;
    float RollBlockTime = 0.0f;
    common::DataTag Source{};

    static void reflect(plat::TypeBuilder<FixedJumpElementComponent>& t);
};

}  // namespace zarn::tubeway2
