#pragma once

#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

class FxEventObject;

// The effect a level object plays on the player when it fires; may be none.
struct TriggeredPlayerVFXComponent {
    FxEventObject* VFX = nullptr;

    static void reflect(plat::TypeBuilder<TriggeredPlayerVFXComponent>& t);
};

class TriggeredPlayerVFXComponentProvider final : public MonoProvider<TriggeredPlayerVFXComponent> {};

}  // namespace zarn::tubeway2
