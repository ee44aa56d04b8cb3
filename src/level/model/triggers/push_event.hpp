#pragma once

#include <vector>

#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

struct SharedData;

// The components of its object that are push events, listed at each spawn of the entity
// content it belongs to.
class PushEvent final : public plat::Component {
public:
    // Rebuilds the list, so pooled content spawned again does not pile up entries.
    void Configure(SharedData& sharedData);

    std::vector<plat::Handle<plat::Component>> PushEventComps;
};

}  // namespace zarn::tubeway2
