/*
 * Makes the UI types known to a type registry under fixed names, in a single call that also
 * registers the text types.
 */
#include "platform/ui/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/text/text_settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/standalone_input_module.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace plat {

// Text types come first. A base passed as the second argument, such as Graphic or Selectable, is
// registered ahead of the types that name it, and the records TextLink and LayoutPadding stand
// before TextLabel and VerticalLayoutGroup. Keep that order when adding a type: a new control goes
// below Selectable, a new graphic below Graphic.
void register_ui_types(TypeRegistry& registry) {
    register_text_types(registry);
    registry.component<RectTransform, Transform>("RectTransform");
    registry.component<Canvas>("Canvas");
    registry.component<CanvasScaler>("CanvasScaler");
    registry.component<GraphicRaycaster>("GraphicRaycaster");
    registry.component<Graphic>("Graphic");
    registry.component<Image, Graphic>("Image");
    registry.record<TextLink>("TextLink");
    registry.component<TextLabel, Graphic>("TextLabel");
    registry.component<Selectable>("Selectable");
    registry.component<Button, Selectable>("Button");
    registry.component<Toggle, Selectable>("Toggle");
    registry.component<Slider, Selectable>("Slider");
    registry.record<LayoutPadding>("LayoutPadding");
    registry.component<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.component<ScrollRect>("ScrollRect");
    registry.component<EventSystem>("EventSystem");
    registry.component<StandaloneInputModule>("StandaloneInputModule");
}

}  // namespace plat
