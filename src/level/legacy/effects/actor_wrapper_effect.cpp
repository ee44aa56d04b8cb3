/*
 * Redirects a group of effects to another actor's container, looking the actor up by tag id on
 * each Apply.
 */
#include "level/legacy/effects/actor_wrapper_effect.hpp"

#include <memory>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void ActorWrapperEffect::Apply(DataContainer& /*data*/, float deltaTime) const {
    const std::shared_ptr<Actor> actor = ActorContainer::Get(_actorTag.Id());
    if (!actor) {
        plat::ConsoleSink::instance().write(plat::LogSeverity::Warning, "ActorWrapperEffect",
                                            "Trying to use actor that does not exist!");
        return;
    }
    // Effects run in list order on one container, so a later one sees what earlier ones wrote. The
    // shared pointer above keeps the actor alive until the loop ends, even if an effect
    // unregisters it.
    for (const plat::Handle<Effect>& effect : _effects) effect->Apply(actor->Data(), deltaTime);
}

void ActorWrapperEffect::reflect(plat::TypeBuilder<ActorWrapperEffect>& t) {
    t.field("_actorTag", &ActorWrapperEffect::_actorTag).field("_effects", &ActorWrapperEffect::_effects);
}

}  // namespace zarn::gamecore
