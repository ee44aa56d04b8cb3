#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "level/legacy/data/base_data.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace plat {
class CharacterController;
class Collider;
class Transform;
}  // namespace plat

// The per-container records of the legacy runner effects (one of each kind per container).
// Every record refers to engine objects weakly: an entry whose object is gone is dropped when
// its record next runs, never touched.
namespace zarn::runner {

class RunnerCharacterControllerCollider;

class CharacterControllerData : public gamecore::BaseDataOf<plat::Handle<plat::CharacterController>> {};
class CharacterControllerColliderData : public gamecore::BaseDataOf<plat::Handle<RunnerCharacterControllerCollider>> {};

// The hits of the last box cast. Hits is made once, with the cast's capacity; its colliders are
// held weakly beside it, so a reader in a later frame finds a destroyed one gone.
struct RaycastResult {
    std::vector<plat::RaycastHit> Hits;
    std::vector<plat::Handle<plat::Collider>> Colliders;
    bool HasHits = false;  // Hits made
    int HitCount = 0;
};

// Whether a candidate is within a magnet's reach. Concrete shapes are the user's.
class MagnetShape {
public:
    virtual ~MagnetShape() = default;
    // pos1: the magnet's position; pos2: the candidate's.
    virtual bool Evaluate(const plat::Vec3& pos1, const plat::Vec3& pos2) const = 0;
};

using TransformCallback = std::function<void(plat::Transform&)>;

struct MagnetizedData {
    plat::Handle<plat::Transform> Object;
    plat::Vec3 StartPosition{0.0f};
    plat::Handle<plat::Transform> Target;
    plat::Vec3 TargetPosition{0.0f};  // the target's last known position
    float Delay = 0.0f;
    float Duration = 0.0f;
    float Delta = 0.0f;
    TransformCallback OnComplete;
};

// Pulls objects to targets with an ease-in over distance / speed seconds, after a delay. A pull
// whose object arrives calls its callback, and the object goes back to its pool.
class MagnetData : public gamecore::BaseData {
public:
    // Ignored for an object already being pulled.
    void Add(plat::Transform& object, plat::Transform& target, float speed, float delay,
             TransformCallback onComplete = {});
    // With the engine's frame delta time.
    void Update();
    void Update(float deltaTime);
    void TearDown() override;

    bool IsPulled(const plat::Transform& object) const;
    const std::vector<MagnetizedData>& Entries() const { return _magnetized; }

private:
    std::vector<MagnetizedData> _magnetized;
    std::unordered_set<plat::InstanceId> _active;
};

struct Magnetizer {
    gamecore::DataTag_Old Owner;
    std::shared_ptr<const MagnetShape> Shape;
};

// The magnets of an actor by tag id, in the order they were added.
class MagnetizerData : public gamecore::BaseData {
public:
    static constexpr float Speed = 22.5f;

    // Ignored when the tag's id is present.
    void Add(const gamecore::DataTag_Old& tag, const gamecore::DataTag_Old& owner,
             std::shared_ptr<const MagnetShape> shape);
    void Remove(const gamecore::DataTag_Old& tag);
    bool Contains(const gamecore::DataTag_Old& tag) const;
    // Each magnet pulls the active magnetizable objects within its shape to its owner's object.
    void Update(MagnetData& magnetData);
    void TearDown() override { _magnetizers.clear(); }

private:
    std::vector<std::pair<std::int32_t, Magnetizer>> _magnetizers;
};

struct CustomMotion {
    float Duration = 0.0f;
    float CurrentDuration = 0.0f;
    plat::Handle<plat::Transform> Instance;
    std::function<void(plat::Transform&, float)> OnUpdate;
    TransformCallback OnComplete;
    TransformCallback OnTearDown;
};

// Timed motions: each update passes the progress (not clamped: the last may exceed 1).
class CustomMotionData : public gamecore::BaseData {
public:
    void Add(plat::Transform& instance, std::function<void(plat::Transform&, float)> onUpdate, float duration,
             TransformCallback onComplete = {}, TransformCallback onTearDown = {});
    // With the engine's frame delta time.
    void Update();
    void Update(float deltaTime);
    // The tear-down callbacks in order, then none is left.
    void TearDown() override;

    std::size_t Count() const { return _motions.size(); }

private:
    // Pointers stay put while a callback adds motions.
    std::vector<std::unique_ptr<CustomMotion>> _motions;
};

// The frame's delta time; 0 without an engine.
float FrameDeltaTime();

}  // namespace zarn::runner
