/*
 * Keeps the class-wide map from id to actor, sharing ownership of each entry. Ending an actor
 * comes back here through UnregisterActor, which drops the entry and then tells
 * BehaviourSetController.
 */
#include "level/legacy/actors/actor_container.hpp"

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/behaviours/behaviour_set_controller.hpp"

namespace zarn::gamecore {

std::map<std::int32_t, std::shared_ptr<Actor>>& ActorContainer::Actors() {
    // Built on the first call, so it exists whenever a caller needs it.
    static std::map<std::int32_t, std::shared_ptr<Actor>> actors;
    return actors;
}

void ActorContainer::RegisterActor(std::int32_t id, std::shared_ptr<Actor> actor) {
    Actors().try_emplace(id, std::move(actor));
}

void ActorContainer::RegisterActor(const DataTag_Old& tag, std::shared_ptr<Actor> actor) {
    RegisterActor(tag.Id(), std::move(actor));
}

std::shared_ptr<Actor> ActorContainer::Get(std::int32_t id) {
    const auto found = Actors().find(id);
    return found == Actors().end() ? nullptr : found->second;
}

bool ActorContainer::Exists(std::int32_t id) { return Actors().contains(id); }

bool ActorContainer::Exists(const Actor& actor) { return Exists(actor.Id()); }

void ActorContainer::UnregisterActor(std::int32_t id) {
    const auto found = Actors().find(id);
    if (found == Actors().end()) return;
    // Kept alive until the scheduler has let go of it too.
    const std::shared_ptr<Actor> leaving = std::move(found->second);
    // The entry goes before the controller is called, so a lookup of this id made from there
    // already finds nothing.
    Actors().erase(found);
    BehaviourSetController::UnregisterActor(id);
}

void ActorContainer::TearDown() {
    // Each actor unregisters itself: the pass walks a snapshot.
    _actorsCopy.clear();
    for (const auto& [id, actor] : Actors()) _actorsCopy.push_back(actor);
    // The snapshot also keeps the actors alive while their own TearDown removes them from the map.
    for (const std::shared_ptr<Actor>& actor : _actorsCopy) actor->TearDown();
    _actorsCopy.clear();
}

}  // namespace zarn::gamecore
