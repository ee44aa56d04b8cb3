/*
 * Relays the destruction of a piece's entity to whoever listens on the piece itself. The listener
 * component on the same object raises the event, start() hooks into it, and the hook passes this
 * piece on through EntityDestroyed. The subscription lasts until on_destroy(), which needs the
 * handle and id kept by start().
 */
#include "level/model/affectors/relative_graphics_collider_position_child_data.hpp"

#include "level/model/triggers/entity_destroyed_event_listener.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::tubeway2 {

void RelativeGraphicsColliderPositionChildData::start() {
    EntityDestroyedEventListener* listener = get_component<EntityDestroyedEventListener>();
    // Without a listener component on this object nothing is hooked up, and _listener stays empty
    // for on_destroy().
    if (!listener) return;
    _listener = plat::Handle<EntityDestroyedEventListener>(listener);
    // The callback holds a handle rather than a raw pointer, so a call that arrives after this
    // component is gone does nothing.
    _listenerId = listener->OnDestroyed.add_listener(
        [self = plat::Handle<RelativeGraphicsColliderPositionChildData>(this)](plat::ecs::Entity) {
            if (RelativeGraphicsColliderPositionChildData* child = self.try_get()) child->EntityDestroyed.invoke(child);
        });
}

void RelativeGraphicsColliderPositionChildData::on_destroy() {
    // The listener may have been destroyed first, in which case there is nothing to unsubscribe
    // from.
    if (EntityDestroyedEventListener* listener = _listener.try_get())
        listener->OnDestroyed.remove_listener(_listenerId);
    _listener.reset();
    EntityDestroyed.remove_all_listeners();
    AffectorCancelled.remove_all_listeners();
}

void RelativeGraphicsColliderPositionChildData::CheckContent(const plat::Object& instance,
                                                             std::vector<std::string>& problems,
                                                             std::vector<std::string>&) {
    const auto* child = dynamic_cast<const RelativeGraphicsColliderPositionChildData*>(&instance);
    if (!child) return;
    if (!child->_transform) problems.push_back("no _transform: the graphics to move are not named");
    if (!child->_collider) problems.push_back("no _collider: the collider to shorten is not named");
}

void RelativeGraphicsColliderPositionChildData::reflect(
    plat::TypeBuilder<RelativeGraphicsColliderPositionChildData>& t) {
    t.field("_transform", &RelativeGraphicsColliderPositionChildData::_transform)
        .field("_collider", &RelativeGraphicsColliderPositionChildData::_collider);
}

}  // namespace zarn::tubeway2
