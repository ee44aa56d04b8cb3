/*
 * Pushes an override request to the shared events, where the theme system takes the last one, and
 * reflects its fields.
 */
#include "presentation/model/events/global_shader_config_override_event.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void GlobalShaderConfigOverrideEvent::Push(SharedData& sharedData) const { sharedData.Events.Push(*this); }

void GlobalShaderConfigOverrideEvent::reflect(plat::TypeBuilder<GlobalShaderConfigOverrideEvent>& t) {
    // With DisableOverride set, ConfigTag is not read: the values blend back to the base set over
    // BlendTime.
    t.field("ConfigTag", &GlobalShaderConfigOverrideEvent::ConfigTag)
        .field("DisableOverride", &GlobalShaderConfigOverrideEvent::DisableOverride)
        .field("BlendTime", &GlobalShaderConfigOverrideEvent::BlendTime);
}

}  // namespace zarn::tubeway2
