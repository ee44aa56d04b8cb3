/*
 * Pushes an FxEvent to every matching player for each fired object; entities in another fire state
 * or with a null effect are skipped.
 */
#include "player/effects/triggered_player_vfx_system.hpp"

namespace zarn::tubeway2 {

void TriggeredPlayerVFXSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _fired) {
        if (_fireStates->get(e).State != FireState::Fired) continue;
        const FxEventObject* effect = _effects->get(e).VFX;
        if (!effect) continue;
        for (const plat::ecs::Entity player : _players) _fxEvents->get(player).Push(FxEvent{effect, false, true});
    }
}

}  // namespace zarn::tubeway2
