/*
 * Finds the raycast-target graphics of a canvas under a screen point from a cached list, so that a
 * touch does not walk the whole canvas each time. raycast compares child pointers, change stamps
 * and the module's graphics version with those of the last build, then remakes everything or just
 * the changed parts. The canvas frame and rectangle must be set before a part is rebuilt, since
 * each walk starts from them. The test takes the canvas's own graphic first, then the children in
 * order, which gives the depths.
 */
#include "platform/ui/raycast.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_module.hpp"

namespace plat {

using canvas_walk::Frame;
using canvas_walk::screen_bounds;
using canvas_walk::walk;

// Fills entries and bounds in step: bounds[i] belongs to entries[i], and raycast relies on it.
void CanvasHitList::rebuild(Part& part) {
    part.entries.clear();
    part.bounds.clear();
    // Stored before the active check, so the empty part of an inactive child also counts as
    // current until its stamp changes.
    part.stamp = part.root->subtree_change_stamp();
    if (!part.root->owner().active_self()) return;
    auto visit = [&](SceneObject& object, const Frame& frame, const Rect& rect) {
        if (object.component_count() < 2) return;  // its transform only
        Graphic* g = object.get_component<Graphic>();
        if (!g || !g->raycast_target() || !g->is_active_and_enabled()) return;
        // An aligned frame is undone with its offset and scale alone, so the identity stands in
        // for the inverse.
        part.entries.push_back(Entry{g, &object, frame, frame.aligned ? Mat4(1.0f) : glm::inverse(frame.world), rect});
        part.bounds.push_back(screen_bounds(frame, rect));
    };
    walk(part.root->owner(), canvas_frame_, canvas_rect_, visit);
}

void CanvasHitList::rebuild_all(Canvas& canvas) {
    SceneObject& root = canvas.owner();
    const Transform& t = root.transform();
    const RectTransform* rect = as_rect_transform(t);
    const Rect outer = canvas_walk::parent_rect(t);
    canvas_frame_ = canvas_walk::child_frame(canvas_walk::parent_frame(t),
                                             rect ? rect->local_position_in(outer) : t.local_position(),
                                             t.local_rotation(), t.local_scale());
    // A canvas on a plain transform gets an empty rectangle and, below, no entry of its own.
    canvas_rect_ = rect ? rect->rect() : Rect{};

    own_.entries.clear();
    own_.bounds.clear();
    Graphic* g = root.component_count() > 1 ? root.get_component<Graphic>() : nullptr;
    if (rect && g && g->raycast_target() && g->is_active_and_enabled()) {
        own_.entries.push_back(Entry{g, &root, canvas_frame_,
                                     canvas_frame_.aligned ? Mat4(1.0f) : glm::inverse(canvas_frame_.world),
                                     canvas_rect_});
        own_.bounds.push_back(screen_bounds(canvas_frame_, canvas_rect_));
    }
    parts_.clear();
    for (std::size_t i = 0; i < t.child_count(); ++i) {
        Part& part = parts_.emplace_back();
        part.root = &t.child(i);
        rebuild(part);
    }
}

void CanvasHitList::raycast(Canvas& canvas, const Vec2& screen, std::vector<RaycastResult>& out) {
    SceneObject& root = canvas.owner();
    if (!root.active_in_hierarchy()) return;
    const Transform& t = root.transform();
    const Engine* engine = root.engine();
    const UiModule* module = engine ? engine->module<UiModule>() : nullptr;
    const std::uint64_t version = module ? module->graphics_version() : 0;
    bool same_children = parts_.size() == t.child_count();
    // Compared place by place, so reordered children count as a change too.
    for (std::size_t i = 0; same_children && i < parts_.size(); ++i) same_children = parts_[i].root == &t.child(i);
    if (!built_ || !same_children || t.world_change_stamp() != canvas_stamp_ || version != graphics_version_) {
        rebuild_all(canvas);
        built_ = true;
        canvas_stamp_ = t.world_change_stamp();
        graphics_version_ = version;
    } else {
        for (Part& part : parts_)
            if (part.root->subtree_change_stamp() != part.stamp) rebuild(part);
    }

    int depth = 0;
    auto test = [&](const Part& part) {
        for (std::size_t i = 0; i < part.entries.size(); ++i) {
            // Counted before any test, so the depth is the place in the whole list: if only the
            // third entry is hit, its depth is 3.
            ++depth;
            const Rect& b = part.bounds[i];
            if (screen.x < b.x || screen.y < b.y || screen.x > b.x_max() || screen.y > b.y_max()) continue;
            // Where the line of sight into the screen meets the graphic's plane.
            const Entry& e = part.entries[i];
            Vec2 local;
            if (e.frame.aligned) {
                // With offset 100 and scale 2, screen x 150 becomes local x 25.
                local = (screen - Vec2(e.frame.offset)) / Vec2(e.frame.scale);
            } else {
                const Vec4 o = e.to_local * Vec4(screen.x, screen.y, 0.0f, 1.0f);
                const Vec4 d = e.to_local * Vec4(0.0f, 0.0f, 1.0f, 0.0f);
                // The plane is seen edge on and has no single meeting point.
                if (std::fabs(d.z) < 1e-12f) continue;
                // Solves o.z + d.z * along = 0: o.z 6 and d.z -2 give 3.
                const float along = -o.z / d.z;
                local = Vec2(o.x + d.x * along, o.y + d.y * along);
            }
            if (e.rect.contains(local)) out.push_back(RaycastResult{e.graphic, e.object, &canvas, depth});
        }
    };
    test(own_);
    for (const Part& part : parts_) test(part);
}

}  // namespace plat
