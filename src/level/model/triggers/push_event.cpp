/*
 * Collects the sibling components that also implement IPushEvent, found by a cross-cast because
 * the interface is not a plat::Component.
 */
#include "level/model/triggers/push_event.hpp"

#include "level/model/triggers/i_push_event.hpp"

namespace zarn::tubeway2 {

void PushEvent::Configure(SharedData&) {
    PushEventComps.clear();
    for (plat::Component* component : owner().components())
        if (dynamic_cast<const IPushEvent*>(component)) PushEventComps.emplace_back(component);
}

}  // namespace zarn::tubeway2
