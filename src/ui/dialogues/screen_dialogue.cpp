#include "ui/dialogues/screen_dialogue.hpp"

#include <utility>

#include "localization/model/localization.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

plat::async::Task<bool> ScreenDialogue::Prompt(DialogueType type, const std::optional<std::string>& localizeKey) {
    CancelPending();
    plat::async::TaskCompletionSource<bool> pending;
    // A prompt the canceled caller made meanwhile loses its last source here, which cancels it.
    _pending = pending;
    if (type == DialogueType::Ok) {
        if (plat::Button* button = _buttonCancel.try_get()) button->owner().set_active(false);
    } else if (type == DialogueType::Cancel) {
        if (plat::Button* button = _buttonContinue.try_get()) button->owner().set_active(false);
    }
    if (plat::TextLabel* text = _text.try_get(); text && localizeKey && !localizeKey->empty())
        text->set_text(localization::Localization::GetString(*localizeKey));
    SetActive(true);
    return pending.task();
}

void ScreenDialogue::OnContinue() { Answer(true); }

void ScreenDialogue::OnCancel() { Answer(false); }

void ScreenDialogue::Answer(bool value) {
    if (!_pending || _pending->is_done()) return;
    // Forgotten and hidden before the caller resumes, so that it may prompt again at once.
    plat::async::TaskCompletionSource<bool> answered = std::move(*_pending);
    _pending.reset();
    SetActive(false);
    answered.try_set_result(value);
}

void ScreenDialogue::CancelPending() {
    if (!_pending) return;
    plat::async::TaskCompletionSource<bool> canceled = std::move(*_pending);
    _pending.reset();
    canceled.try_set_canceled();
}

void ScreenDialogue::on_enable() {
    if (plat::Button* button = _buttonCancel.try_get()) button->on_click().add_listener([this] { OnCancel(); });
    if (plat::Button* button = _buttonContinue.try_get()) button->on_click().add_listener([this] { OnContinue(); });
}

void ScreenDialogue::on_disable() {
    UIScreen::on_disable();
    if (plat::Button* button = _buttonCancel.try_get()) button->on_click().remove_all_listeners();
    if (plat::Button* button = _buttonContinue.try_get()) button->on_click().remove_all_listeners();
    // Hidden by other means: no button can answer any more, so the caller is told now.
    CancelPending();
}

void ScreenDialogue::on_destroy() { CancelPending(); }

void ScreenDialogue::reflect(plat::TypeBuilder<ScreenDialogue>& t) {
    t.field("_text", &ScreenDialogue::_text)
        .field("_buttonCancel", &ScreenDialogue::_buttonCancel)
        .field("_buttonContinue", &ScreenDialogue::_buttonContinue, plat::Required);
}

}  // namespace zarn::tubeway2
