/*
 * Writes one named global shader float on each update, and does nothing without an engine.
 */
#include "presentation/shaders/set_shader_float_preview.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/render_module.hpp"

namespace zarn::tubeway2 {

void SetShaderFloatPreview::update() {
    // The name is looked up anew each time, so an edited name takes effect at the next update; the
    // float under the former name keeps its last value.
    if (plat::Engine* e = engine())
        plat::RenderModule::of(*e).shader_globals().set_float(plat::ShaderGlobals::property_to_id(_propertyName),
                                                              _value);
}

void SetShaderFloatPreview::reflect(plat::TypeBuilder<SetShaderFloatPreview>& t) {
    t.field("_propertyName", &SetShaderFloatPreview::_propertyName).field("_value", &SetShaderFloatPreview::_value);
}

}  // namespace zarn::tubeway2
