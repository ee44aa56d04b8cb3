/*
 * Turns a call of Emit, also registered by name for reflection, into an audio event among the
 * shared events, which the audio system reads later. Without shared data the call does nothing.
 */
#include "presentation/model/audio/audio_emitter_mono.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

void AudioEmitterMono::Emit() {
    if (!_sharedData) return;
    FxEventObjectHelper::PushAudioEvent(_sharedData->Events, _fxEventObject, false);
}

void AudioEmitterMono::reflect(plat::TypeBuilder<AudioEmitterMono>& t) {
    t.field("_fxEventObject", &AudioEmitterMono::_fxEventObject).method("Emit", &AudioEmitterMono::Emit);
}

}  // namespace zarn::tubeway2
