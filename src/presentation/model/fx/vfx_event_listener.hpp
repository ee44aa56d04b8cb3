#pragma once

#include "core/log/log.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// On an entity's scene object: where animation events send the entity's effects. Its play and
// stop entry points come with the effects.
class VfxEventListener : public plat::Component {
public:
    void Init(common::Log log, plat::ecs::PackedEntityWithWorld entity) {
        _log = std::move(log);
        _entity = entity;
    }
    const plat::ecs::PackedEntityWithWorld& Entity() const { return _entity; }

    static void reflect(plat::TypeBuilder<VfxEventListener>& t);

private:
    common::Log _log = common::Log::Null();
    plat::ecs::PackedEntityWithWorld _entity;
};

}  // namespace zarn::tubeway2
