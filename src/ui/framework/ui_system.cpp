/*
 * Carries screen events from the UI entity's buffer to the screens: init creates the entity with
 * both components, run takes the buffered events, and Apply finds the screen by tag and switches
 * it. Applying an event can run screen code that changes the components, the buffer or the screen
 * itself, so each step looks its data up again.
 */
#include "ui/framework/ui_system.hpp"

#include <exception>
#include <memory>
#include <vector>

#include "core/log/logs.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "ui/model/i_contexted_screen.hpp"

namespace zarn::tubeway2 {

void UISystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = _uiPool->world();
    const plat::ecs::Entity ui = world.new_entity();
    _uiPool->add(ui);
    _screenTriggerEventPool->add(ui);
}

void UISystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity ui : _uiFilter) {
        if (!_screenTriggerEventPool->has(ui)) continue;
        // The count is fixed before the loop, so a screen that pushes a new event whenever one is
        // applied cannot keep this run going forever.
        const std::int32_t taken = _screenTriggerEventPool->get(ui).Count();
        for (std::int32_t i = 0; i < taken; ++i) {
            // A copy, and the buffer looked up again each time: applying may push events (and
            // grow the buffer) or add components (and move the pools' storage).
            const UIScreenEvent event = _screenTriggerEventPool->get(ui).Get(i);
            Apply(ui, event);
            // Applying the event may have removed the buffer, which the next Get would need.
            if (!_screenTriggerEventPool->has(ui)) break;
        }
        if (!_screenTriggerEventPool->has(ui)) continue;
        // Only what was taken goes; events pushed meanwhile wait for the next run.
        auto& buffer = _screenTriggerEventPool->get(ui);
        // Reset empties the whole buffer, so late events are set aside and pushed back in order:
        // with 3 taken and Count() now 4, the event at index 3 survives.
        std::vector<UIScreenEvent> pushedMeanwhile;
        for (std::int32_t i = taken; i < buffer.Count(); ++i) pushedMeanwhile.push_back(buffer.Get(i));
        buffer.Reset();
        for (const UIScreenEvent& event : pushedMeanwhile) buffer.Push(event);
    }
}

void UISystem::Apply(plat::ecs::Entity ui, const UIScreenEvent& event) {
    if (!_uiPool->has(ui)) return;
    const auto& screens = _uiPool->get(ui).DatatagToScreen;
    const auto it = screens.find(event.ScreenTag);
    if (it == screens.end()) return;
    // The handle is copied out of the map because activation may change the component; unlike the
    // raw pointer, it can tell after SetActive whether the screen still exists.
    const plat::Handle<UIScreen> handle = it->second;
    const common::Log& log = common::Logs::Default();
    UIScreen* screen = handle.try_get();
    if (!screen) {
        log.ErrorFormat("UISystem: the screen registered under {0} is gone; its screen event is skipped",
                        event.ScreenTag);
        return;
    }
    std::shared_ptr<Context> context = event.Context;
    if (!context) {
        log.ErrorFormat("UISystem: the screen event for {0} ('{1}') has no context; it is applied with a plain Context",
                        event.ScreenTag, screen->owner().name());
        context = std::make_shared<Context>();
    }
    try {
        // Without ActivateImmideatly the event's Open value is not used here, and the screen only
        // receives the context.
        if (context->ActivateImmideatly) screen->SetActive(event.Open);
        // Activation first, so that what the screen binds on becoming active sees the context.
        if (!handle) return;
        if (auto* contexted = dynamic_cast<IContextedScreen*>(screen)) contexted->ApplyContext(context);
    } catch (...) {
        log.ErrorFormat("UISystem: applying the screen event for {0} ('{1}') failed: {2}", event.ScreenTag,
                        screen->owner().name(), plat::message_of(std::current_exception()));
    }
}

void UISystem::destroy(plat::ecs::Systems&) {
    plat::ecs::World& world = _uiPool->world();
    for (const plat::ecs::Entity e : _uiFilter) world.del_entity(e);
}

}  // namespace zarn::tubeway2
