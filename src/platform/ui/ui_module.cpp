/*
 * Keeps the lists of registered canvases and event systems and drives them by engine phase. Both
 * lists stay in creation order; draw order is worked out on demand, from the sort orders the
 * canvases have at that moment. The snapshot is filled from the sorted list.
 */
#include "platform/ui/ui_module.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/instance_order.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/ui_snapshot.hpp"

namespace plat {

UiModule& UiModule::of(Engine& engine) {
    if (UiModule* m = engine.module<UiModule>()) return *m;
    Input::of(engine);
    return engine.add_module(std::make_unique<UiModule>());
}

UiModule::~UiModule() = default;

namespace {
bool in_draw_order(const Canvas* a, const Canvas* b) { return a->sort_order() < b->sort_order(); }
}  // namespace

std::vector<Canvas*> UiModule::canvases() const {
    std::vector<Canvas*> out = canvases_;
    // Must be stable: canvases with equal sort order keep creation order, so orders 1, 0, 1 give
    // the second, first, third.
    std::stable_sort(out.begin(), out.end(), in_draw_order);
    return out;
}

void UiModule::visit_canvases(const std::function<bool(Canvas&)>& visit) const {
    // Orders 0, 0, 5 take the direct walk below; 5, 0, 0 go through a sorted copy.
    if (!std::is_sorted(canvases_.begin(), canvases_.end(), in_draw_order)) {
        for (Canvas* c : canvases())
            if (!visit(*c)) return;
        return;
    }
    // Kept in creation order, which a stable sort leaves as it is.
    for (Canvas* c : canvases_)
        if (!visit(*c)) return;
}

EventSystem* UiModule::event_system() const noexcept {
    return event_systems_.empty() ? nullptr : event_systems_.front();
}

// Position in the list has meaning: it settles ties in draw order and makes the front event system
// the current one.
void UiModule::add(Canvas& canvas) { insert_in_instance_order(canvases_, canvas); }
void UiModule::remove(Canvas& canvas) { erase_from(canvases_, canvas); }
void UiModule::add(EventSystem& system) { insert_in_instance_order(event_systems_, system); }
void UiModule::remove(EventSystem& system) { erase_from(event_systems_, system); }

void UiModule::on_phase(Phase phase, Engine& /*engine*/) {
    if (phase == Phase::BeginFrame) {
        // A copy: fitting touches transforms only, yet keep the walk safe against callbacks.
        fitting_ = canvases_;
        for (Canvas* c : fitting_) c->fit_to_screen();
    } else if (phase == Phase::Input) {
        // Further event systems get no call while an earlier one is registered.
        if (EventSystem* system = event_system()) system->process();
    }
}

void UiModule::fill_snapshot(FrameSnapshot& snapshot, Engine& engine) {
    fill_ui_snapshot(canvases(), snapshot, engine);
}

}  // namespace plat
