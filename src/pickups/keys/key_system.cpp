/*
 * Reads the frame's key events once for each statistics entity, adding the amounts and queueing
 * the sounds in the same loop.
 */
#include "pickups/keys/key_system.hpp"

#include "core/utils/saturating_add.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

KeySystem::KeySystem(const AudioConfig& audio) : _audio(&audio) {}

void KeySystem::run(plat::ecs::Systems&) {
    const FxEventObject* sound = _audio->PickupKeyEventObject;
    for (const plat::ecs::Entity e : _stats) {
        RunStatsComponent& stats = _statsPool->get(e);
        for (const KeyPickedUp& key : _shared->Events.All<KeyPickedUp>()) {
            // Not a plain +, so that a huge total stops at the limit instead of overflowing.
            stats.Keys = common::SaturatingAdd(stats.Keys, key.Amount);
            // One sound per event: three keys in a frame queue three.
            FxEventObjectHelper::PushAudioEvent(_shared->Events, sound, false);
        }
    }
}

}  // namespace zarn::tubeway2
