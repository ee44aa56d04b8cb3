#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// Base of the controls: a control reacts only while it is interactable (and active and
// enabled). Pressing it selects it.
class Selectable : public Component, public ISelectHandler, public IDeselectHandler {
public:
    bool interactable() const noexcept { return interactable_; }
    void set_interactable(bool on) noexcept { interactable_ = on; }
    // Interactable, active and enabled.
    bool is_interactable() const noexcept { return interactable_ && is_active_and_enabled(); }

    void on_select() override {}
    void on_deselect() override {}

    static void reflect(TypeBuilder<Selectable>& t);

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

}  // namespace plat
