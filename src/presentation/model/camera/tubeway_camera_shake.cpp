/*
 * Plays one tagged shake at a time on a virtual camera by adding to the corrections of its state.
 * InitPool ties the stage to an entity, OnCameraShake binds a shake component to an entry, and
 * MutateCameraState then reads that component through the pool on every call. The component holds
 * the running times, while this stage keeps only the noise offsets and a first-use flag. Nothing
 * here advances Time or NoiseTime.
 */
#include "presentation/model/camera/tubeway_camera_shake.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/base/math.hpp"
#include "platform/camrig/camera_state.hpp"
#include "platform/camrig/noise_profile.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/camera/animation_curve_noise_settings.hpp"

namespace zarn::tubeway2 {

void NoiseData::reflect(plat::TypeBuilder<NoiseData>& t) {
    t.field("Name", &NoiseData::Name)
        .field("Tag", &NoiseData::Tag)
        .field("PerlinNoiseProfile", &NoiseData::PerlinNoiseProfile)
        .field("DurationX", &NoiseData::DurationX)
        .field("DurationY", &NoiseData::DurationY)
        .field("DurationZ", &NoiseData::DurationZ)
        .field("AmplitudeGain", &NoiseData::AmplitudeGain)
        .field("FrequencyGain", &NoiseData::FrequencyGain)
        .field("AnimationCurveNoiseProfile", &NoiseData::AnimationCurveNoiseProfile);
}

void TubewayCameraShake::InitPool(plat::ecs::Pool<CameraShakeComponent>* cameraShakePool,
                                  plat::ecs::PackedEntityWithWorld entity) {
    _cameraShakePool = cameraShakePool;
    _entity = entity;
}

const NoiseData* TubewayCameraShake::Find(common::DataTag tag) const {
    // The first match wins, so a later entry with a duplicate tag is never reached.
    for (const NoiseData& n : NoiseDatas)
        if (n.Tag == tag) return &n;
    return nullptr;
}

bool TubewayCameraShake::OnCameraShake(CameraShakeComponent& shake) {
    const NoiseData* entry = Find(shake.Tag);
    if (!entry) return false;
    // The component keeps a pointer into NoiseDatas, so that vector must not be resized or
    // replaced while a shake still refers to it.
    shake.NoiseData = entry;
    // The longest axis sets the length: durations of 0.5, 1.0 and 0.2 start all three values at
    // 1.0.
    shake.Duration = shake.Time = shake.NoiseTime = entry->Duration();
    shake.NoiseFrequencyGain = entry->FrequencyGain;
    ReSeed();
    return true;
}

void TubewayCameraShake::ReSeed() {
    plat::Engine* e = engine();
    // Without an engine the previous offsets stay in use.
    if (!e) return;
    plat::GlobalRandom& random = e->random();
    const float x = random.range(-1000.0f, 1000.0f);
    const float y = random.range(-1000.0f, 1000.0f);
    const float z = random.range(-1000.0f, 1000.0f);
    _noiseOffsets = plat::Vec3(x, y, z);
}

void TubewayCameraShake::MutateCameraState(plat::CameraState& state, float) {
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    if (!_cameraShakePool || !_entity.unpack(entity)) return;
    CameraShakeComponent* shake = _cameraShakePool->try_get(entity);
    if (!shake || !shake->NoiseData) return;
    const NoiseData& entry = *shake->NoiseData;
    const float elapsed = shake->Duration - shake->NoiseTime;
    if (entry.PerlinNoiseProfile) {
        if (!_initialized) {
            _initialized = true;
            shake->NoiseTime = shake->Duration;
            // An all-zero offset counts as not yet seeded; offsets drawn by an earlier
            // OnCameraShake are kept.
            if (_noiseOffsets == plat::Vec3(0.0f)) ReSeed();
        }
        const plat::NoiseSignal signal = entry.PerlinNoiseProfile->signal(elapsed, _noiseOffsets);
        const plat::Vec3 p = plat::rotate(state.corrected_orientation(), signal.position);
        // An axis plays until Time falls below Duration minus its own length. With Duration 1.0
        // and DurationX 0.5, x contributes while Time is at least 0.5.
        const bool x = shake->Time >= shake->Duration - entry.DurationX;
        const bool y = shake->Time >= shake->Duration - entry.DurationY;
        const bool z = shake->Time >= shake->Duration - entry.DurationZ;
        const float gain = entry.AmplitudeGain;
        // The signal was rotated before this cut, so the flags drop components of the rotated
        // offset, whereas below they drop raw Euler angles.
        state.position_correction += plat::Vec3(x ? p.x : 0.0f, y ? p.y : 0.0f, z ? p.z : 0.0f) * gain;
        const plat::Vec3 r = signal.orientation;
        state.orientation_correction =
            state.orientation_correction *
            plat::quat_from_euler(plat::Vec3(x ? r.x : 0.0f, y ? r.y : 0.0f, z ? r.z : 0.0f) * gain);
    } else if (AnimationCurveNoiseSettings* curves = entry.AnimationCurveNoiseProfile) {
        // The override is set before signal_duration() is read on the next line. This branch
        // applies neither the per-axis cut-offs nor the entry's gains.
        curves->OverrideSignalDuration = shake->Duration;
        const plat::SignalSample s = curves->GetSignal(curves->signal_duration() - shake->Time);
        state.position_correction += s.position;
        state.orientation_correction = state.orientation_correction * s.rotation;
    }
}

void TubewayCameraShake::reflect(plat::TypeBuilder<TubewayCameraShake>& t) {
    t.field("NoiseDatas", &TubewayCameraShake::NoiseDatas);
}

}  // namespace zarn::tubeway2
