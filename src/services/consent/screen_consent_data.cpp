/*
 * Shows the data-handling notice and turns its buttons into the result of an awaitable prompt.
 * PromptForConfirm stores a completion source and returns its task; both buttons end in Answer,
 * which completes it. Link clicks run beside this and leave the prompt open, so the player can
 * read the pages first and answer afterwards.
 */
#include "services/consent/screen_consent_data.hpp"

#include <utility>

#include "backend/model/citadel_extensions.hpp"
#include "core/log/logs.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

plat::async::Task<ConsentStatus> ScreenConsentData::PromptForConfirm(const MetaEnvironment& environment,
                                                                     plat::async::CancellationToken) {
    // A caller still waiting on an earlier prompt gets a cancellation instead of waiting forever.
    // The field is emptied first, so code resumed by it finds no old prompt.
    if (_pending) {
        plat::async::TaskCompletionSource<ConsentStatus> replaced = std::move(*_pending);
        _pending.reset();
        replaced.try_set_canceled();
    }
    // Set before the screen is shown, because a link can be clicked from then on.
    _environment = environment;
    plat::async::TaskCompletionSource<ConsentStatus> pending;
    _pending = pending;
    SetActive(true);
    return pending.task();
}

void ScreenConsentData::OnLink(const UIRichTextLink::Link& link) {
    const std::string* address = nullptr;
    if (link.ID == "terms") address = &_environment.TermsOfServiceURL;
    else if (link.ID == "privacy") address = &_environment.PrivacyPolicyURL;
    // A link with another ID does nothing and is not logged.
    if (!address) return;
    // The addresses come from the downloaded manifest: a browser is handed web pages only.
    if (!common::CitadelExtensions::IsAbsoluteHttps(*address)) {
        common::Logs::Default().Warning("Not opening the " + link.ID +
                                        " link, it is not an absolute https address: \"" + plat::excerpt(*address) +
                                        "\"");
        return;
    }
    // Without a running engine the click has no effect.
    if (plat::Engine* engine = plat::Engine::try_current()) engine->application().open_url(*address);
}

void ScreenConsentData::OnConfirm() { Answer(ConsentStatus::Given); }

void ScreenConsentData::OnRefuse() { Answer(ConsentStatus::Refused); }

void ScreenConsentData::Answer(ConsentStatus status) {
    // Drops a press that comes with no prompt open, such as a second click after the answer.
    if (!_pending || _pending->is_done()) return;
    plat::async::TaskCompletionSource<ConsentStatus> answered = std::move(*_pending);
    // The prompt is forgotten and the screen hidden before the result is set, because setting it
    // may resume the caller, which then unloads the popup.
    _pending.reset();
    SetActive(false);
    answered.try_set_result(status);
}

void ScreenConsentData::on_enable() {
    if (plat::Button* button = _buttonConfirm.try_get()) button->on_click().add_listener([this] { OnConfirm(); });
    if (plat::Button* button = _buttonRefuse.try_get()) button->on_click().add_listener([this] { OnRefuse(); });
    if (UIRichTextLink* text = _text.try_get())
        text->onLinkClicked().add_listener([this](const UIRichTextLink::Link& link) { OnLink(link); });
}

// Removes what on_enable added, so that a screen enabled again handles each click once.
void ScreenConsentData::on_disable() {
    if (plat::Button* button = _buttonConfirm.try_get()) button->on_click().remove_all_listeners();
    if (plat::Button* button = _buttonRefuse.try_get()) button->on_click().remove_all_listeners();
    if (UIRichTextLink* text = _text.try_get()) text->onLinkClicked().remove_all_listeners();
    UIScreen::on_disable();
}

// Only the text is required. The buttons may be missing from the asset, which is why each use goes
// through try_get.
void ScreenConsentData::reflect(plat::TypeBuilder<ScreenConsentData>& t) {
    t.field("_text", &ScreenConsentData::_text, plat::Required)
        .field("_buttonConfirm", &ScreenConsentData::_buttonConfirm)
        .field("_buttonRefuse", &ScreenConsentData::_buttonRefuse);
}

}  // namespace zarn::tubeway2
