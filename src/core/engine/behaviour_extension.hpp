#pragma once

#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2::BehaviourExtension {

// The first T on the component's object or its ancestors, looking only at active objects.
template <class T>
bool TryGetComponentInParent(const plat::Component& component, T*& found) {
    found = component.owner().get_component_in_parent<T>(false);
    return found != nullptr;
}

}  // namespace zarn::tubeway2::BehaviourExtension
