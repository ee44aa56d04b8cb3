#pragma once

namespace zarn::tubeway2 {

class FxEventObject;

// The effect a level object plays on the player when it fires; may be none.
struct TriggeredPlayerVFXComponent {
    const FxEventObject* VFX = nullptr;
};

}  // namespace zarn::tubeway2
