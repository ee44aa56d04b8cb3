/*
 * Finds or creates the layer of a handle and keeps the layers' containers ordered by weight under
 * the canvas. The layers live in a module of the current engine, so the same handle gives a
 * different layer under another engine. Get registers a new layer before restacking, since the
 * restack works from the registry's list.
 */
#include "ui/framework/ui_views.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/ui_root.hpp"

namespace zarn::tubeway2 {

namespace {

class UIViewsRegistry final : public plat::EngineModule {
public:
    // Owns the layers. Holding them by pointer keeps their addresses fixed, which InCreationOrder
    // and the references returned by Get rely on.
    std::map<std::int32_t, std::unique_ptr<UIView>> Views;
    std::vector<UIView*> InCreationOrder;
};

UIViewsRegistry& Registry() {
    plat::Engine& engine = plat::Engine::current();
    if (UIViewsRegistry* registry = engine.module<UIViewsRegistry>()) return *registry;
    return engine.add_module(std::make_unique<UIViewsRegistry>());
}

void Restack(const UIViewsRegistry& registry) {
    // Sorts a copy, so creation order survives as the tie-break: layers created with weights 0,
    // 1000 and 1 get sibling indices 0, 2 and 1.
    std::vector<UIView*> order = registry.InCreationOrder;
    std::stable_sort(order.begin(), order.end(),
                     [](const UIView* a, const UIView* b) { return a->Weight() < b->Weight(); });
    for (std::size_t i = 0; i < order.size(); ++i)
        if (plat::RectTransform* root = order[i]->Root()) root->set_sibling_index(i);
}

}  // namespace

UIView& UIViews::Get(const UIViewHandle& handle) {
    UIViewsRegistry& registry = Registry();
    // Only the id is compared; for an id already known, the handle's name and weight are ignored.
    if (const auto it = registry.Views.find(handle.ID); it != registry.Views.end()) return *it->second;
    plat::RectTransform& canvas = UIRoot::Canvas();
    plat::SceneObject& object =
        plat::Engine::current().create_object(handle.Name, &canvas, plat::RectTransform::factory());
    auto& rect = static_cast<plat::RectTransform&>(object.transform());
    rect.set_anchor_min(plat::Vec2(0.0f));
    rect.set_anchor_max(plat::Vec2(1.0f));
    rect.set_offset_min(plat::Vec2(0.0f));
    rect.set_offset_max(plat::Vec2(0.0f));
    auto view = std::make_unique<UIView>(handle.ID, handle.Weight, rect);
    UIView& made = *view;
    registry.Views.emplace(handle.ID, std::move(view));
    registry.InCreationOrder.push_back(&made);
    Restack(registry);
    return made;
}

void UIViews::Unload(const UIScreen& screen) {
    for (UIView* view : Registry().InCreationOrder) view->Unload(screen);
}

}  // namespace zarn::tubeway2
