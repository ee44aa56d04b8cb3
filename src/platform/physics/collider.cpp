/*
 * Keeps a lazily rebuilt world shape per collider, and joins or leaves the engine's physics world
 * as the component is enabled, disabled or destroyed.
 */
#include "platform/physics/collider.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/physics_world.hpp"

namespace plat {

Collider::~Collider() {
    if (world_) world_->remove(*this);
}

void Collider::set_trigger(bool trigger) { is_trigger_ = trigger; }

const WorldShape& Collider::world_shape() const {
    if (!shape_valid_ || transform().world_change_stamp() > shape_stamp_) refresh_shape();
    return shape_;
}

void Collider::refresh_shape() const {
    shape_ = compute_world_shape();
    // Takes the latest stamp over all transforms rather than this one's own; world_shape()
    // rebuilds once this transform's stamp exceeds it.
    shape_stamp_ = Transform::last_change_stamp();
    shape_valid_ = true;
}

void Collider::shape_changed() noexcept {
    shape_valid_ = false;
    if (world_) world_->shape_changed(*this);
}

void Collider::on_enable() {
    if (Engine* e = engine()) PhysicsWorld::of(*e).add(*this);
}

void Collider::on_disable() {
    if (world_) world_->remove(*this);
}

void Collider::reflect(TypeBuilder<Collider>& t) { t.field("isTrigger", &Collider::is_trigger_); }

}  // namespace plat
