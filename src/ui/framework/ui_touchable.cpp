/*
 * Forwards each pointer press to the touch event, which is registered under the name "onTouch".
 */
#include "ui/framework/ui_touchable.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UITouchable::on_pointer_down(plat::PointerEventData& /*data*/) { _onTouch.invoke(); }

void UITouchable::reflect(plat::TypeBuilder<UITouchable>& t) { t.field("onTouch", &UITouchable::_onTouch); }

}  // namespace zarn::tubeway2
