/*
 * Writes the bend value given at construction to the current engine's shader globals, once for
 * each init.
 */
#include "presentation/shaders/configure_bend_system.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/render_module.hpp"

namespace zarn::tubeway2 {

void ConfigureBendSystem::init(plat::ecs::Systems&) {
    plat::RenderModule::of(plat::Engine::current()).shader_globals().set_float(BendIntensity, _bendIntensityValue);
}

}  // namespace zarn::tubeway2
