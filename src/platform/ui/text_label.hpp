#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/ui/graphic.hpp"

namespace plat {

class Camera;
class FontAsset;

// A link inside a label's text: its id, its text and where it is drawn, a rectangle in the
// label's local space (lower left corner and size). Headless there is no text layout, so the
// rectangles are authored.
struct TextLink {
    std::string id;
    std::string text;
    Vec2 position{0.0f};
    Vec2 size{0.0f};

    static void reflect(TypeBuilder<TextLink>& t);
};

// A rich-text label: its text is stored as given.
class TextLabel final : public Graphic {
public:
    const std::string& text() const noexcept { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    float font_size() const noexcept { return font_size_; }
    void set_font_size(float size) noexcept { font_size_ = size; }
    // The text runs right to left.
    bool is_right_to_left() const noexcept { return right_to_left_; }
    void set_right_to_left(bool on) noexcept { right_to_left_ = on; }
    // The font the text is drawn with; none: the text settings' default font.
    const std::shared_ptr<FontAsset>& font() const noexcept { return font_; }
    void set_font(std::shared_ptr<FontAsset> font) noexcept { font_ = std::move(font); }

    const std::vector<TextLink>& links() const noexcept { return links_; }
    void set_links(std::vector<TextLink> links) { links_ = std::move(links); }
    // The index of the first link whose rectangle holds the screen point, or -1. The camera is
    // the one the point is seen through; under an overlay canvas none is.
    int link_at(const Vec2& screen, const Camera* camera = nullptr) const;

    static void reflect(TypeBuilder<TextLabel>& t);

private:
    std::string text_;
    float font_size_ = 36.0f;
    bool right_to_left_ = false;
    std::shared_ptr<FontAsset> font_;
    std::vector<TextLink> links_;
};

}  // namespace plat
