/*
 * Checks the whole converter list first and makes the entity only afterwards, so a bad entry
 * throws before the world has changed. The converters then run on that one entity, and a later one
 * can overwrite what an earlier one put there. LoadComponents fills the list by testing components
 * for the converter interface.
 */
#include "level/model/conversion/convert_to_entity.hpp"

#include <string>

#include "level/model/conversion/i_convert_to_entity.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

plat::ecs::Entity ConvertToEntity::Convert(plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) const {
    std::vector<IConvertToEntity*> converters;
    converters.reserve(ConvertToEntityComps.size());
    for (std::size_t i = 0; i < ConvertToEntityComps.size(); ++i) {
        plat::Component* component = ConvertToEntityComps[i].try_get();
        // Casting null gives null, so a missing entry and one of the wrong type both fail the test
        // below, and component tells them apart in the message.
        auto* converter = dynamic_cast<IConvertToEntity*>(component);
        if (!converter)
            throw plat::InvalidOperationException("ConvertToEntity on " + owner().name() + ": entry " +
                                                  std::to_string(i) +
                                                  (component ? " is not a converter" : " is missing"));
        converters.push_back(converter);
    }
    const plat::ecs::Entity entity = world.new_entity();
    for (IConvertToEntity* converter : converters) converter->Convert(entity, world, spawnPool);
    return entity;
}

void ConvertToEntity::LoadComponents(bool includeChildren) {
    // Starting from an empty list makes a repeated call replace the entries, not list them twice.
    ConvertToEntityComps.clear();
    const auto add = [this](plat::SceneObject& object) {
        for (plat::Component* c : object.components())
            if (dynamic_cast<IConvertToEntity*>(c)) ConvertToEntityComps.emplace_back(c);
    };
    if (includeChildren) owner().for_each_in_subtree(add, true);
    else add(owner());
}

void ConvertToEntity::reflect(plat::TypeBuilder<ConvertToEntity>& t) {
    t.field("ConvertToEntityComps", &ConvertToEntity::ConvertToEntityComps);
}

}  // namespace zarn::tubeway2
