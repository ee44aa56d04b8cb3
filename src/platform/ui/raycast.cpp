#include "platform/ui/raycast.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_module.hpp"

namespace plat {

namespace {

using Frame = CanvasHitList::Frame;

bool is_identity(const Quat& q) { return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f; }

Mat4 matrix_of(const Frame& f) {
    if (!f.aligned) return f.world;
    Mat4 m(1.0f);
    m[0][0] = f.scale.x;
    m[1][1] = f.scale.y;
    m[2][2] = f.scale.z;
    m[3] = Vec4(f.offset, 1.0f);
    return m;
}

Frame child_frame(const Frame& parent, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Frame f;
    if (parent.aligned && is_identity(rotation)) {
        f.offset = parent.offset + parent.scale * position;
        f.scale = parent.scale * scale;
        return f;
    }
    f.aligned = false;
    f.world = matrix_of(parent) * trs(position, rotation, scale);
    return f;
}

Rect screen_bounds(const Frame& f, const Rect& r) {
    if (f.aligned) {
        const float x0 = f.offset.x + f.scale.x * r.x_min(), x1 = f.offset.x + f.scale.x * r.x_max();
        const float y0 = f.offset.y + f.scale.y * r.y_min(), y1 = f.offset.y + f.scale.y * r.y_max();
        return Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    }
    const Vec3 corners[] = {transform_point(f.world, Vec3(r.x_min(), r.y_min(), 0.0f)),
                            transform_point(f.world, Vec3(r.x_min(), r.y_max(), 0.0f)),
                            transform_point(f.world, Vec3(r.x_max(), r.y_max(), 0.0f)),
                            transform_point(f.world, Vec3(r.x_max(), r.y_min(), 0.0f))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Depth-first pre-order over active objects, carrying each object's place in the world and its
// parent's rectangle (empty for a parent that is not a rectangle).
template <class Visit>
void walk(SceneObject& object, const Frame& parent, const Rect& parent_rect, Visit& visit) {
    const Transform& t = object.transform();
    const RectTransform* rect = as_rect_transform(t);
    const Vec3& s = t.local_scale();
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return;  // flattened: nothing below can be hit
    const Vec3 position = rect ? rect->local_position_in(parent_rect) : t.local_position();
    const Frame frame = child_frame(parent, position, t.local_rotation(), s);
    Rect own{};
    if (rect) {
        const Vec2 size = rect->size_in(Vec2(parent_rect.width, parent_rect.height));
        own = Rect{-rect->pivot().x * size.x, -rect->pivot().y * size.y, size.x, size.y};
        visit(object, frame, own);
    }
    const std::size_t n = t.child_count();
    for (std::size_t i = 0; i < n; ++i) {
        SceneObject& child = t.child(i).owner();
        if (child.active_self()) walk(child, frame, own, visit);
    }
}

}  // namespace

void CanvasHitList::rebuild(Part& part) {
    part.entries.clear();
    part.bounds.clear();
    part.stamp = part.root->subtree_change_stamp();
    if (!part.root->owner().active_self()) return;
    auto visit = [&](SceneObject& object, const Frame& frame, const Rect& rect) {
        if (object.component_count() < 2) return;  // its transform only
        Graphic* g = object.get_component<Graphic>();
        if (!g || !g->raycast_target() || !g->is_active_and_enabled()) return;
        part.entries.push_back(Entry{g, &object, frame, frame.aligned ? Mat4(1.0f) : glm::inverse(frame.world), rect});
        part.bounds.push_back(screen_bounds(frame, rect));
    };
    walk(part.root->owner(), canvas_frame_, canvas_rect_, visit);
}

void CanvasHitList::rebuild_all(Canvas& canvas) {
    SceneObject& root = canvas.owner();
    const Transform& t = root.transform();
    const Transform* parent = t.parent();
    const RectTransform* parent_rect = parent ? as_rect_transform(*parent) : nullptr;
    Frame parent_frame;
    if (parent && is_identity(parent->rotation())) {
        parent_frame.offset = parent->position();
        parent_frame.scale = parent->lossy_scale();
    } else if (parent) {
        parent_frame.aligned = false;
        parent_frame.world = parent->local_to_world();
    }
    const RectTransform* rect = as_rect_transform(t);
    const Rect outer = parent_rect ? parent_rect->rect() : Rect{};
    canvas_frame_ = child_frame(parent_frame, rect ? rect->local_position_in(outer) : t.local_position(),
                                t.local_rotation(), t.local_scale());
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
            ++depth;
            const Rect& b = part.bounds[i];
            if (screen.x < b.x || screen.y < b.y || screen.x > b.x_max() || screen.y > b.y_max()) continue;
            // Where the line of sight into the screen meets the graphic's plane.
            const Entry& e = part.entries[i];
            Vec2 local;
            if (e.frame.aligned) {
                local = (screen - Vec2(e.frame.offset)) / Vec2(e.frame.scale);
            } else {
                const Vec4 o = e.to_local * Vec4(screen.x, screen.y, 0.0f, 1.0f);
                const Vec4 d = e.to_local * Vec4(0.0f, 0.0f, 1.0f, 0.0f);
                if (std::fabs(d.z) < 1e-12f) continue;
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
