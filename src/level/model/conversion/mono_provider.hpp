#pragma once

#include <memory>

#include "level/model/conversion/i_convert_to_entity.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A scene component holding one authored value of the ECS component T, copied onto the entity
// at conversion; later changes of the provider do not reach the entity. Derived providers
// override Convert and call this one. Register a provider with its value type registered as a
// record; its "value" field then loads from content.
template <plat::ecs::Component T>
class MonoProvider : public plat::Component, public IConvertToEntity {
public:
    using ValueType = T;

    // Callers may change the value before a conversion.
    T& Value() { return value; }

    // An entity that has a T already gets the new value, its old one reset first.
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>&) override {
        plat::ecs::Pool<T>& pool = world.pool<T>();
        if (!pool.has(entity)) {
            pool.add(entity) = value;
            return;
        }
        // Removing and adding again would delete an entity whose only component this is.
        T& existing = pool.get(entity);
        if constexpr (plat::ecs::AutoResettable<T>) existing.AutoReset();
        existing = value;
    }

    template <class Self>
    static void reflect(plat::TypeBuilder<Self>& t) {
        t.field("value", &MonoProvider::value);
    }

    T value{};
};

}  // namespace zarn::tubeway2
