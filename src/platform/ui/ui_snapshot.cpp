/*
 * Walks the object tree of each canvas and turns its images and labels into quads and texts whose
 * rectangles and text sizes are already in screen pixels. The walk hands an object's frame and
 * rectangle to one visitor, which tests the object's graphics and appends an entry for those that
 * draw. A single counter numbers both kinds, so they can be merged back into one draw order.
 */
#include "platform/ui/ui_snapshot.hpp"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/engine/frame_snapshot.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {

namespace {

// How much taller than in its own space a frame's rectangle is on the screen.
float vertical_scale(const canvas_walk::Frame& frame) {
    // The absolute value ignores mirroring. Otherwise the length of the local y axis in the world
    // matrix is the scale whatever the rotation: an axis of (-3, 4, 0) gives 5.
    return frame.aligned ? std::fabs(frame.scale.y) : glm::length(Vec3(frame.world[1]));
}

}  // namespace

void fill_ui_snapshot(const std::vector<Canvas*>& canvases, FrameSnapshot& snapshot, Engine& engine) {
    int order = 0;
    // The file of the text settings' default font, looked up once and only for a label without a
    // font of its own.
    const std::string* default_font = nullptr;
    auto font_file = [&](const TextLabel& label) -> const std::string& {
        if (label.font()) return label.font()->source_font_file;
        if (!default_font) {
            static const std::string none;
            const FontAsset* font = text_settings(engine).default_font_asset;
            // Points at the empty string when there is no default font, so that null still means
            // "not looked up yet".
            default_font = font ? &font->source_font_file : &none;
        }
        return *default_font;
    };
    std::vector<Component*> components;
    auto visit = [&](SceneObject& object, const canvas_walk::Frame& frame, const Rect& rect) {
        if (object.component_count() < 2) return;  // its transform only
        object.components(components);
        for (Component* c : components) {
            auto* graphic = dynamic_cast<Graphic*>(c);
            // Skips this component only: visit reports nothing back, so a fully transparent parent
            // does not hide its children.
            if (!graphic || !graphic->is_active_and_enabled() || graphic->color().a <= 0.0f) continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                SnapshotQuad& q = snapshot.quads.emplace_back();
                q.rect = canvas_walk::screen_bounds(frame, rect);
                q.color = image->color();
                if (image->sprite()) q.sprite = image->sprite()->name();
                q.order = order++;
            } else if (const auto* label = dynamic_cast<const TextLabel*>(graphic)) {
                // Checked before the entry is added and order advances, so skipped labels leave no
                // gap in the numbers.
                if (label->text().empty()) continue;
                SnapshotText& t = snapshot.texts.emplace_back();
                t.rect = canvas_walk::screen_bounds(frame, rect);
                t.text = label->text();
                // Size 36 under a scale of 0.5 becomes 18 pixels.
                t.size = label->font_size() * vertical_scale(frame);
                t.color = label->color();
                t.right_to_left = label->is_right_to_left();
                t.font = font_file(*label);
                t.order = order++;
            }
        }
    };
    for (Canvas* canvas : canvases) {
        SceneObject& root = canvas->owner();
        if (!root.active_in_hierarchy()) continue;
        const Transform& t = root.transform();
        canvas_walk::walk(root, canvas_walk::parent_frame(t), canvas_walk::parent_rect(t), visit);
    }
}

}  // namespace plat
