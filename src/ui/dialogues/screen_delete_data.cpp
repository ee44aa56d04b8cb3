/*
 * Adds a confirmation box to the base dialogue and ties the continue button's interactable state
 * to it. The base class still handles the clicks and the pending answer, so both overrides call it
 * first.
 */
#include "ui/dialogues/screen_delete_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ScreenDeleteData::OnToggleChanged(bool value) {
    if (plat::Button* button = _buttonContinue.try_get()) button->set_interactable(value);
}

void ScreenDeleteData::on_enable() {
    ScreenDialogue::on_enable();
    if (plat::Toggle* toggle = _toggle.try_get()) {
        toggle->on_value_changed().add_listener([this](bool value) { OnToggleChanged(value); });
        toggle->set_is_on(false);
    }
    // Set directly too, so the button starts locked even when there is no toggle or unticking it
    // reports no change.
    if (plat::Button* button = _buttonContinue.try_get()) button->set_interactable(false);
}

void ScreenDeleteData::on_disable() {
    ScreenDialogue::on_disable();
    // Pairs with the listener added in on_enable; without it, each further showing would add one
    // more call to OnToggleChanged.
    if (plat::Toggle* toggle = _toggle.try_get()) toggle->on_value_changed().remove_all_listeners();
}

void ScreenDeleteData::reflect(plat::TypeBuilder<ScreenDeleteData>& t) {
    t.field("_toggle", &ScreenDeleteData::_toggle);
}

}  // namespace zarn::tubeway2
