/*
 * Registers the swipe threshold and the five grace periods with the type builder.
 */
#include "player/model/configs/input_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void InputConfig::reflect(plat::TypeBuilder<InputConfig>& t) {
    // Each gesture has its own entry, so one grace period can be tuned without touching the
    // others.
    t.field("SwipeThreshold", &InputConfig::SwipeThreshold)
        .field("GracePeriodUp", &InputConfig::GracePeriodUp)
        .field("GracePeriodDown", &InputConfig::GracePeriodDown)
        .field("GracePeriodLeft", &InputConfig::GracePeriodLeft)
        .field("GracePeriodRight", &InputConfig::GracePeriodRight)
        .field("GracePeriodTap", &InputConfig::GracePeriodTap);
}

}  // namespace zarn::tubeway2
