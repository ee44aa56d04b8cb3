#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/object.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace plat {
class RectTransform;
}

namespace zarn::tubeway2 {

// One UI layer: a container stretched over the canvas whose children are the screens loaded
// into it, drawn in load order (the last on top) until SendToFront / SendToBack move one.
// Screens are always built inactive; whoever loads a screen unloads it. Screens are held by
// weak handle: one destroyed by other means is dropped from the layer (its load released),
// never touched. Main thread only.
class UIView {
public:
    UIView(std::int32_t id, std::int32_t weight, plat::RectTransform& root);
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    std::int32_t ID() const noexcept { return _id; }
    std::int32_t Weight() const noexcept { return _weight; }
    // The container; null once it is gone.
    plat::RectTransform* Root() const noexcept { return _root.try_get(); }

    // Loads the template behind the reference through the catalog and builds its screen
    // inactive under the layer; withScreen (if given) sees it before the task completes. Fails
    // with the load's own failure, with "loaded prefab has no screen" when the template's root
    // has no T, or with "failed to instantiate screen"; the load is released on failure.
    template <class T>
    plat::async::Task<T*> Load(UIScreenReference<T> reference,
                               std::type_identity_t<std::function<void(T&)>> withScreen = {});
    // Builds the screen of a template already in memory, inactive; InvalidOperationException
    // "failed to instantiate screen" when it cannot be copied.
    template <class T>
    T& Load(const T& templateScreen);

    // The first instance of the screen, or of the reference, is destroyed and its load
    // released; nothing when the layer does not hold it.
    void Unload(const UIScreen& screen);
    void Unload(const UIScreenReference<>& reference);
    // Every screen, in stacking order.
    void UnloadAll();

    bool IsLoaded(const UIScreenReference<>& reference) const;
    bool IsLoaded(const UIScreen& templateScreen) const;

    // Moves the screen on top of (or below) the others of this layer and re-applies the order;
    // nothing for a screen of another layer.
    void SendToFront(const UIScreen& screen);
    void SendToBack(const UIScreen& screen);

    // The screens held now, in stacking order.
    std::vector<UIScreen*> Screens() const;

private:
    struct Instance {
        plat::Handle<UIScreen> Screen;
        plat::LoadHandle<plat::Template> Operation;  // empty for a screen built from a template object
        std::string TrackedReferenceKey;             // the GUID; empty for a template object
        plat::InstanceId TrackedPrefabID = 0;        // the template object's id; 0 for a catalog load
        plat::InstanceId TrackedObjectID = 0;
    };
    using ScreenOf = std::function<const UIScreen*(const plat::SceneObject& root)>;

    plat::async::Task<UIScreen*> LoadInstance(UIScreenReference<> reference, ScreenOf screenOf,
                                              std::function<void(UIScreen&)> withScreen);
    UIScreen& LoadTemplate(const UIScreen& templateScreen);
    // Null when the template cannot be copied.
    UIScreen* BuildInactive(const UIScreen& templateScreen);
    void UnloadAt(std::size_t index);
    void Prune() const;
    void MoveTo(const UIScreen& screen, bool front);
    void ApplySiblingOrder();

    std::int32_t _id;
    std::int32_t _weight;
    plat::Handle<plat::RectTransform> _root;
    mutable std::vector<Instance> _instances;
};

template <class T>
plat::async::Task<T*> UIView::Load(UIScreenReference<T> reference,
                                   std::type_identity_t<std::function<void(T&)>> withScreen) {
    static_assert(std::is_base_of_v<UIScreen, T>, "a layer loads screens");
    ScreenOf screenOf = [](const plat::SceneObject& root) -> const UIScreen* { return root.get_component<T>(); };
    std::function<void(UIScreen&)> with;
    if (withScreen)
        with = [withScreen = std::move(withScreen)](UIScreen& screen) { withScreen(static_cast<T&>(screen)); };
    plat::async::Task<UIScreen*> loading =
        LoadInstance(UIScreenReference<>(reference.Guid()), std::move(screenOf), std::move(with));
    UIScreen* screen = co_await loading;
    co_return static_cast<T*>(screen);
}

template <class T>
T& UIView::Load(const T& templateScreen) {
    static_assert(std::is_base_of_v<UIScreen, T>, "a layer loads screens");
    return static_cast<T&>(LoadTemplate(templateScreen));
}

}  // namespace zarn::tubeway2
