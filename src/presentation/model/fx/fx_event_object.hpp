#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"
#include "presentation/model/audio/audio_event_reference.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// An authored effect: a visual effect of the entity's effect theme, a camera shake and an audio
// event, each optional.
class FxEventObject : public plat::Asset {
public:
    common::DataTag ReferenceTag;    // Vfx group; 0: none
    common::DataTag CameraShakeTag;  // Camera group; 0: none
    AudioEventReference AudioEvent;  // null: none
    common::DataTag AudioEmitterType;
    common::DataTag StopEvent;
    std::vector<common::DataTag> AudioParameters;

    static void reflect(plat::TypeBuilder<FxEventObject>& t);
};

}  // namespace zarn::tubeway2
