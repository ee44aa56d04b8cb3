/*
 * Reflects the effect reference under the name VFX; the string does not follow a rename of the
 * member.
 */
#include "presentation/model/triggered/triggered_player_vfx_component.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {

void TriggeredPlayerVFXComponent::reflect(plat::TypeBuilder<TriggeredPlayerVFXComponent>& t) {
    t.field("VFX", &TriggeredPlayerVFXComponent::VFX);
}

}  // namespace zarn::tubeway2
