#pragma once

#include <algorithm>
#include <string>

#include "core/tags/data_tag.hpp"

namespace plat {
class NoiseProfile;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

class AnimationCurveNoiseSettings;

// One kind of shake of a camera: a noise profile whose axes stop one by one, or else curves.
struct NoiseData {
    std::string Name;
    common::DataTag Tag{};
    plat::NoiseProfile* PerlinNoiseProfile = nullptr;
    float DurationX = 0.0f;
    float DurationY = 0.0f;
    float DurationZ = 0.0f;
    float AmplitudeGain = 1.0f;
    float FrequencyGain = 1.0f;
    AnimationCurveNoiseSettings* AnimationCurveNoiseProfile = nullptr;

    float Duration() const { return std::max({DurationX, DurationY, DurationZ}); }

    static void reflect(plat::TypeBuilder<NoiseData>& t);
};

}  // namespace zarn::tubeway2
