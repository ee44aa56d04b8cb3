#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class FxEventObject;

// The visual effects. Its fields come with the subsystems that read them.
class FxConfig : public plat::Asset {
public:
    // Played on the player while the board charge is full; null: none.
    FxEventObject* BoardBackVFX = nullptr;

    static void reflect(plat::TypeBuilder<FxConfig>& t);
};

}  // namespace zarn::tubeway2
