#pragma once

#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::common {

// Authoring aid: how the editor snaps the object. No behaviour at run time.
class Snappable : public plat::Component {
public:
    bool _snapX = true;
    bool _snapY = true;
    bool _snapZ = true;
    bool _halfSnapX = false;
    float _snapHeight = 2.0f;
    float _snapDepth = 3.0f;

    static void reflect(plat::TypeBuilder<Snappable>& t);
};

}  // namespace zarn::common
