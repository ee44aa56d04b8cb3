/*
 * Carries the end of a timeline back into the ECS: InjectData stores the world and a packed
 * entity, and OnCompleted, registered by name, later sets a flag on that entity's trigger
 * component.
 */
#include "ui/screens/run/trigger_feedback_widget.hpp"

#include "pickups/model/score/trigger_feedback_component.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void TriggerFeedbackWidget::InjectData(plat::ecs::World& world, SharedData&, plat::ecs::Entity entity) {
    _world = &world;
    _entity = world.pack(entity);
}

void TriggerFeedbackWidget::OnCompleted() {
    if (!_world) return;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    if (!_entity.unpack(*_world, entity)) return;
    // A live entity may have no trigger component; the call then does nothing.
    if (TriggerFeedbackComponent* trigger = _world->pool<TriggerFeedbackComponent>().try_get(entity))
        trigger->IsCompleted = true;
}

void TriggerFeedbackWidget::reflect(plat::TypeBuilder<TriggerFeedbackWidget>& t) {
    t.method("OnCompleted", &TriggerFeedbackWidget::OnCompleted);
}

}  // namespace zarn::tubeway2
