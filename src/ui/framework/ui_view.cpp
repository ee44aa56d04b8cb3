/*
 * Builds screens under one layer's root and keeps them in a list whose order is also their
 * stacking order, from back to front. Both load paths go through BuildInactive and then append an
 * Instance, which ties the screen to the asset load that must be released with it. Screens can be
 * destroyed without the view being told, so the lookups and changes call Prune first and then work
 * on live entries. Unloading by screen, by reference or all at once ends in UnloadAt.
 */
#include "ui/framework/ui_view.hpp"

#include <algorithm>
#include <exception>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/await_or_release.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/rect_transform.hpp"

namespace zarn::tubeway2 {

UIView::UIView(std::int32_t id, std::int32_t weight, plat::RectTransform& root)
    : _id(id), _weight(weight), _root(&root) {}

// The view must outlive the returned task, because the steps after the wait use its members. An
// exception leaves no entry in the list if it comes before the entry is added.
plat::async::Task<UIScreen*> UIView::LoadInstance(UIScreenReference<> reference, ScreenOf screenOf,
                                                  std::function<void(UIScreen&)> withScreen) {
    plat::LoadHandle<plat::Template> load = plat::current_assets().load<plat::Template>(reference.RuntimeKey());
    co_await plat::await_or_release(load);
    const plat::Template* loaded = load.result();
    const UIScreen* source = loaded && loaded->root() ? screenOf(*loaded->root()) : nullptr;
    if (!source) {
        // No Instance owns the load yet, so each failure from here to the push_back has to release
        // it by hand.
        load.release();
        throw plat::InvalidOperationException("loaded prefab has no screen (" + reference.Guid() + ")");
    }
    UIScreen* screen = BuildInactive(*source);
    if (!screen) {
        load.release();
        throw plat::InvalidOperationException("failed to instantiate screen (" + reference.Guid() + ")");
    }
    Prune();
    // From here the entry owns the load, keeping it until the screen is unloaded or pruned. The
    // reference's Guid identifies it, and the prefab id stays 0.
    _instances.push_back(
        Instance{plat::Handle<UIScreen>(screen), load, reference.Guid(), 0, screen->owner().instance_id()});
    // Runs once the screen is listed, and before the awaiting caller receives it.
    if (withScreen) withScreen(*screen);
    co_return screen;
}

UIScreen& UIView::LoadTemplate(const UIScreen& templateScreen) {
    UIScreen* screen = BuildInactive(templateScreen);
    if (!screen)
        throw plat::InvalidOperationException("failed to instantiate screen ('" + templateScreen.owner().name() + "')");
    Prune();
    // There is no asset load to release and no reference key, so this entry is found by the
    // template's instance id or by the screen itself.
    _instances.push_back(Instance{
        plat::Handle<UIScreen>(screen), {}, {}, templateScreen.owner().instance_id(), screen->owner().instance_id()});
    return *screen;
}

UIScreen* UIView::BuildInactive(const UIScreen& templateScreen) {
    plat::RectTransform* parent = _root.try_get();
    plat::Engine* engine = plat::Engine::try_current();
    if (!parent || !engine) return nullptr;
    // Copied under an inactive holder, the copy never becomes active on the way, so none of its
    // activation behaviour runs.
    plat::SceneObject& holder = engine->create_object("", parent);
    holder.set_active(false);
    UIScreen* copy = nullptr;
    try {
        copy = &engine->instantiate(templateScreen, &holder.transform());
    } catch (const std::exception&) {
        // Turned into null so that the holder is still destroyed below and the callers can release
        // their load and throw their own error.
        copy = nullptr;
    }
    if (copy) {
        copy->owner().set_name(templateScreen.owner().name());
        copy->transform().set_local_position(plat::Vec3(0.0f));
        // Switched off before it leaves the inactive holder; a copy of an active template would
        // otherwise become active on joining the layer.
        copy->owner().set_active(false);
        copy->transform().set_parent(parent, false);
    }
    // Out of the layer at once, so that it takes no place in the stacking order until it goes.
    holder.transform().set_parent(nullptr, false);
    holder.destroy();
    return copy;
}

// Const because it only drops entries that are already dead, which lets the query methods call it;
// the list must be mutable for that.
void UIView::Prune() const {
    // A screen destroyed by other means goes from the list; its load is let go.
    for (std::size_t i = 0; i < _instances.size();) {
        if (_instances[i].Screen) {
            ++i;
            continue;
        }
        // The load is copied out before the erase destroys the entry. The index stays put
        // afterwards, since the next entry has moved into its place.
        plat::LoadHandle<plat::Template> load = _instances[i].Operation;
        _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(i));
        if (load.valid()) load.release();
    }
}

void UIView::UnloadAt(std::size_t index) {
    // The entry leaves the list before the screen is destroyed, so code that runs on destruction
    // does not find it there. The load goes last, after the screen built from it.
    Instance instance = std::move(_instances[index]);
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
    if (UIScreen* screen = instance.Screen.try_get()) screen->owner().destroy();
    if (instance.Operation.valid()) instance.Operation.release();
}

void UIView::Unload(const UIScreen& screen) {
    Prune();
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (_instances[i].Screen.try_get() == &screen) return UnloadAt(i);
}

// Removes one entry per call, the first in stacking order. If the same reference was loaded twice,
// IsLoaded stays true until a second Unload.
void UIView::Unload(const UIScreenReference<>& reference) {
    Prune();
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (!_instances[i].TrackedReferenceKey.empty() && _instances[i].TrackedReferenceKey == reference.Guid())
            return UnloadAt(i);
}

void UIView::UnloadAll() {
    Prune();
    // Unload erases from _instances, so the loop walks a copy. It holds handles because destroying
    // one screen may take another with it.
    std::vector<plat::Handle<UIScreen>> snapshot;
    for (const Instance& instance : _instances) snapshot.push_back(instance.Screen);
    for (const plat::Handle<UIScreen>& screen : snapshot)
        if (const UIScreen* s = screen.try_get()) Unload(*s);
}

bool UIView::IsLoaded(const UIScreenReference<>& reference) const {
    Prune();
    return std::any_of(_instances.begin(), _instances.end(), [&](const Instance& i) {
        return !i.TrackedReferenceKey.empty() && i.TrackedReferenceKey == reference.Guid();
    });
}

bool UIView::IsLoaded(const UIScreen& templateScreen) const {
    Prune();
    // Compares the template's id, not the copy's, so it answers whether any copy built from this
    // template through LoadTemplate is still alive.
    const plat::InstanceId id = templateScreen.owner().instance_id();
    return std::any_of(_instances.begin(), _instances.end(),
                       [&](const Instance& i) { return i.TrackedPrefabID == id; });
}

// List position i becomes sibling index i, so the list must be pruned first or dead entries would
// leave gaps in the numbering.
void UIView::ApplySiblingOrder() {
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (UIScreen* screen = _instances[i].Screen.try_get()) screen->transform().set_sibling_index(i);
}

void UIView::SendToFront(const UIScreen& screen) { MoveTo(screen, true); }
void UIView::SendToBack(const UIScreen& screen) { MoveTo(screen, false); }

// The end of the list is the front: sending A to the front of A, B, C gives B, C, A with sibling
// indices 0, 1, 2. A screen that is not in this view is ignored.
void UIView::MoveTo(const UIScreen& screen, bool front) {
    Prune();
    const auto it = std::find_if(_instances.begin(), _instances.end(),
                                 [&](const Instance& i) { return i.Screen.try_get() == &screen; });
    if (it == _instances.end()) return;
    // Moved out before the erase, which invalidates the iterator; the insert position is then
    // taken from the shortened list.
    Instance moved = std::move(*it);
    _instances.erase(it);
    _instances.insert(front ? _instances.end() : _instances.begin(), std::move(moved));
    ApplySiblingOrder();
}

std::vector<UIScreen*> UIView::Screens() const {
    Prune();
    std::vector<UIScreen*> out;
    // Prune has just removed the dead entries, so the result holds no null pointers and runs from
    // back to front.
    for (const Instance& instance : _instances) out.push_back(instance.Screen.try_get());
    return out;
}

}  // namespace zarn::tubeway2
