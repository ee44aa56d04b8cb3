#pragma once

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The root of an effect template: plays and stops what is below it. Its particle systems and
// behaviour come with the effects.
class VfxHandler : public plat::Component {
public:
    bool _useEnable = false;  // also switch the object on and off

    static void reflect(plat::TypeBuilder<VfxHandler>& t);
};

}  // namespace zarn::tubeway2
