/*
 * Ties a feedback widget to one entity and deletes that entity when the timeline signals its end.
 * InjectData has to come first, since OnCompleted reaches the world through the systems stored
 * there.
 */
#include "ui/screens/run/entity_feedback_widget.hpp"

#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void EntityFeedbackWidget::InjectData(plat::ecs::Systems& systems, SharedData&, plat::ecs::Entity entity) {
    _systems = &systems;
    // Packed so that OnCompleted can tell later whether this entity is still alive.
    if (plat::ecs::World* world = systems.world()) _entity = world->pack(entity);
}

void EntityFeedbackWidget::OnCompleted() {
    plat::ecs::World* world = _systems ? _systems->world() : nullptr;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    // A second signal, or one after Release, ends here without touching the world.
    if (!world || !_entity.unpack(*world, entity)) return;
    world->del_entity(entity);
}

void BoardPerkFeedbackWidget::reflect(plat::TypeBuilder<BoardPerkFeedbackWidget>& t) {
    t.method("OnCompleted", &EntityFeedbackWidget::OnCompleted);
}

void KeyFeedbackWidget::reflect(plat::TypeBuilder<KeyFeedbackWidget>& t) {
    t.method("OnCompleted", &EntityFeedbackWidget::OnCompleted);
}

}  // namespace zarn::tubeway2
