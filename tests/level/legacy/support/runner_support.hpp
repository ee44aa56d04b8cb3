#pragma once

#include <glm/geometric.hpp>

#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/runner/runner_effects.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner::testing {

// A magnet that reaches every candidate within _radius of it. The library leaves shapes to
// its users.
class SphereMagnetShape final : public MagnetShape {
public:
    float _radius = 1.0f;

    bool Evaluate(const plat::Vec3& pos1, const plat::Vec3& pos2) const override {
        return glm::distance(pos1, pos2) <= _radius;
    }
    static void reflect(plat::TypeBuilder<SphereMagnetShape>& t) { t.field("_radius", &SphereMagnetShape::_radius); }
};

class AddSphereMagnetizerEffect final : public AddMagnetizerEffect<SphereMagnetShape> {
public:
    static void reflect(plat::TypeBuilder<AddSphereMagnetizerEffect>& t) {
        AddMagnetizerEffect<SphereMagnetShape>::reflect(t);
    }
};

}  // namespace zarn::runner::testing
