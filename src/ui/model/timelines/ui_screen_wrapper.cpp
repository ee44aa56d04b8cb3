/*
 * Describes the timeline signal's screen tag and open-or-close flag to the type registry.
 */
#include "ui/model/timelines/ui_screen_wrapper.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UIScreenWrapper::reflect(plat::TypeBuilder<UIScreenWrapper>& t) {
    t.field("ScreenTag", &UIScreenWrapper::ScreenTag).field("Activate", &UIScreenWrapper::Activate);
}

}  // namespace zarn::tubeway2
