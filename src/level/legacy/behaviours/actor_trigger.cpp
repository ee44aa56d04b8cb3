/*
 * Finds the actor behind a touching collider and runs the inherited conditions and effects on its
 * data.
 */
#include "level/legacy/behaviours/actor_trigger.hpp"

#include <memory>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/behaviours/character_controller_collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::gamecore {

void ActorTrigger::RunFor(plat::Collider& other) {
    const auto* collider = other.owner().get_component<CharacterControllerCollider>();
    if (!collider) return;
    // The local copy keeps the actor alive until Process returns.
    const std::shared_ptr<Actor> actor = collider->Actor;
    if (!actor) return;
    const plat::Engine* engine = this->engine();
    // A fixed step of 0.02 at time scale 0.5 gives 0.01; without an engine it is 0.
    const float deltaTime = engine ? engine->time().fixed_delta * engine->time().time_scale : 0.0f;
    Process(actor->Data(), deltaTime);
}

}  // namespace zarn::gamecore
