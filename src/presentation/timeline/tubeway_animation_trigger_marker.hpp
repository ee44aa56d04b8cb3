#pragma once

#include <string>

#include "platform/timeline/marker.hpp"

namespace zarn::tubeway2 {

// Sets the trigger TriggerName on the animator of the receiver it reaches.
class TubewayAnimationTriggerMarker final : public plat::Marker {
public:
    std::string TriggerName;

    std::string notification_id() const override { return TriggerName; }
    int notification_flags() const override { return plat::TriggerInEditMode | plat::TriggerOnce; }

    static void reflect(plat::TypeBuilder<TubewayAnimationTriggerMarker>& t);
};

}  // namespace zarn::tubeway2
