/*
 * Keeps the lists of enabled cameras and brains, ranks the cameras, and updates the brains in the
 * camera phase. Cameras and brains add and remove themselves, and the raw pointers here own
 * nothing, so whichever side goes first must break the link.
 */
#include "platform/camrig/camrig_module.hpp"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/base/console.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/instance_order.hpp"

namespace plat {

CamrigModule& CamrigModule::of(Engine& engine) {
    if (CamrigModule* m = engine.module<CamrigModule>()) return *m;
    return engine.add_module(std::make_unique<CamrigModule>());
}

CamrigModule::~CamrigModule() {
    // Clears the back pointers so that a camera or brain outliving the module does not call into
    // it when disabled or destroyed.
    for (VirtualCamera* c : live_) c->module_ = nullptr;
    for (CameraBrain* b : brains_) b->detach_module();
}

void CamrigModule::add(VirtualCamera& camera) {
    // The counter only grows, so a camera enabled again gets a higher number and wins a tie
    // against equals enabled earlier.
    camera.activation_ = ++activations_;
    live_.push_back(&camera);
}

void CamrigModule::remove(VirtualCamera& camera) {
    live_.erase(std::remove(live_.begin(), live_.end(), &camera), live_.end());
}

void CamrigModule::add(CameraBrain& brain) { insert_in_instance_order(brains_, brain); }
void CamrigModule::remove(CameraBrain& brain) { erase_from(brains_, brain); }

VirtualCamera* CamrigModule::best_live_camera() const noexcept {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : live_)
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activation_ > best->activation_))
            best = c;
    return best;
}

void CamrigModule::on_target_warped(const Transform& target, const Vec3& delta) {
    // A camera told may switch others off.
    const std::vector<VirtualCamera*> cameras = live_;
    // Membership is checked by address before the call, so a camera that has left the list is not
    // dereferenced; one added meanwhile is not told.
    for (VirtualCamera* c : cameras)
        if (std::find(live_.begin(), live_.end(), c) != live_.end()) c->on_target_warped(target, delta);
}

void CamrigModule::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Camera) return;
    running_ = brains_;
    for (CameraBrain* b : running_) {
        if (std::find(brains_.begin(), brains_.end(), b) == brains_.end()) continue;
        try {
            b->update_brain(engine.time().delta);
        } catch (...) {
            // Caught per brain, so one that throws does not keep the rest from updating.
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    running_.clear();
}

}  // namespace plat
