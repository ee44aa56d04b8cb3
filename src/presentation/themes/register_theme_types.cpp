/*
 * Registers the two theme triggers, their event records and the shader preview component, under
 * the same names as the presentation's register_types.
 */
#include "presentation/themes/register_theme_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "presentation/model/themes/global_shader_config_trigger.hpp"
#include "presentation/model/themes/theme_config_trigger.hpp"
#include "presentation/shaders/set_shader_float_preview.hpp"

namespace zarn::tubeway2::presentation {

void register_theme_types(plat::TypeRegistry& registry) {
    // Each event's record stands ahead of the trigger that sends it, the same order as in the
    // longer list.
    registry.record<ThemeConfigChangingEvent>("ThemeConfigChangingEvent");
    registry.component<ThemeConfigTrigger>("ThemeConfigTrigger");
    registry.record<GlobalShaderConfigOverrideEvent>("GlobalShaderConfigOverrideEvent");
    registry.component<GlobalShaderConfigTrigger>("GlobalShaderConfigTrigger");
    registry.component<SetShaderFloatPreview>("SetShaderFloatPreview");
}

}  // namespace zarn::tubeway2::presentation
