#pragma once

#include "core/log/log.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"

namespace plat {
class Object;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// On an entity's scene object: where animation events and state behaviours send the entity's
// effects. Calls for an entity that no longer lives are ignored.
class VfxEventListener : public plat::Component {
public:
    void Init(common::Log log, plat::ecs::PackedEntityWithWorld entity) {
        _log = std::move(log);
        _entity = entity;
    }
    const plat::ecs::PackedEntityWithWorld& Entity() const { return _entity; }

    // Push a play or a stop of the effect object into the entity's effect buffer. An argument
    // that is not an effect object is dropped with an error.
    void VfxPlayEvent(plat::Object* eventObject);
    void VfxStopEvent(plat::Object* eventObject);

    static void reflect(plat::TypeBuilder<VfxEventListener>& t);

private:
    void Push(plat::Object* eventObject, bool play, const char* call);

    common::Log _log = common::Log::Null();
    plat::ecs::PackedEntityWithWorld _entity;
};

}  // namespace zarn::tubeway2
