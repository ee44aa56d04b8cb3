#pragma once

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// Tells authoring tools how to snap an object; nothing at run time.
class Snappable_Old : public plat::Component {
public:
    bool _snapX = true;
    bool _snapY = true;
    bool _snapZ = true;
    bool _halfSnapX = false;
    float _snapHeight = 2.0f;
    float _snapDepth = 3.0f;

    static void reflect(plat::TypeBuilder<Snappable_Old>& t);
};

}  // namespace zarn::runner
