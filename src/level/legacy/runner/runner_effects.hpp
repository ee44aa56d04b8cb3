#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "platform/physics/query_options.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::runner {

// Adds the hit recorder to the container's scene object, for the container's actor.
class AddCharacterControllerColliderEffect : public gamecore::Effect {
public:
    float _bottomSafeHeight = 0.25f;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<AddCharacterControllerColliderEffect>& t);
};

// Adds the engine's character controller to the container's scene object (or shapes the one
// there).
class AddCharacterControllerEffect : public gamecore::Effect {
public:
    float _slopeLimit = 70.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    float _minMoveDistance = 0.0f;
    plat::Vec3 _center{0.0f, 1.0f, 0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<AddCharacterControllerEffect>& t);
};

// Casts the controller's box along the step from the position under _lastPositionDataTag (which
// whoever tracks it writes; not this effect) to the controller's, into a hit array made once.
class RaycastEffect : public gamecore::Effect {
public:
    class RaycastResultData : public gamecore::BaseDataOf<RaycastResult> {};

    gamecore::DataTag_Old _lastPositionDataTag;
    plat::LayerMask _raycastLayer = 0;
    std::int32_t _hitCountPerFrame = 1;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<RaycastEffect>& t);
};

// Places the container's scene object on a random lane (x = 3 x lane), or the forced one.
class RandomLaneEffect : public gamecore::Effect {
public:
    gamecore::DataTag_Old _forceLaneTag;
    std::vector<std::int32_t> _lanes;
    bool _noRepeat = false;
    mutable std::vector<std::int32_t> _currentLanes;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<RandomLaneEffect>& t);
};

// The launch speed that reaches a jump height under a gravity (negative for downward).
class FixedJumpVelocityEffect : public gamecore::Effect {
public:
    gamecore::DataTag_Old _velocityYTag, _jumpHeightTag;
    float _jumpHeightVaue = 0.0f;
    float _multiplier = 1.0f;
    gamecore::DataTag_Old _gravityTag;
    float _gravity = 0.0f;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<FixedJumpVelocityEffect>& t);
};

// Gives the actor under _magnetTag a magnet of the shape T, attracting to _ownerTag's object.
// Concrete forms (over a concrete shape) are the user's.
template <class T>
class AddMagnetizerEffect : public gamecore::Effect {
public:
    gamecore::DataTag_Old _magnetTag, _magnetizerTag, _ownerTag;
    T _shape{};

    void Apply(gamecore::DataContainer& /*data*/, float /*deltaTime*/) const override {
        const std::shared_ptr<gamecore::Actor> actor = gamecore::ActorContainer::Get(_magnetTag.Id());
        if (!actor) return;
        MagnetizerData& magnetizers = actor->Data().Get<MagnetizerData>();
        if (!magnetizers.Contains(_magnetizerTag))
            magnetizers.Add(_magnetizerTag, _ownerTag, std::make_shared<const T>(_shape));
    }

    template <class D>
    static void reflect(plat::TypeBuilder<D>& t) {
        t.field("_magnetTag", &AddMagnetizerEffect::_magnetTag)
            .field("_magnetizerTag", &AddMagnetizerEffect::_magnetizerTag)
            .field("_ownerTag", &AddMagnetizerEffect::_ownerTag)
            .field("_shape", &AddMagnetizerEffect::_shape);
    }
};

// Advances the container's magnets: new pulls first, then every pull.
class ProcessMagnetEffect : public gamecore::Effect {
public:
    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
};

class ProcessCustomMotionEffect : public gamecore::Effect {
public:
    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
};

// Despawns the level component on _root (1 ms a frame) and returns _root to its pool, without
// waiting; stops when _root is gone meanwhile.
class DespawnSceneObjectEffect : public gamecore::Effect {
public:
    plat::Handle<plat::SceneObject> _root;

    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
    static void reflect(plat::TypeBuilder<DespawnSceneObjectEffect>& t);
};

}  // namespace zarn::runner
