#pragma once

#include <string>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

class EntityDestroyedEventListener;

// A piece whose graphics a relative-graphics affector moves towards the player, with the
// collider that it shortens to match.
class RelativeGraphicsColliderPositionChildData final : public plat::Component {
public:
    plat::Handle<plat::Transform> _transform;
    plat::Handle<plat::Collider> _collider;

    // When the entity made from this object goes (the affector stops driving it).
    plat::EngineEvent<RelativeGraphicsColliderPositionChildData*> EntityDestroyed;
    // When the piece's pickup is pulled away (the graphics stay where they are).
    plat::EngineEvent<RelativeGraphicsColliderPositionChildData*> AffectorCancelled;

    plat::Transform* Transform() const { return _transform.try_get(); }
    plat::Collider* Collider() const { return _collider.try_get(); }

    static void reflect(plat::TypeBuilder<RelativeGraphicsColliderPositionChildData>& t);
    // The content check's rule: both the graphics and the collider are named.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

protected:
    void start() override;
    void on_destroy() override;

private:
    plat::Handle<EntityDestroyedEventListener> _listener;
    plat::ListenerId _listenerId = 0;
};

}  // namespace zarn::tubeway2
