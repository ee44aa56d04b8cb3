/*
 * Forwards attach, remove and lookup to BehaviourSetController, supplying this set and its
 * _updateFrame.
 */
#include "level/legacy/behaviours/base_behaviour_set.hpp"

#include "level/legacy/behaviours/behaviour_set_controller.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void BaseBehaviourSet::AttachToUpdateFrame(const std::shared_ptr<Actor>& actor) {
    BehaviourSetController::RegisterSet(this, actor, _updateFrame);
}

// Searches only the list of the current _updateFrame, so that field must keep its value between
// attaching and removing, or the entry is not found.
void BaseBehaviourSet::RemoveFromUpdateFrame(const std::shared_ptr<Actor>& actor, bool removeAll) {
    BehaviourSetController::UnregisterSet(this, actor, _updateFrame, removeAll);
}

bool BaseBehaviourSet::IsAttached(const std::shared_ptr<Actor>& actor) {
    return BehaviourSetController::IsAttached(this, actor, _updateFrame);
}

void BaseBehaviourSet::reflect(plat::TypeBuilder<BaseBehaviourSet>& t) {
    t.field("_updateFrame", &BaseBehaviourSet::_updateFrame).field("_priority", &BaseBehaviourSet::_priority);
}

}  // namespace zarn::gamecore
