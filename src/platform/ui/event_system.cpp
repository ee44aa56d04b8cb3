/*
 * Answers hit tests over the canvases, tracks the selected object and passes each frame's input on
 * to the input module on its own object. The UI module holds the list of canvases and event
 * systems; this component joins it in on_enable and leaves it in on_disable or, if still
 * registered, in the destructor.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_dispatch.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/standalone_input_module.hpp"
#include "platform/ui/ui_module.hpp"

namespace plat {

EventSystem::~EventSystem() {
    if (module_) module_->remove(*this);
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::try_current();
    if (!engine) return nullptr;
    // Only looks the module up, so asking for the current system never adds one.
    const UiModule* module = engine->module<UiModule>();
    return module ? module->event_system() : nullptr;
}

std::vector<RaycastResult> EventSystem::raycast_all(const Vec2& screen) const {
    std::vector<RaycastResult> out;
    Engine* e = engine();
    if (!e) return out;
    const UiModule* module = e->module<UiModule>();
    if (!module) return out;
    // Canvases drawn later are on top: walk them last first, each one's hits last drawn first.
    const std::vector<Canvas*> canvases = module->canvases();
    std::vector<RaycastResult> hits;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const GraphicRaycaster* raycaster = (*it)->get_component<GraphicRaycaster>();
        if (!raycaster || !raycaster->is_active_and_enabled()) continue;
        hits.clear();
        (*it)->raycast(screen, hits);
        // Hits arrive in draw order, so a canvas's A, B, C are appended as C, B, A.
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

void EventSystem::set_selected(SceneObject* object) {
    // A selected object that was destroyed reads as null and gets no deselect event.
    SceneObject* old = selected_.try_get();
    if (old == object) return;
    // Stored before the handlers run, so a deselect handler already sees the new selection and can
    // replace it. If that handler destroys the new object, the check below fails and no select
    // event is sent.
    selected_ = Handle<SceneObject>(object);
    if (old) execute_event<IDeselectHandler>(*old, [](IDeselectHandler& h) { h.on_deselect(); });
    // A deselect handler may have selected something else meanwhile; that choice stands.
    if (object && selected_.try_get() == object)
        execute_event<ISelectHandler>(*object, [](ISelectHandler& h) { h.on_select(); });
}

bool EventSystem::is_pointer_over_ui(int pointer_id) const {
    const StandaloneInputModule* input = get_component<StandaloneInputModule>();
    // False without an enabled input module, which is what tracks the touches.
    return input && input->is_active_and_enabled() && input->is_pointer_over_ui(pointer_id);
}

void EventSystem::process() {
    StandaloneInputModule* input = get_component<StandaloneInputModule>();
    if (input && input->is_active_and_enabled()) input->process(*this);
}

void EventSystem::on_enable() {
    if (Engine* e = engine()) {
        module_ = &UiModule::of(*e);
        module_->add(*this);
    }
}

void EventSystem::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

void EventSystem::reflect(TypeBuilder<EventSystem>& t) { t.field("dragThreshold", &EventSystem::drag_threshold_); }

}  // namespace plat
