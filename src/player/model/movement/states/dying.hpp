#pragma once

#include "player/model/collision/hit_data.hpp"

namespace zarn::tubeway2 {

// Present from a fatal event until the death and revive flow settles it. Recoverable allows
// the death system's forgiving escapes and is cleared once they have been tried; Died is set
// once the death is declared; Terminated marks a run ended from the pause menu or the debug
// tools. Hit is the contact that killed the player.
struct Dying {
    float Duration = 0.0f;
    bool Recoverable = false;
    bool Died = false;
    HitData Hit;
    bool Terminated = false;
};

}  // namespace zarn::tubeway2
