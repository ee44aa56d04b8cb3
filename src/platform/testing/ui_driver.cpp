/*
 * Drives the UI by object path through simulated input and reads back what it shows. Actions on a
 * path find the object, check by raycast that the chosen screen point reaches it, then hand a tap
 * or a swipe to input_; tapping bare coordinates skips the check. Reads of text, active screens
 * and the JSON dump go straight to the components. Paths are looked up afresh on each call, so no
 * object pointer is kept between calls. Requests that cannot be carried out throw
 * InvalidOperationException with the reason.
 */
#include "platform/testing/ui_driver.hpp"

#include <algorithm>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sys/json_writer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_module.hpp"

namespace plat::testing {

namespace {

const RectTransform* rect_of(const SceneObject& o) { return as_rect_transform(o.transform()); }

bool is_canvas(const SceneObject& o) { return o.get_component<Canvas>() != nullptr; }

// From below the canvas: layer/screen/.../object.
std::string path_of(const SceneObject& o) {
    std::vector<std::string_view> names;
    // Names are gathered from the object upwards and joined in reverse. Play in Main in Screens
    // under the canvas gives "Screens/Main/Play"; the canvas itself gives an empty string.
    for (const SceneObject* at = &o; at && !is_canvas(*at); at = at->parent()) names.push_back(at->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

// An object counts as within itself.
bool is_within(const SceneObject& o, const SceneObject& ancestor) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

Rect screen_rect(const RectTransform& rect) {
    // A rotated or mirrored rectangle has its corners in a different order, so the extremes of the
    // four give the box that encloses it.
    const auto corners = rect.world_corners();
    const float x0 = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float x1 = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float y0 = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float y1 = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void write_object(sys::JsonWriter& out, const SceneObject& o) {
    out.begin_object().key("name").value(o.name());
    if (const RectTransform* rect = rect_of(o)) {
        const Rect r = screen_rect(*rect);
        out.key("rect").begin_array().value(r.x).value(r.y).value(r.width).value(r.height).end_array();
    }
    if (const auto* label = o.get_component<TextLabel>()) out.key("text").value(label->text());
    if (const auto* selectable = o.get_component<Selectable>())
        out.key("interactable").value(selectable->interactable());
    if (const auto* toggle = o.get_component<Toggle>()) out.key("isOn").value(toggle->is_on());
    if (const auto* slider = o.get_component<Slider>()) out.key("value").value(slider->value());
    // The array is opened at the first active child, so an object without one gets no "children"
    // key, and end_array() is called just when an array was begun.
    bool any = false;
    for (const Transform* child : o.transform().children()) {
        if (!child->owner().active_self()) continue;
        if (!any) out.key("children").begin_array();
        any = true;
        write_object(out, child->owner());
    }
    if (any) out.end_array();
    out.end_object();
}

}  // namespace

UiDriver::UiDriver(Engine& engine) : engine_(engine), input_(engine) {}

SceneObject* UiDriver::find(std::string_view path) const {
    // When a hidden and a shown object share a path, the shown one wins. The inactive one is still
    // returned as a fallback, which lets why_not_pressable() say that it is inactive instead of
    // missing.
    if (SceneObject* active = find_in(path, true)) return active;
    return find_in(path, false);
}

// Depth first, parents before children, ending at the first active match, since scripts ask
// every frame while they wait. Nothing below an inactive object is active, so the walk for an
// active match skips inactive subtrees (most of the UI: the screens not shown); otherwise the
// first match found at all.
SceneObject* UiDriver::find_in(std::string_view path, bool active_only) const {
    const std::size_t slash = path.find('/');
    // "Play/Label" splits into "Play", looked for at any depth, and "Label", resolved from there
    // by Transform::find. Without a slash the whole path is the first name. An empty path or a
    // leading slash finds nothing.
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (first.empty()) return nullptr;
    SceneObject* found = nullptr;
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
    const auto walk = [&](const auto& self, SceneObject& o) -> void {
        if (active_only && !o.active_in_hierarchy()) return;
        if (o.name() == first) {
            SceneObject* match = &o;
            // If the rest of the path is not below this object, the walk goes on into its children
            // and then to other objects of the same name.
            if (!rest.empty()) {
                Transform* t = o.transform().find(rest);
                match = t ? &t->owner() : nullptr;
            }
            // The rest of the path may lead from an active object to an inactive one, so the match
            // itself is checked again.
            if (match && (!active_only || match->active_in_hierarchy())) {
                found = match;
                return;
            }
        }
        const Transform& t = o.transform();
        for (std::size_t i = 0; i < t.child_count() && !found; ++i) self(self, t.child(i).owner());
    };
    UiModule::of(engine_).visit_canvases([&](Canvas& canvas) {
        walk(walk, canvas.owner());
        // Goes on to the next canvas while nothing has been found.
        return found == nullptr;
    });
    return found;
}

SceneObject& UiDriver::require(std::string_view path) const {
    SceneObject* o = find(path);
    if (!o) throw InvalidOperationException(format("No UI object at '{0}'.", path));
    return *o;
}

Vec2 UiDriver::centre_of(std::string_view path) const {
    const SceneObject& o = require(path);
    const RectTransform* rect = rect_of(o);
    if (!rect) throw InvalidOperationException(format("'{0}' has no rectangle.", path));
    // The rectangle's centre is in local coordinates; transform_point applies the position and
    // scale of the object and its parents. Its x and y serve directly as the screen point.
    const Vec3 centre = rect->transform_point(Vec3(rect->rect().center(), 0.0f));
    return Vec2(centre.x, centre.y);
}

std::string UiDriver::why_not_pressable(std::string_view path) const {
    const SceneObject* o = find(path);
    // centre_of() throws for a missing object or one without a rectangle, so it is called only
    // after those checks. In the other cases the point passed below is a placeholder, and the
    // reason is returned before it is used.
    if (o && o->active_in_hierarchy() && rect_of(*o)) return why_not_pressable_at(path, centre_of(path));
    return why_not_pressable_at(path, Vec2());
}

// The point matters only once the control is found, active and has a rectangle.
std::string UiDriver::why_not_pressable_at(std::string_view path, const Vec2& point) const {
    const SceneObject* o = find(path);
    if (!o) return format("No UI object at '{0}'.", path);
    if (!o->active_in_hierarchy()) {
        const SceneObject* off = o;
        // The walk goes up to the root and keeps the last inactive object it meets, which is the
        // outermost. With Main and Play both inactive in "Screens/Main/Play", the message names
        // "Screens/Main", since activating Play alone would not show it.
        for (const SceneObject* at = o; at; at = at->parent())
            if (!at->active_self()) off = at;
        return off == o ? format("'{0}' is not active.", path)
                        : format("'{0}' is not active: '{1}' is inactive.", path, path_of(*off));
    }
    // Objects without a Selectable skip these two checks and are judged by the raycast alone.
    if (const auto* selectable = o->get_component<Selectable>()) {
        if (!selectable->interactable()) return format("'{0}' is not interactable.", path);
        if (!selectable->is_active_and_enabled()) return format("'{0}' is disabled.", path);
    }
    if (!rect_of(*o)) return format("'{0}' has no rectangle.", path);
    const EventSystem* events = EventSystem::current();
    if (!events) return format("'{0}' cannot be pressed: there is no event system.", path);
    const std::vector<RaycastResult> hits = events->raycast_all(point);
    if (hits.empty()) {
        // The caller may have passed another point than the centre, as set_slider() does, and the
        // message says which it was.
        const bool atCentre = point == centre_of(path);
        return format("'{0}' takes no hit at {1} ({2}, {3}).", path, atCentre ? "its centre" : "the point", point.x,
                      point.y);
    }
    // The front hit is the one that counts. A hit on a child, such as the label of a button,
    // counts as a hit on the control; a hit on a parent or a sibling means it is covered.
    if (!is_within(*hits.front().object, *o))
        return format("'{0}' is covered by '{1}'.", path, path_of(*hits.front().object));
    // An empty string means that the control can be pressed.
    return {};
}

void UiDriver::require_pressable(std::string_view path) const {
    const std::string why = why_not_pressable(path);
    if (!why.empty()) throw InvalidOperationException(why);
}

void UiDriver::press(std::string_view path) {
    require_pressable(path);
    input_.tap(centre_of(path));
}

void UiDriver::tap(float x, float y) { input_.tap(Vec2(x, y)); }

void UiDriver::drag(std::string_view path, float dx, int over_frames) {
    require_pressable(path);
    // The direction is fixed along x and dx gives the distance. A frame count of zero or less
    // becomes 1.
    input_.swipe(centre_of(path), Vec2(1.0f, 0.0f), dx, std::max(1, over_frames));
}

void UiDriver::set_toggle(std::string_view path, bool on) {
    const SceneObject& o = require(path);
    const auto* toggle = o.get_component<Toggle>();
    if (!toggle) throw InvalidOperationException(format("'{0}' is not a toggle.", path));
    // A press flips the toggle, so it is sent only when the state differs. A toggle already in the
    // wanted state is left alone, even if it could not be pressed.
    if (toggle->is_on() != on) press(path);
}

// The slider's own reading of a screen point (as it reads a pointer), searched over the
// slider's width for the first point that gives at least the value: the value's exact point can
// round below it.
Vec2 UiDriver::point_for_value(std::string_view path, float value) const {
    const SceneObject& o = require(path);
    const auto* slider = o.get_component<Slider>();
    if (!slider) throw InvalidOperationException(format("'{0}' is not a slider.", path));
    // A slider may run from a larger minimum to a smaller maximum, so the bounds are sorted before
    // the range check.
    const float lo = std::min(slider->min_value(), slider->max_value());
    const float hi = std::max(slider->min_value(), slider->max_value());
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= lo && value <= hi))
        throw InvalidOperationException(
            format("'{0}' cannot be set to {1}: it takes {2} to {3}.", path, value, lo, hi));
    const RectTransform* rect = rect_of(o);
    if (!rect) throw InvalidOperationException(format("'{0}' has no rectangle.", path));
    const Rect r = rect->rect();
    const auto at = [&](float x) {
        const Vec3 p = rect->transform_point(Vec3(x, r.center().y, 0.0f));
        return Vec2(p.x, p.y);
    };
    // Turns a screen point into a value. With r.x at -100, a width of 200 and a range of 0 to 10,
    // local x 50 gives t = 0.75 and the value 7.5. A point that cannot be mapped, or a zero width,
    // reads as min_value().
    const auto reads = [&](const Vec2& point) {
        const std::optional<Vec2> local = rect->screen_to_local(point);
        const float t = local && r.width > 0.0f ? clamp01((local->x - r.x) / r.width) : 0.0f;
        return slider->min_value() + (slider->max_value() - slider->min_value()) * t;
    };
    // On a reversed slider the values fall from left to right, so "enough" there means at most the
    // value.
    const bool rising = slider->max_value() >= slider->min_value();
    const auto enough = [&](const Vec2& point) { return rising ? reads(point) >= value : reads(point) <= value; };
    // The search keeps below at a point that is not enough and above at the right-hand candidate.
    // The left edge is tested first, as it may already be enough.
    float below = r.x, above = r.x + r.width;
    if (enough(at(below))) return at(below);
    // Bisection: for 7.5 on the slider above, x = 0 reads 5 and becomes below, x = 50 reads 7.5
    // and becomes above, and the gap then closes on 50 from the left.
    for (int i = 0; i < 64 && below < above; ++i) {
        const float middle = below + (above - below) / 2.0f;
        // No float is left between the two bounds, so another round would change nothing.
        if (middle == below || middle == above) break;
        (enough(at(middle)) ? above : below) = middle;
    }
    // Returns above, not the middle, because the middle may still read short of the value.
    return at(above);
}

void UiDriver::set_slider(std::string_view path, float value) {
    const Vec2 point = point_for_value(path, value);
    // The check is made at the point that will be tapped. Another object may cover that part of
    // the slider while leaving its centre free, or the other way round.
    const std::string why = why_not_pressable_at(path, point);
    if (!why.empty()) throw InvalidOperationException(why);
    input_.tap(point);
}

std::string UiDriver::text_of(std::string_view path) const {
    const SceneObject& o = require(path);
    const TextLabel* label = o.get_component<TextLabel>();
    // The object's own label comes first; otherwise one below it is used, such as the caption of a
    // button.
    if (!label) label = o.get_component_in_children<TextLabel>(true);
    if (!label) throw InvalidOperationException(format("'{0}' has no text label.", path));
    return label->text();
}

// Uses the active search alone, without the inactive fallback of find().
bool UiDriver::is_shown(std::string_view path) const { return find_in(path, true) != nullptr; }

std::vector<std::string> UiDriver::active_screens() const {
    std::vector<std::string> out;
    visit_active_screens([&](const SceneObject& screen) { out.push_back(screen.name()); });
    return out;
}

void UiDriver::visit_active_screens(const std::function<void(const SceneObject&)>& visit) const {
    UiModule::of(engine_).visit_canvases([&](Canvas& canvas) {
        const Transform& root = canvas.transform();
        // The hierarchy is read as canvas, layer, screen: a screen is a grandchild of the canvas.
        // An inactive layer hides its screens, whatever their own flags say.
        for (std::size_t i = 0; i < root.child_count(); ++i) {
            const Transform& layer = root.child(i);
            if (!layer.owner().active_self()) continue;
            for (std::size_t j = 0; j < layer.child_count(); ++j)
                if (const SceneObject& screen = layer.child(j).owner(); screen.active_self()) visit(screen);
        }
        return true;
    });
}

std::string UiDriver::dump() const {
    sys::JsonWriter out(sys::JsonWriter::Style::Indented);
    out.begin_object().key("screens").begin_array();
    for (Canvas* canvas : UiModule::of(engine_).canvases()) {
        for (const Transform* layer : canvas->transform().children()) {
            if (!layer->owner().active_self()) continue;
            for (const Transform* screen : layer->children()) {
                if (!screen->owner().active_self()) continue;
                // Wraps the screen with the name of its layer, as in {"layer": "A", "screen":
                // {...}}. write_object() supplies the value for the "screen" key, so it must
                // follow directly.
                out.begin_object().key("layer").value(layer->owner().name()).key("screen");
                write_object(out, screen->owner());
                out.end_object();
            }
        }
    }
    out.end_array().end_object();
    return out.take();
}

}  // namespace plat::testing
