/*
 * Builds a camera's state by starting from its transform and passing it through the stage and
 * extension components on the same object. Those components are found once and cached until the
 * object's component list changes. While enabled, the camera is listed in the engine's camera rig
 * module, which is how a brain can choose it.
 */
#include "platform/camrig/virtual_camera.hpp"

#include "platform/camrig/camera_stage.hpp"
#include "platform/camrig/camrig_module.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

VirtualCamera::~VirtualCamera() {
    if (module_) module_->remove(*this);
}

void VirtualCamera::on_enable() {
    if (Engine* e = engine()) {
        module_ = &CamrigModule::of(*e);
        module_->add(*this);
    }
}

void VirtualCamera::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

const CameraState& VirtualCamera::evaluate(float dt) {
    // Starts afresh on each call, so corrections do not pile up from one evaluation to the next.
    CameraState s;
    s.lens = lens;
    s.raw_position = transform().position();
    s.raw_orientation = transform().rotation();
    refresh_parts();
    for (const CameraStage stage : {CameraStage::Body, CameraStage::Noise}) {
        for (const Part& p : parts_) {
            if (p.stage && p.component->enabled() && p.stage->stage() == stage) {
                p.stage->mutate(s, dt);
                break;
            }
        }
        // Runs even when no component did the stage, so an enabled extension is called twice per
        // evaluation, once for Body and once for Noise.
        for (const Part& p : parts_)
            if (p.extension && p.component->enabled()) p.extension->post_stage(*this, stage, s, dt);
    }
    state_ = s;
    return state_;
}

void VirtualCamera::on_target_warped(const Transform& target, const Vec3& delta) {
    refresh_parts();
    // A stage may destroy components; the list is walked as it was.
    const std::vector<Part> parts = parts_;
    // Unlike evaluate, this does not test enabled, so disabled parts hear of the move as well.
    for (const Part& p : parts) {
        if (p.stage) p.stage->on_target_warped(target, delta);
        if (p.extension) p.extension->on_target_warped(*this, target, delta);
    }
}

void VirtualCamera::refresh_parts() {
    // The casts below are repeated only when the owner's stamp differs from the one last seen.
    // Whether a part is enabled is not cached, so evaluate tests it each time.
    if (parts_stamp_ == owner().components_stamp()) return;
    parts_stamp_ = owner().components_stamp();
    owner().components(scratch_);
    parts_.clear();
    for (Component* c : scratch_) {
        auto* step = dynamic_cast<ICameraStage*>(c);
        auto* extension = dynamic_cast<ICameraExtension*>(c);
        if (step || extension) parts_.push_back(Part{c, step, extension});
    }
}

void VirtualCamera::reflect(TypeBuilder<VirtualCamera>& t) {
    t.field("priority", &VirtualCamera::priority).field("lens", &VirtualCamera::lens);
}

}  // namespace plat
