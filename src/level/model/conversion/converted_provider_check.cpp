/*
 * Climbs from the provider's object towards the root and stops without a problem at the first
 * ConvertToEntity that lists this very component. An instance that is not a component is passed
 * over.
 */
#include "level/model/conversion/converted_provider_check.hpp"

#include <algorithm>

#include "level/model/conversion/convert_to_entity.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

void CheckProviderIsConverted(const plat::Object& instance, std::vector<std::string>& problems,
                              std::vector<std::string>&) {
    const auto* provider = dynamic_cast<const plat::Component*>(&instance);
    if (!provider) return;
    // Searching upwards is enough because a conversion covers its own object and its descendants:
    // a list on the parent counts, while one on a sibling is not looked at.
    for (const plat::SceneObject* object = &provider->owner(); object; object = object->parent())
        for (const ConvertToEntity* convert : object->get_components<ConvertToEntity>())
            if (std::any_of(convert->ConvertToEntityComps.begin(), convert->ConvertToEntityComps.end(),
                            [&](const plat::Handle<plat::Component>& listed) { return listed.try_get() == provider; }))
                return;
    problems.push_back("No ConvertToEntity on \"" + provider->owner().name() +
                       "\" or above lists this provider: the object never becomes an entity");
}

}  // namespace zarn::tubeway2
