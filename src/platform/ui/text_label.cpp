/*
 * Finds which of a label's authored link rectangles lies under a screen point, and registers the
 * fields of the label and its links by name for reflection.
 */
#include "platform/ui/text_label.hpp"

#include <optional>

#include "platform/assets/asset_ref.hpp"
#include "platform/base/rect.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

int TextLabel::link_at(const Vec2& screen, const Camera* camera) const {
    const RectTransform* rect = rect_transform();
    if (!rect) return -1;
    // Under an overlay canvas screen pixels are world units: no camera takes part.
    if (owner().get_component_in_parent<Canvas>(true)) camera = nullptr;
    const std::optional<Vec2> local = rect->screen_to_local(screen, camera);
    // A point that cannot be mapped into the label's space gives the same -1 as a miss.
    if (!local) return -1;
    for (std::size_t i = 0; i < links_.size(); ++i) {
        const TextLink& l = links_[i];
        // A link at (10, 5) of size (40, 20) covers x 10 to 50 and y 5 to 25; where links overlap,
        // the lower index wins.
        if (Rect{l.position.x, l.position.y, l.size.x, l.size.y}.contains(*local)) return static_cast<int>(i);
    }
    return -1;
}

void TextLink::reflect(TypeBuilder<TextLink>& t) {
    t.field("id", &TextLink::id)
        .field("text", &TextLink::text)
        .field("position", &TextLink::position)
        .field("size", &TextLink::size);
}

void TextLabel::reflect(TypeBuilder<TextLabel>& t) {
    t.field("text", &TextLabel::text_)
        .field("fontSize", &TextLabel::font_size_)
        .field("rightToLeft", &TextLabel::right_to_left_)
        .field("font", &TextLabel::font_)
        .field("links", &TextLabel::links_);
}

}  // namespace plat
