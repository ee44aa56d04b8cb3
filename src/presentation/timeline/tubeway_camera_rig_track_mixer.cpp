/*
 * Each frame, process_frame turns the bound object into a camera brain and reduces the inputs to
 * two slots, a and b, plus one weight, where b is the side being blended in. Local times decide
 * whether the slots must be exchanged, and the result goes to the brain under the id kept in
 * mBrainOverrideId. mBrain remembers that brain because on_playable_destroy, which gives the
 * override back, is handed no bound object.
 */
#include "presentation/timeline/tubeway_camera_rig_track_mixer.hpp"

#include <utility>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/timeline/tubeway_camera_rig_shot_playable.hpp"

namespace zarn::tubeway2 {

namespace {

// The binding may be the brain itself, another component beside it, or the scene object that
// carries it. A null binding fails each cast and ends as null.
plat::CameraBrain* BrainOf(plat::Object* bound) {
    if (auto* brain = dynamic_cast<plat::CameraBrain*>(bound)) return brain;
    if (auto* component = dynamic_cast<plat::Component*>(bound))
        return component->owner().get_component<plat::CameraBrain>();
    if (auto* object = dynamic_cast<plat::SceneObject*>(bound)) return object->get_component<plat::CameraBrain>();
    return nullptr;
}

// Both pointers borrow from the frame's inputs, so a Shot must not outlive process_frame.
struct Shot {
    const TubewayCameraRigShotPlayable* Playable = nullptr;
    const plat::Playable* Input = nullptr;
};

}  // namespace

void TubewayCameraRigTrackMixer::process_frame(const plat::Playable& playable,
                                               std::span<const plat::PlayableInput> inputs, const plat::FrameData& info,
                                               plat::Object* playerData) {
    plat::CameraBrain* brain = BrainOf(playerData);
    if (!brain) return;
    mBrain = brain;

    Shot a, b;
    float weight = 1.0f;
    bool aIncoming = false;
    int active = 0;
    for (const plat::PlayableInput& input : inputs) {
        const auto* shot = dynamic_cast<const TubewayCameraRigShotPlayable*>(input.behaviour);
        // Written as a negated "above 0" so that a NaN weight is skipped too. The playing test is
        // on the track's own playable, so a stopped track leaves no active shot.
        if (!shot || !shot->IsValid() || !input.playable.valid || !playable.playing || !(input.playable.weight > 0.0f))
            continue;
        // Shifting keeps input order: a lone shot ends in b with a empty, and a second one pushes
        // the first into a.
        a = b;
        b = Shot{shot, &input.playable};
        weight = input.playable.weight;
        if (++active == 2) {
            const plat::Playable& first = *a.Input;
            const plat::Playable& second = *b.Input;
            aIncoming = second.local_time > first.local_time ||
                        (second.local_time == first.local_time && second.duration < first.duration);
            break;
        }
    }
    // The active == 1 test comes first because b.Input is null without a shot. At weight 0.25 and
    // 9 s of a 10 s clip, the shot moves to a and the empty b gets 0.75.
    const bool outgoing = active == 1 && weight < 1.0f && b.Input->local_time > b.Input->duration * 0.5;
    if (aIncoming || outgoing) {
        std::swap(a, b);
        // The weight belonged to the shot that was in b, so it must be inverted with the swap: a
        // second shot at 0.3 that started earlier leaves the first coming in at 0.7.
        weight = 1.0f - weight;
    }
    plat::VirtualCamera* cameraA = a.Playable ? a.Playable->VirtualCamera.try_get() : nullptr;
    plat::VirtualCamera* cameraB = b.Playable ? b.Playable->VirtualCamera.try_get() : nullptr;
    if (active == 0) weight = 1.0f;
    // Passing the returned id back in next frame keeps the mixer on one override.
    mBrainOverrideId = brain->set_override(mBrainOverrideId, cameraA, cameraB, weight, info.delta_time);
}

void TubewayCameraRigTrackMixer::on_playable_destroy() {
    if (plat::CameraBrain* brain = mBrain.try_get()) brain->release_override(mBrainOverrideId);
    mBrainOverrideId = -1;
}

}  // namespace zarn::tubeway2
