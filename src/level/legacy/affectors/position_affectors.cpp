/*
 * Moves level objects along an axis according to the world z of a reference actor, or once at
 * spawn by the distance of a player's jump. The stepping affectors capture their object's world
 * and local position in a fixed step after Spawn, then compute each new local position from that
 * capture instead of the last result, so steps do not accumulate. A negative captured z counts as
 * not captured, so the scheme relies on objects lying at z 0 or beyond. Reference positions come
 * through ReferenceZ, and the content checks warn about values that would spoil a division.
 */
#include "level/legacy/affectors/position_affectors.hpp"

#include <algorithm>
#include <cmath>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::runner {

plat::Vec3 AxisVector(AffectorAxis axis) {
    switch (axis) {
        case AffectorAxis::X: return plat::kRight;
        case AffectorAxis::Y: return plat::kUp;
        default: return plat::kForward;
    }
}

// On failure z keeps the caller's value, and the callers here skip the move for that step instead
// of using it.
bool ReferenceZ(const gamecore::DataTag_Old& tag, float& z) {
    const std::shared_ptr<gamecore::Actor> actor = gamecore::ActorContainer::Get(tag.Id());
    if (!actor) return false;
    const plat::SceneObject* object = actor->Data().Get<gamecore::SceneObjectData>().Value.try_get();
    if (!object) return false;
    z = object->transform().position().z;
    return true;
}

namespace {

float ActorFloat(gamecore::Actor& actor, const gamecore::DataTag_Old& tag) {
    return actor.Data().Get<gamecore::FloatData>(tag.Id()).Value;
}

}  // namespace

// Spawn offsets from this stored place rather than the current one, so repeated spawns do not add
// up.
void CurveOffsetAffector::Initialize() { _localPosition = transform().local_position(); }

// Estimates the player's speed at this object's z and multiplies it by the duration of a jump.
// Without a player the object stays where it is.
void CurveOffsetAffector::Spawn() {
    const std::shared_ptr<gamecore::Actor> player = gamecore::ActorContainer::Get(_playerTag.Id());
    if (!player) return;
    const float vz = ActorFloat(*player, _velocityZTag);
    const float vmin = ActorFloat(*player, _minVelocityZTag);
    const float vmax = ActorFloat(*player, _maxVelocityZTag);
    const float a = ActorFloat(*player, _accelerationTag);
    const float g = ActorFloat(*player, _gravityTag);
    const float z = transform().position().z;
    // Speed after accelerating from vmin over the distance z, by v² = vmin² + 2az, capped at vmax.
    // With vmin 10, a 5 and z 30 this is sqrt(100 + 300) = 20. World z serves as the distance run,
    // so it is read before the object is moved.
    const float reached = std::min(std::sqrt(vmin * vmin + 2.0f * a * z), vmax);
    // Rise and fall each take sqrt(2h / |g|). The minus sign expects a negative gravity with a
    // positive _apexHeight: height 3 and gravity -24 give 2 x 0.5 = 1.
    const float jumpTime = 2.0f * std::sqrt(-2.0f * _apexHeight / g);
    // A player already faster than the estimate counts with the actual speed, and vmin is the
    // floor even if vmax is lower.
    const float speed = std::max({vz, reached, vmin});
    // With _offset -1, jump time 1 and speed 20 the object ends 20 units behind its authored
    // place.
    transform().set_local_position(_localPosition + plat::kForward * (_offset * jumpTime * speed));
}

// The next Spawn reads the world z again, which would include this offset if it were left in
// place.
void CurveOffsetAffector::Despawn() { transform().set_local_position(_localPosition); }

void RelativePositionAffector::Initialize() { _cachedLocalPosition = transform().local_position(); }

// The authored place is restored before the mark is set, so the next capture does not start from
// where the last run had slid the object.
void RelativePositionAffector::Spawn() {
    transform().set_local_position(_cachedLocalPosition);
    _referencePosition = kNotCaptured;
}

// With a captured z of 100, the reference at 60 and _speed 0.5, the object stands 20 units along
// the axis from its captured place; at 100 the shift is 0, and beyond it the shift turns negative.
void RelativePositionAffector::FixedStepAffector() {
    // Capturing here and not in Spawn takes in any placement made between the two.
    if (_referencePosition.z < 0.0f) {
        _referencePosition = transform().position();
        _referenceLocalPosition = transform().local_position();
    }
    float pz = 0.0f;
    if (!ReferenceZ(_referenceTag, pz)) return;
    const float d = (_referencePosition.z - pz) * _speed;
    transform().set_local_position(_referenceLocalPosition + AxisVector(_axis) * d);
}

void RelativeCurvePositionAffector::Initialize() { _cachedLocalPosition = transform().local_position(); }

void RelativeCurvePositionAffector::Spawn() {
    transform().set_local_position(_cachedLocalPosition);
    _referencePosition = kNotCaptured;
}

// Turns the reference's remaining distance into a curve time and the curve's value into a shift
// along the axis. Outside the covered distance the object keeps its last position.
void RelativeCurvePositionAffector::FixedStepAffector() {
    if (_referencePosition.z < 0.0f) {
        _referencePosition = transform().position();
        _referenceLocalPosition = transform().local_position();
        // The start is drawn once per capture, so it stays fixed while the object moves. An empty
        // curve gives the range 0 to 0, and without an engine the previous _startTime remains.
        if (_randomizeStartTime) {
            const float last = _curve.length() > 0 ? _curve.keys().back().time : 0.0f;
            if (plat::Engine* engine = plat::Engine::try_current()) _startTime = engine->random().range(0.0f, last);
            // A random start can push the time past the last key; looping makes the curve repeat
            // there.
            _curve.set_post_wrap(plat::CurveWrap::Loop);
        }
    }
    float pz = 0.0f;
    if (!ReferenceZ(_referenceTag, pz)) return;
    // A positive _offset keeps the movement going until the reference is that far past the
    // captured z.
    const float d = _referencePosition.z - pz + _offset;
    if (d < 0.0f) return;
    float t = 0.0f;
    if (_ignoreDistance) {
        // The remainder is used undivided, so the time advances one unit per unit of distance and
        // restarts every _scale units: distance 50 with _scale 40 gives 10 plus the start time.
        t = _startTime + std::fmod(d, _scale);
    } else {
        // The movement begins only once the reference is within _scale. From there the time falls
        // from start + 1 to start as the reference approaches: distance 20 with _scale 40 gives
        // 0.5.
        if (d > _scale) return;
        t = _startTime + d / _scale;
    }
    // _scale also stretches the result: a curve value of 0.25 with _scale 40 shifts the object by
    // 10.
    transform().set_local_position(_referenceLocalPosition + AxisVector(_axis) * (_curve.evaluate(t) * _scale));
}

// Warns only about a _scale of exactly 0; objects of another type are ignored.
void RelativeCurvePositionAffector::CheckContent(const plat::Object& instance, std::vector<std::string>& /*problems*/,
                                                 std::vector<std::string>& warnings) {
    const auto* affector = dynamic_cast<const RelativeCurvePositionAffector*>(&instance);
    if (!affector || affector->_scale != 0.0f) return;
    warnings.push_back(
        plat::format("the RelativeCurvePositionAffector on {0} has _scale 0: its curve time divides by it",
                     affector->owner().name()));
}

void RelativeGraphicsColliderComponent_Old::reflect(plat::TypeBuilder<RelativeGraphicsColliderComponent_Old>& t) {
    t.field("_transform", &RelativeGraphicsColliderComponent_Old::_transform)
        .field("_collider", &RelativeGraphicsColliderComponent_Old::_collider);
}

// Numbering starts at 1 because slot 0 of the reference arrays belongs to the graphics of the
// first pair. The functional root takes no number. If it is not a direct child, the last number
// equals the child count, hence the bounds checks in the callers.
template <class F>
void RelativeGraphicsColliderPositionAffector_Old::ForEachOtherChild(F&& f) const {
    const plat::SceneObject* functional = _functionalPrefabRoot.try_get();
    std::size_t k = 0;
    for (plat::Transform* child : transform().children()) {
        if (functional && &child->owner() == functional) continue;
        f(*child, ++k);
    }
}

// When pairs are still held, the mark makes the next step capture again; with no pairs,
// FixedStepAffector gathers them and sets the mark itself.
void RelativeGraphicsColliderPositionAffector_Old::Spawn() {
    _axisVector = AxisVector(_axis);
    if (!_relativeGraphicsColliderComponents.empty())
        std::fill(_referencePosition.begin(), _referencePosition.end(), kNotCaptured);
}

void RelativeGraphicsColliderPositionAffector_Old::Despawn() { Reset(); }

// Undoes what InitializeReferences and the steps changed, then forgets the pairs so that the next
// step gathers them anew. Pairs or parts that are gone are skipped.
void RelativeGraphicsColliderPositionAffector_Old::Reset() {
    // An empty cache means that no capture has taken place, so there is nothing to put back.
    if (_relativeGraphicsColliderComponents.empty() || _cachedLocalPosition.empty()) {
        _relativeGraphicsColliderComponents.clear();
        return;
    }
    for (std::size_t i = 0; i < _relativeGraphicsColliderComponents.size(); ++i) {
        const RelativeGraphicsColliderComponent_Old* pair = _relativeGraphicsColliderComponents[i].try_get();
        if (!pair) continue;
        if (plat::Transform* graphics = pair->_transform.try_get(); graphics && i < _cachedLocalPosition.size())
            graphics->set_local_position(_cachedLocalPosition[i]);
        if (plat::Collider* collider = pair->_collider.try_get(); collider && i < _colliderScale.size()) {
            plat::Transform& shape = collider->transform();
            shape.set_local_scale(_colliderScale[i]);
            plat::Vec3 local = shape.local_position();
            // The z is rebuilt as half the length, not read from a cache, which presumes colliders
            // that begin at their parent's origin.
            local.z = _colliderScale[i].z * 0.5f;
            shape.set_local_position(local);
        }
    }
    ForEachOtherChild([&](plat::Transform& child, std::size_t k) {
        if (k < _referenceLocalPosition.size()) child.set_local_position(_referenceLocalPosition[k]);
    });
    _relativeGraphicsColliderComponents.clear();
}

// Records the places of graphics, colliders and other children, and shortens the colliders. Needs
// at least one pair. It takes the current collider scale as the authored one, so a second run
// without Reset in between would shorten them again.
void RelativeGraphicsColliderPositionAffector_Old::InitializeReferences() {
    const std::size_t pairs = _relativeGraphicsColliderComponents.size();
    if (_cachedLocalPosition.size() != pairs) {
        _cachedLocalPosition.assign(pairs, plat::Vec3(0.0f));
        _colliderScale.assign(pairs, plat::Vec3(0.0f));
    }
    const std::size_t children = transform().child_count();
    _referencePosition.assign(children, plat::Vec3(0.0f));
    _referenceLocalPosition.assign(children, plat::Vec3(0.0f));
    const RelativeGraphicsColliderComponent_Old* first = _relativeGraphicsColliderComponents[0].try_get();
    if (const plat::Transform* graphics = first ? first->_transform.try_get() : nullptr; graphics && children > 0) {
        _referencePosition[0] = graphics->position();
        _referenceLocalPosition[0] = graphics->local_position();
    }
    // With _speed 1 the divisor is 2, so a collider 10 long becomes 5 long.
    const float shorten = _speed + 1.0f;
    const plat::Transform* previous = nullptr;
    for (std::size_t i = 0; i < pairs; ++i) {
        const RelativeGraphicsColliderComponent_Old* pair = _relativeGraphicsColliderComponents[i].try_get();
        if (!pair) continue;
        if (const plat::Transform* graphics = pair->_transform.try_get())
            _cachedLocalPosition[i] = graphics->local_position();
        plat::Collider* collider = pair->_collider.try_get();
        if (!collider) continue;
        plat::Transform& shape = collider->transform();
        const plat::Vec3 scale = shape.local_scale();
        _colliderScale[i] = scale;
        // Colliders hang under different parents, so their local z values can be compared only
        // after adding the parent's own z.
        const auto parentZ = [](const plat::Transform& t) {
            const plat::Transform* parent = t.parent();
            return parent ? parent->local_position().z : 0.0f;
        };
        float zOffset = 0.0f;
        // Puts the centre one shortened length beyond the previous centre. Two colliders 10 long,
        // with _speed 1 and parents at 0 and 10: the first is centred at 2.5, the second gets the
        // offset 2.5 - 10 + 2.5 = -5 and the local z -2.5, which is 7.5 from the common origin, so
        // it spans 5 to 10.
        if (previous)
            zOffset = parentZ(*previous) + previous->local_position().z - parentZ(shape) + scale.z / shorten * 0.5f;
        const plat::Vec3 shortened(scale.x, scale.y, scale.z / shorten);
        shape.set_local_scale(shortened);
        plat::Vec3 local = shape.local_position();
        local.z = shortened.z * 0.5f + zOffset;
        shape.set_local_position(local);
        // The next pair measures from this collider's new place, so the order of the pairs decides
        // the stacking.
        previous = &shape;
    }
    ForEachOtherChild([&](plat::Transform& child, std::size_t k) {
        if (k >= children) return;
        _referenceLocalPosition[k] = child.local_position();
        _referencePosition[k] = child.position();
    });
}

// Works in stages over several steps: one step gathers the pairs, the next captures and shortens,
// and from then on graphics and other children are moved.
void RelativeGraphicsColliderPositionAffector_Old::FixedStepAffector() {
    const plat::SceneObject* functional = _functionalPrefabRoot.try_get();
    if (!functional) return;
    // The gathered pairs count as current only while the functional root has as many direct
    // children as there are pairs. Reset runs first, so that old pairs get their authored shape
    // back before they are forgotten.
    if (_relativeGraphicsColliderComponents.empty() ||
        functional->transform().child_count() != _relativeGraphicsColliderComponents.size()) {
        Reset();
        for (RelativeGraphicsColliderComponent_Old* pair :
             functional->get_components_in_children<RelativeGraphicsColliderComponent_Old>())
            _relativeGraphicsColliderComponents.emplace_back(pair);
        std::fill(_referencePosition.begin(), _referencePosition.end(), kNotCaptured);
        return;
    }
    if (_referencePosition.empty() || _referenceLocalPosition.empty() || _referencePosition[0].z < 0.0f)
        InitializeReferences();
    float pz = 0.0f;
    if (!ReferenceZ(_referenceTag, pz)) return;
    // Every graphics transform is placed from the first pair's captured position, not its own, so
    // they all share one local position.
    const float b = _referencePosition[0].z;
    for (const auto& entry : _relativeGraphicsColliderComponents)
        if (const RelativeGraphicsColliderComponent_Old* pair = entry.try_get())
            if (plat::Transform* graphics = pair->_transform.try_get())
                graphics->set_local_position(_referenceLocalPosition[0] + _axisVector * ((b - pz) * _speed));
    // Other children move by their own captured z: with _speed 1, one captured at 100 is shifted
    // by 30 while the reference is at 70.
    ForEachOtherChild([&](plat::Transform& child, std::size_t k) {
        if (k >= _referencePosition.size()) return;
        child.set_local_position(_referenceLocalPosition[k] + _axisVector * ((_referencePosition[k].z - pz) * _speed));
    });
}

// A _speed of -0.5 passes, although its divisor of 0.5 doubles the colliders' length; at -1 the
// divisor is 0.
void RelativeGraphicsColliderPositionAffector_Old::CheckContent(const plat::Object& instance,
                                                                std::vector<std::string>& /*problems*/,
                                                                std::vector<std::string>& warnings) {
    const auto* affector = dynamic_cast<const RelativeGraphicsColliderPositionAffector_Old*>(&instance);
    if (!affector || affector->_speed > -1.0f) return;
    warnings.push_back(plat::format(
        "the RelativeGraphicsColliderPositionAffector_Old on {0} has _speed {1}: its colliders are shortened by "
        "_speed + 1, which must be above 0",
        affector->owner().name(), affector->_speed));
}

void CurveOffsetAffector::reflect(plat::TypeBuilder<CurveOffsetAffector>& t) {
    t.field("_playerTag", &CurveOffsetAffector::_playerTag)
        .field("_velocityZTag", &CurveOffsetAffector::_velocityZTag)
        .field("_minVelocityZTag", &CurveOffsetAffector::_minVelocityZTag)
        .field("_maxVelocityZTag", &CurveOffsetAffector::_maxVelocityZTag)
        .field("_accelerationTag", &CurveOffsetAffector::_accelerationTag)
        .field("_gravityTag", &CurveOffsetAffector::_gravityTag)
        .field("_apexHeight", &CurveOffsetAffector::_apexHeight)
        .field("_offset", &CurveOffsetAffector::_offset);
}

void RelativePositionAffector::reflect(plat::TypeBuilder<RelativePositionAffector>& t) {
    t.field("_referenceTag", &RelativePositionAffector::_referenceTag)
        .field("_axis", &RelativePositionAffector::_axis)
        .field("_speed", &RelativePositionAffector::_speed);
}

void RelativeCurvePositionAffector::reflect(plat::TypeBuilder<RelativeCurvePositionAffector>& t) {
    t.field("_referenceTag", &RelativeCurvePositionAffector::_referenceTag)
        .field("_axis", &RelativeCurvePositionAffector::_axis)
        .field("_curve", &RelativeCurvePositionAffector::_curve)
        .field("_offset", &RelativeCurvePositionAffector::_offset)
        .field("_scale", &RelativeCurvePositionAffector::_scale)
        .field("_randomizeStartTime", &RelativeCurvePositionAffector::_randomizeStartTime)
        .field("_ignoreDistance", &RelativeCurvePositionAffector::_ignoreDistance);
}

// The cached vectors and the pair list are not registered, since they are gathered while the
// affector runs.
void RelativeGraphicsColliderPositionAffector_Old::reflect(
    plat::TypeBuilder<RelativeGraphicsColliderPositionAffector_Old>& t) {
    t.field("_referenceTag", &RelativeGraphicsColliderPositionAffector_Old::_referenceTag)
        .field("_axis", &RelativeGraphicsColliderPositionAffector_Old::_axis)
        .field("_speed", &RelativeGraphicsColliderPositionAffector_Old::_speed)
        .field("_functionalPrefabRoot", &RelativeGraphicsColliderPositionAffector_Old::_functionalPrefabRoot);
}

}  // namespace zarn::runner
