#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class FxEventObject;

// The audio banks and events. Its fields come with the subsystems that read them.
class AudioConfig : public plat::Asset {
public:
    // Sounds the movement turns into audio events; null: silent.
    FxEventObject* TarpJumpEventObject = nullptr;
    FxEventObject* StompGenericEventObject = nullptr;
    // A stompable object broken by a stomp.
    FxEventObject* StompEventObject = nullptr;

    static void reflect(plat::TypeBuilder<AudioConfig>& t);
};

}  // namespace zarn::tubeway2
