#pragma once

#include "core/tags/data_tag.hpp"
#include "level/model/triggers/i_push_event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Blend the global shader values to the tagged configuration, or back when DisableOverride is set.
struct GlobalShaderConfigOverrideEvent : IPushEvent {
    common::DataTag ConfigTag{};
    bool DisableOverride = false;
    float BlendTime = 0.0f;

    // Defined with the theme system, which sees the shared record.
    void Push(SharedData& sharedData) const override;

    static void reflect(plat::TypeBuilder<GlobalShaderConfigOverrideEvent>& t);
};

}  // namespace zarn::tubeway2
