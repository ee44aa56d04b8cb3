/*
 * Registers an enabled light with the engine's RenderModule and converts between its object's
 * rotation and a direction. module_ is set only while the light is registered, so on_disable and
 * the destructor do not both remove it.
 */
#include "platform/render/light.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/render_module.hpp"

namespace plat {

Light::~Light() {
    if (module_) module_->remove(*this);
}

Vec3 Light::forward() const { return transform().forward(); }

void Light::set_forward(const Vec3& direction) {
    const float length = glm::length(direction);
    // This must come before the division, which for a zero vector would put NaN into the rotation.
    if (!std::isfinite(length) || length <= 0.0f) return;
    transform().set_rotation(look_rotation(direction / length));
}

void Light::on_enable() {
    if (Engine* e = engine()) {
        module_ = &RenderModule::of(*e);
        module_->add(*this);
    }
}

void Light::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

void Light::reflect(TypeBuilder<Light>& t) {
    t.field("intensity", &Light::intensity).field("color", &Light::color).field("cullingMask", &Light::culling_mask);
}

}  // namespace plat
