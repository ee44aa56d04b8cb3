// What the UI adds to the frame snapshot a back-end draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/frame_snapshot.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"
#include "platform/ui/text_label.hpp"
#include "ui_scene.hpp"

namespace plat::testing {
namespace {

// Keeps a copy of the latest snapshot, so a test can inspect it after frame() has returned. Each
// new frame overwrites it.
struct Recording : IRenderBackend {
    FrameSnapshot last;
    void present(const FrameSnapshot& s) override { last = s; }
};

// Takes pointer hits and draws nothing, as a touch area does.
class TouchArea final : public Graphic {};

// The reference is taken before the pointer is moved away. The engine then owns the backend, so
// the result may be used as long as the engine keeps it.
Recording& record(Engine& engine) {
    auto backend = std::make_unique<Recording>();
    Recording& b = *backend;
    engine.set_render_backend(std::move(backend));
    return b;
}

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->set_name(name);
    return s;
}

// The sprites of the quads and the texts, merged by draw order.
std::vector<std::string> drawn(const FrameSnapshot& s) {
    // Quads and texts arrive in separate lists, so their shared order numbers are what puts them
    // back into one sequence.
    std::vector<std::pair<int, std::string>> all;
    for (const SnapshotQuad& q : s.quads) all.emplace_back(q.order, q.sprite);
    for (const SnapshotText& t : s.texts) all.emplace_back(t.order, t.text);
    std::sort(all.begin(), all.end());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Pairs with equal order sort by name, which could hide a clash behind a plausible list.
        // The marker makes such a list differ from the expected one: orders 3 and 3 give "a",
        // "<same order>", "b".
        if (i > 0 && all[i].first == all[i - 1].first) out.push_back("<same order>");
        out.push_back(all[i].second);
    }
    return out;
}

// Siblings are created in the wrong order and then moved, so creation order cannot pass for draw
// order. The title is a text between two quads, which checks that both kinds share one numbering.
TEST(UiSnapshot, QuadsAndTextsComeInLayerThenSiblingOrderAcrossCanvases) {
    UiScene ui;
    Recording& backend = record(ui.engine());
    // Layers stacked as the game stacks them by weight: by their sibling order under the canvas.
    RectTransform& popups = ui.stretched("Popups", ui.root());
    RectTransform& screens = ui.stretched("Screens", ui.root());
    ui.image("Dialog", popups, Vec2(0), Vec2(500)).set_sprite(sprite("dialog"));
    RectTransform& panel = ui.rect("Panel", screens, Vec2(0), Vec2(800));
    panel.owner().add_component<Image>().set_sprite(sprite("panel"));
    ui.rect("Title", panel, Vec2(0, 300), Vec2(600, 100)).owner().add_component<TextLabel>().set_text("Title");
    ui.image("Icon", panel, Vec2(0), Vec2(100)).set_sprite(sprite("icon"));
    ui.image("Backdrop", screens, Vec2(0), Vec2(1000)).set_sprite(sprite("backdrop"));
    screens.set_sibling_index(0);                    // the lighter layer goes below
    // Panel was created before Backdrop. Moving it to index 1 puts it above, and its children
    // Title and Icon move with it.
    panel.owner().transform().set_sibling_index(1);  // Backdrop, then Panel in its layer

    SceneObject& top = ui.engine().create_object("Toasts", nullptr, RectTransform::factory());
    Canvas& toasts = top.add_component<Canvas>();
    toasts.set_sort_order(10);
    ui.image("Toast", top.transform(), Vec2(0), Vec2(50)).set_sprite(sprite("toast"));
    // Above the default but below the toasts' 10, so the toast comes last now and first once its
    // order drops to 0.
    ui.canvas->set_sort_order(1);

    ui.harness.frame();
    EXPECT_EQ(drawn(backend.last), (std::vector<std::string>{"backdrop", "panel", "Title", "icon", "dialog", "toast"}));

    toasts.set_sort_order(0);
    ui.harness.frame();
    EXPECT_EQ(drawn(backend.last).front(), "toast") << "a canvas of lower sort order is drawn first";
}

// Apart from "Shown", each object is left out for a reason of its own: an inactive parent, a
// disabled component, a graphic that draws nothing, zero alpha, a label without text, and a parent
// flattened to zero height.
TEST(UiSnapshot, WhatDrawsNothingIsLeftOut) {
    UiScene ui;
    Recording& backend = record(ui.engine());
    ui.image("Shown", ui.root(), Vec2(0), Vec2(100)).set_sprite(sprite("shown"));
    RectTransform& hidden = ui.rect("Hidden", ui.root(), Vec2(0), Vec2(100));
    ui.image("UnderHidden", hidden, Vec2(0), Vec2(50)).set_sprite(sprite("under hidden"));
    hidden.owner().set_active(false);
    ui.image("Disabled", ui.root(), Vec2(0), Vec2(100)).set_enabled(false);
    ui.rect("Touch", ui.root(), Vec2(0), Vec2(400)).owner().add_component<TouchArea>();
    ui.image("Clear", ui.root(), Vec2(0), Vec2(100)).set_color(Color{1, 1, 1, 0});
    ui.rect("Empty", ui.root(), Vec2(0), Vec2(100)).owner().add_component<TextLabel>();
    RectTransform& flat = ui.rect("Flat", ui.root(), Vec2(0), Vec2(100));
    // The zero is on the parent, so the child's own size of 10 is lost through the scale it
    // inherits.
    flat.set_local_scale(Vec3(1, 0, 1));
    ui.image("UnderFlat", flat, Vec2(0), Vec2(10)).set_sprite(sprite("under flat"));

    ui.harness.frame();
    EXPECT_EQ(drawn(backend.last), (std::vector<std::string>{"shown"}));

    // The image itself was never changed, so its return shows that the parent's flag alone had
    // kept it out.
    hidden.owner().set_active(true);
    ui.harness.frame();
    EXPECT_EQ(drawn(backend.last), (std::vector<std::string>{"shown", "under hidden"}));
}

// The canvas is laid out for 1440 x 3200 but shown on half of that, so positions, sizes and font
// sizes must come out halved, while the text and its direction flag must come out untouched.
TEST(UiSnapshot, ATextPassesThroughAsGivenOnTheScreensPixels) {
    UiScene ui(720, 1600);  // canvas units are two pixels
    Recording& backend = record(ui.engine());
    auto arabic = std::make_shared<FontAsset>();
    arabic->source_font_file = "NotoSansArabic-Regular.ttf";
    FontAsset sans;
    sans.source_font_file = "DejaVuSans.ttf";
    // The settings are given the address of a local, so the font has to live until the frame below
    // has been drawn.
    text_settings(ui.engine()).default_font_asset = &sans;

    TextLabel& greeting =
        ui.rect("Greeting", ui.root(), Vec2(100, 200), Vec2(300, 80)).owner().add_component<TextLabel>();
    const std::string shaped = "\xEF\xBB\xB5\xEF\xBA\x8E\xEF\xBA\xA3\xEF\xBA\xAE\xEF\xBB\xA3";  // already shaped
    greeting.set_text(shaped);
    greeting.set_right_to_left(true);
    greeting.set_font_size(40);
    greeting.set_color(Color{0.2f, 0.4f, 0.6f, 1});
    greeting.set_font(arabic);
    ui.rect("Plain", ui.root(), Vec2(0), Vec2(100)).owner().add_component<TextLabel>().set_text("plain");

    ui.harness.frame();
    ASSERT_EQ(backend.last.texts.size(), 2u);
    const SnapshotText& t = backend.last.texts[0];
    EXPECT_EQ(t.text, shaped);
    EXPECT_TRUE(t.right_to_left);
    // In canvas units the centre is (720 + 100, 1600 + 200) = (820, 1800) and the lower corner
    // (820 - 150, 1800 - 40) = (670, 1760). Halved, this gives 335 and 880, with a size of 150 x
    // 40.
    EXPECT_EQ(t.rect, (Rect{335, 880, 150, 40}));
    // The font size of 40 is in canvas units too, so it is halved like the rectangle.
    EXPECT_FLOAT_EQ(t.size, 20.0f);
    EXPECT_EQ(t.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(t.font, "NotoSansArabic-Regular.ttf");
    EXPECT_FALSE(backend.last.texts[1].right_to_left);
    EXPECT_EQ(backend.last.texts[1].font, "DejaVuSans.ttf") << "no font of its own: the default font";
}

}  // namespace
}  // namespace plat::testing
