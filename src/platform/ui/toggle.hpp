#pragma once

#include "platform/engine/event.hpp"
#include "platform/ui/selectable.hpp"

namespace plat {

// An on/off switch: a click flips it while interactable. Setting a new value raises
// on_value_changed with it; set_without_notify does not.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool is_on() const noexcept { return is_on_; }
    void set_is_on(bool on);
    void set_without_notify(bool on) noexcept { is_on_ = on; }
    EngineEvent<bool>& on_value_changed() noexcept { return on_value_changed_; }

    void on_pointer_click(PointerEventData& data) override;

    static void reflect(TypeBuilder<Toggle>& t);

private:
    bool is_on_ = false;
    EngineEvent<bool> on_value_changed_;
};

}  // namespace plat
