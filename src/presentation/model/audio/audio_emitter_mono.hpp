#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class FxEventObject;
struct SharedData;

// On a user-interface object: pushes its authored sound when a UI event of its screen calls
// Emit. Its screen hands it the shared record when the screen is set up; before that Emit does
// nothing. Emit and the type's registration live with the presentation systems, where the
// shared record is defined.
class AudioEmitterMono : public plat::Component {
public:
    FxEventObject* _fxEventObject = nullptr;

    void Setup(SharedData& sharedData) { _sharedData = &sharedData; }
    void Emit();

    static void reflect(plat::TypeBuilder<AudioEmitterMono>& t);

private:
    SharedData* _sharedData = nullptr;
};

// A screen's set-up step: every emitter below the screen's object, inactive ones included, gets
// the shared record.
inline void SetupAudioEmitters(const plat::SceneObject& screen, SharedData& sharedData) {
    for (AudioEmitterMono* emitter : screen.get_components_in_children<AudioEmitterMono>(true))
        emitter->Setup(sharedData);
}

}  // namespace zarn::tubeway2
