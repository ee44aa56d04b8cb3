/*
 * Registers the fields of an authored effect by name, so that reflection can reach them.
 */
#include "presentation/model/fx/fx_event_object.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void FxEventObject::reflect(plat::TypeBuilder<FxEventObject>& t) {
    // Each string repeats its member's name, so keep the two in step.
    t.field("ReferenceTag", &FxEventObject::ReferenceTag)
        .field("CameraShakeTag", &FxEventObject::CameraShakeTag)
        .field("AudioEvent", &FxEventObject::AudioEvent)
        .field("AudioEmitterType", &FxEventObject::AudioEmitterType)
        .field("StopEvent", &FxEventObject::StopEvent)
        .field("AudioParameters", &FxEventObject::AudioParameters);
}

}  // namespace zarn::tubeway2
