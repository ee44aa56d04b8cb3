#include "ui/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/ui/graphic.hpp"
#include "ui/framework/ui_safe_rect.hpp"
#include "ui/framework/ui_touchable.hpp"

namespace zarn::tubeway2::ui {

void register_types(plat::TypeRegistry& registry) {
    registry.component<UITouchable, plat::Graphic>("UITouchable");
    registry.component<UISafeRect>("UISafeRect");
}

}  // namespace zarn::tubeway2::ui
