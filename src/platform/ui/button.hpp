#pragma once

#include "platform/engine/event.hpp"
#include "platform/ui/selectable.hpp"

namespace plat {

// Raises on_click for a click while interactable. on_click's remove_all_listeners removes the
// listeners code added; the authored ones stay.
class Button final : public Selectable, public IPointerClickHandler {
public:
    EngineEvent<>& on_click() noexcept { return on_click_; }

    // What a click does, also for code that clicks it: nothing unless interactable.
    void click();
    void on_pointer_click(PointerEventData& data) override;

    static void reflect(TypeBuilder<Button>& t);

private:
    EngineEvent<> on_click_;
};

}  // namespace plat
