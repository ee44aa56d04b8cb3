#pragma once

#include "platform/base/curve.hpp"
#include "platform/camrig/signal_source.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A shake drawn as curves over 0..1 of its length: positions in world units, rotations in half
// turns. Its length is OverrideSignalDuration, which the shake sets to its own duration.
class AnimationCurveNoiseSettings final : public plat::Asset, public plat::ISignalSource {
public:
    plat::AnimationCurve _xPosition, _yPosition, _zPosition;
    plat::AnimationCurve _xRotation, _yRotation, _zRotation;
    float OverrideSignalDuration = 0.0f;

    float signal_duration() const override { return OverrideSignalDuration; }
    // At t seconds since the signal began; a length of 0 or less samples the curves' start.
    plat::SignalSample signal(float t) const override { return GetSignal(t); }
    plat::SignalSample GetSignal(float t) const;

    static void reflect(plat::TypeBuilder<AnimationCurveNoiseSettings>& t);
};

}  // namespace zarn::tubeway2
