#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/legacy/affectors/affector.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/base/curve.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/math_types.hpp"

namespace plat {
class Collider;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::runner {

enum class AffectorAxis : std::int32_t { X = 0, Y = 1, Z = 2 };
inline constexpr plat::EnumEntry<AffectorAxis> kAffectorAxisEntries[] = {
    {AffectorAxis::X, "X"}, {AffectorAxis::Y, "Y"}, {AffectorAxis::Z, "Z"}};
constexpr std::span<const plat::EnumEntry<AffectorAxis>> enum_entries(AffectorAxis) { return kAffectorAxisEntries; }
// X right, Y up, anything else forward.
plat::Vec3 AxisVector(AffectorAxis axis);

// A reference position whose z is negative: nothing captured yet.
inline constexpr plat::Vec3 kNotCaptured{0.0f, 0.0f, -1.0f};

// Pushes its object back along z by the distance the player covers during one jump, at the
// speed the player will have reached at the object.
class CurveOffsetAffector : public Affector {
public:
    gamecore::DataTag_Old _playerTag, _velocityZTag, _minVelocityZTag, _maxVelocityZTag, _accelerationTag, _gravityTag;
    float _apexHeight = 3.0f;
    float _offset = -1.0f;
    plat::Vec3 _localPosition{0.0f};

    void Initialize() override;
    void Spawn() override;
    void Despawn() override;
    void UpdateAffector() override {}

    static void reflect(plat::TypeBuilder<CurveOffsetAffector>& t);
};

// Slides its object along an axis by (captured z - reference z) x _speed, so that it is back
// at its authored place when the reference reaches the captured z.
class RelativePositionAffector : public Affector {
public:
    using Axis = AffectorAxis;
    gamecore::DataTag_Old _referenceTag;
    Axis _axis = Axis::Z;
    float _speed = 0.0f;
    plat::Vec3 _cachedLocalPosition{0.0f};
    plat::Vec3 _referencePosition = kNotCaptured;
    plat::Vec3 _referenceLocalPosition{0.0f};

    void Initialize() override;
    void Spawn() override;
    void UpdateAffector() override {}
    void FixedStepAffector() override;

    static void reflect(plat::TypeBuilder<RelativePositionAffector>& t);
};

// Places its object along an axis by a curve over the reference's distance, scaled by _scale.
class RelativeCurvePositionAffector : public Affector {
public:
    using Axis = AffectorAxis;
    gamecore::DataTag_Old _referenceTag;
    Axis _axis = Axis::Z;
    plat::AnimationCurve _curve;
    float _offset = 0.0f;
    float _scale = 1.0f;
    bool _randomizeStartTime = false;
    bool _ignoreDistance = false;
    plat::Vec3 _cachedLocalPosition{0.0f};
    plat::Vec3 _referencePosition = kNotCaptured;
    plat::Vec3 _referenceLocalPosition{0.0f};
    float _startTime = 0.0f;

    void Initialize() override;
    void Spawn() override;
    void UpdateAffector() override {}
    void FixedStepAffector() override;

    static void reflect(plat::TypeBuilder<RelativeCurvePositionAffector>& t);
    // A _scale of 0 divides by zero.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

// One graphics transform and its collider under a moving obstacle's functional root.
class RelativeGraphicsColliderComponent_Old : public plat::Component {
public:
    plat::Handle<plat::Transform> _transform;
    plat::Handle<plat::Collider> _collider;

    const plat::Handle<plat::Transform>& Transform() const { return _transform; }
    const plat::Handle<plat::Collider>& Collider() const { return _collider; }

    static void reflect(plat::TypeBuilder<RelativeGraphicsColliderComponent_Old>& t);
};

// Moves an obstacle's graphics toward the reference at _speed while its colliders stay behind,
// shortened by _speed + 1 and stacked one after the other.
class RelativeGraphicsColliderPositionAffector_Old : public Affector {
public:
    using Axis = AffectorAxis;
    gamecore::DataTag_Old _referenceTag;
    Axis _axis = Axis::Z;
    float _speed = 0.0f;
    plat::Handle<plat::SceneObject> _functionalPrefabRoot;
    plat::Vec3 _axisVector{0.0f, 0.0f, 1.0f};
    std::vector<plat::Vec3> _cachedLocalPosition, _colliderScale, _referencePosition, _referenceLocalPosition;
    std::vector<plat::Handle<RelativeGraphicsColliderComponent_Old>> _relativeGraphicsColliderComponents;

    void Spawn() override;
    void Despawn() override;
    void UpdateAffector() override {}
    void FixedStepAffector() override;

    static void reflect(plat::TypeBuilder<RelativeGraphicsColliderPositionAffector_Old>& t);
    // A _speed of -1 (or less) shortens by nothing or a negative factor.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

private:
    void Reset();
    void InitializeReferences();
    // The direct children other than the functional root, numbered from 1.
    template <class F>
    void ForEachOtherChild(F&& f) const;
};

// The world z of the scene object of the actor under tag; none without one.
bool ReferenceZ(const gamecore::DataTag_Old& tag, float& z);

}  // namespace zarn::runner
