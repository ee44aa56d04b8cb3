/*
 * Creates actors and ends them, keeping their data container and the ActorContainer registry in
 * step.
 */
#include "level/legacy/actors/actor.hpp"

#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "platform/base/format.hpp"

namespace zarn::gamecore {

std::shared_ptr<Actor> Actor::Create(std::int32_t id) {
    auto actor = std::make_shared<Actor>(Key{}, id);
    actor->_data.Get<DataOwner>().Value = actor;
    ActorContainer::RegisterActor(id, actor);
    return actor;
}

void Actor::TearDown() {
    _data.TearDown();
    // Comes last: unregistering may release the last reference to this actor.
    ActorContainer::UnregisterActor(_id);
}

std::string Actor::ToString() const { return plat::format("Actor ({0})", _id); }

}  // namespace zarn::gamecore
