/*
 * Decides which virtual cameras to show each frame and writes the resulting pose and lens to a
 * real camera. An update runs in a fixed order: the module's best live camera becomes the choice,
 * overrides are laid over it, the one or two cameras of the resulting frame are evaluated, and the
 * output is written. That frame is kept, so the query methods report what the last update settled
 * on.
 */
#include "platform/camrig/camera_brain.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/math.hpp"
#include "platform/camrig/camrig_module.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"

namespace plat {

void CameraBlendDefinition::reflect(TypeBuilder<CameraBlendDefinition>& t) {
    t.field("time", &CameraBlendDefinition::time).field("curve", &CameraBlendDefinition::curve);
}

void CameraPairBlend::reflect(TypeBuilder<CameraPairBlend>& t) {
    t.field("from", &CameraPairBlend::from).field("to", &CameraPairBlend::to).field("blend", &CameraPairBlend::blend);
}

CameraBrain::~CameraBrain() {
    if (module_) module_->remove(*this);
}

void CameraBrain::on_enable() {
    if (Engine* e = engine()) {
        module_ = &CamrigModule::of(*e);
        module_->add(*this);
    }
}

void CameraBrain::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

Camera* CameraBrain::output_camera() const {
    if (Camera* c = output_camera_ref.try_get()) return c;
    return get_component<Camera>();
}

VirtualCamera* CameraBrain::active_virtual_camera() const {
    VirtualCamera* b = shown_.b.try_get();
    // In a blend the incoming camera counts as active from the first frame, even at weight 0;
    // outside one, b counts only at full weight.
    if (b && (shown_.blending || shown_.weight >= 1.0f)) return b;
    return shown_.a.try_get();
}

bool CameraBrain::is_blending() const { return shown_.blending && shown_.a && shown_.b; }

CameraBlend CameraBrain::active_blend() const {
    if (!is_blending()) return {};
    return CameraBlend{shown_.a.try_get(), shown_.b.try_get(), shown_.weight};
}

int CameraBrain::set_override(int id, VirtualCamera* a, VirtualCamera* b, float weight_b, float /*dt*/) {
    const float w = std::isfinite(weight_b) ? clamp01(weight_b) : 0.0f;
    for (Override& o : overrides_) {
        // A replaced override keeps its place in the list, so updating it does not lift it above
        // later ones. An id that is not held is not adopted: the new entry takes the counter's
        // next value, which the caller must use from then on.
        if (id > 0 && o.id == id) {
            o.a = a;
            o.b = b;
            o.weight = w;
            return id;
        }
    }
    const int assigned = next_override_id_++;
    overrides_.push_back(Override{assigned, a, b, w});
    return assigned;
}

void CameraBrain::release_override(int id) {
    overrides_.erase(
        std::remove_if(overrides_.begin(), overrides_.end(), [id](const Override& o) { return o.id == id; }),
        overrides_.end());
}

const CameraBlendDefinition& CameraBrain::blend_between(const VirtualCamera& from, const VirtualCamera& to) const {
    // The first match in list order wins, and direction matters: an entry from A to B does not
    // serve B to A.
    for (const CameraPairBlend& p : custom_blends)
        if (p.from == from.owner().name() && p.to == to.owner().name()) return p.blend;
    return default_blend;
}

void CameraBrain::choose(float dt) {
    VirtualCamera* choice = module_ ? module_->best_live_camera() : nullptr;
    VirtualCamera* previous = live_.try_get();
    if (choice != previous) {
        // A new choice drops any running blend and starts from the camera chosen before. The
        // return below leaves elapsed at 0, so with a time of 2 and steps of 0.5 the next updates
        // reach 0.25, 0.5 and 0.75 of the time, and the fourth ends the blend.
        blend_.reset();
        if (previous && choice) {
            const CameraBlendDefinition& d = blend_between(*previous, *choice);
            if (d.time > 0.0f) blend_ = OwnBlend{previous, 0.0f, d};
        }
        live_ = choice;
        return;
    }
    if (!blend_) return;
    blend_->elapsed += std::max(0.0f, dt);
    if (blend_->elapsed >= blend_->definition.time || !blend_->from) blend_.reset();
}

CameraBrain::Frame CameraBrain::frame_to_show() const {
    Frame own;
    if (blend_) {
        own.a = blend_->from;
        own.b = live_;
        // choose starts a blend only for a time above 0, so the divisor is not zero; the clamp
        // holds a curve that overshoots.
        own.weight = clamp01(blend_->definition.curve.evaluate(blend_->elapsed / blend_->definition.time));
        own.blending = true;
    } else {
        own.a = live_;
    }
    for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it) {
        VirtualCamera* a = it->a.try_get();
        VirtualCamera* b = it->b.try_get();
        if (!a && !b) continue;
        // With a empty, b set and a weight of 0.25, this shows a quarter of the way from the
        // brain's choice to b; the brain's own running blend is not shown.
        Frame held{a ? Handle<VirtualCamera>(a) : live_, b ? Handle<VirtualCamera>(b) : live_, it->weight, false};
        held.blending =
            held.a && held.b && held.a.try_get() != held.b.try_get() && held.weight > 0.0f && held.weight < 1.0f;
        return held;
    }
    return own;
}

void CameraBrain::update_brain(float dt) {
    choose(dt);
    shown_ = frame_to_show();
    VirtualCamera* a = shown_.a.try_get();
    VirtualCamera* b = shown_.b.try_get();
    if (!a && !b) return;
    CameraState state;
    if (a && b && a != b && shown_.blending) {
        // The reference stays good across the second evaluate because each camera returns its own
        // stored state, and a and b differ here.
        const CameraState& from = a->evaluate(dt);
        state = blend_states(from, b->evaluate(dt), shown_.weight);
    } else {
        VirtualCamera* only = (b && (shown_.weight >= 1.0f || !a)) ? b : a;
        // Weight 1 takes everything from the camera and folds its corrections into the raw pose,
        // the only pose written below.
        state = blend_states(CameraState{}, only->evaluate(dt), 1.0f);
    }
    Camera* out = output_camera();
    if (!out) return;
    out->transform().set_position(state.raw_position);
    out->transform().set_rotation(state.raw_orientation);
    out->set_field_of_view(std::clamp(state.lens.field_of_view, 1e-3f, 179.0f));
    out->set_near_clip_plane(state.lens.near_clip_plane);
    out->set_far_clip_plane(state.lens.far_clip_plane);
}

void CameraBrain::reflect(TypeBuilder<CameraBrain>& t) {
    t.field("outputCamera", &CameraBrain::output_camera_ref)
        .field("defaultBlend", &CameraBrain::default_blend)
        .field("customBlends", &CameraBrain::custom_blends);
}

}  // namespace plat
