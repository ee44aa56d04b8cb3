/*
 * Turns a click on the label into an event that carries the link under the pointer. awake finds
 * the label on the same object, and without one clicks do nothing.
 */
#include "ui/widgets/ui_rich_text_link.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/render_module.hpp"

namespace zarn::tubeway2 {

void UIRichTextLink::awake() { _text = plat::Handle<plat::TextLabel>(get_component<plat::TextLabel>()); }

void UIRichTextLink::on_pointer_click(plat::PointerEventData& data) {
    const plat::TextLabel* text = _text.try_get();
    if (!text) return;
    const plat::RenderModule* render = engine() ? engine()->module<plat::RenderModule>() : nullptr;
    // The camera passed is null when there is no engine or no render module.
    const int index = text->link_at(data.position, render ? render->main_camera() : nullptr);
    if (index < 0) return;
    const plat::TextLink& link = text->links()[static_cast<std::size_t>(index)];
    // The strings are copied into the event's own Link.
    _onLinkClicked.invoke(Link{link.id, link.text});
}

void UIRichTextLink::reflect(plat::TypeBuilder<UIRichTextLink>& t) {
    t.field("onLinkClicked", &UIRichTextLink::_onLinkClicked);
}

}  // namespace zarn::tubeway2
