/*
 * Sets a label's colour from a list by index and remembers the last index accepted.
 */
#include "ui/widgets/ui_rich_text_change_color.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UIRichTextChangeColor::ChangeColor(std::int32_t index) {
    // The sign is tested first, since a negative index would turn into a huge one in the unsigned
    // comparison.
    if (index < 0 || static_cast<std::size_t>(index) >= _colors.size()) return;
    _currentIndex = index;
    if (plat::TextLabel* text = _text.try_get()) text->set_color(_colors[static_cast<std::size_t>(index)]);
}

void UIRichTextChangeColor::reflect(plat::TypeBuilder<UIRichTextChangeColor>& t) {
    t.field("_text", &UIRichTextChangeColor::_text)
        .field("_colors", &UIRichTextChangeColor::_colors)
        .method("ChangeColor", &UIRichTextChangeColor::ChangeColor);
}

}  // namespace zarn::tubeway2
