#pragma once

#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Where a despawnable subtree begins for the obstacle despawn after a hit; with UseParentRoot
// the marker on the direct parent is taken instead.
class DespawnRoot final : public plat::Component {
public:
    bool UseParentRoot = true;

    static void reflect(plat::TypeBuilder<DespawnRoot>& t);
};

}  // namespace zarn::tubeway2
