/*
 * Offers the ads choice in one of two layouts and turns it into the result of an awaitable prompt.
 * PrepareForDevice picks the layout and text key, then PromptForConsent stores a completion source
 * and shows the screen. OK and No answer directly, while Continue first waits for the system's
 * tracking answer in a separate coroutine. All three end in Answer, which completes the prompt
 * once.
 */
#include "services/consent/screen_consent_personalized_ads.hpp"

#include <exception>
#include <utility>

#include "core/log/logs.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/at_tracking_manager_authorization_status.hpp"
#include "services/consent/consent_app_steps.hpp"

namespace zarn::tubeway2 {

// Exactly one of the two parents ends up active. The key is only remembered here; start hands it
// to the text.
void ScreenConsentPersonalizedAds::PrepareForDevice(bool isiOS14) {
    if (plat::SceneObject* ios = _iOSParent.try_get()) ios->set_active(isiOS14);
    if (plat::SceneObject* android = _androidParent.try_get()) android->set_active(!isiOS14);
    _localizationKey = isiOS14 ? _iosKey : _androidKey;
}

plat::async::Task<ConsentStatus> ScreenConsentPersonalizedAds::PromptForConsent(plat::async::CancellationToken token) {
    // Replacing a prompt cancels the old one, so its caller does not wait forever; the field is
    // emptied before that caller can resume.
    if (_pending) {
        plat::async::TaskCompletionSource<ConsentStatus> replaced = std::move(*_pending);
        _pending.reset();
        replaced.try_set_canceled();
    }
    // Stored because the tracking request starts later, from a button press that brings no token
    // of its own.
    _ct = std::move(token);
    plat::async::TaskCompletionSource<ConsentStatus> pending;
    _pending = pending;
    SetActive(true);
    return pending.task();
}

void ScreenConsentPersonalizedAds::OkPressed() {
    // Posted before Answer, which may resume the caller and have this screen unloaded.
    PostAdsConsentStep("ad_consent_responded", 3);
    Answer(ConsentStatus::Given);
}

void ScreenConsentPersonalizedAds::NoPressed() {
    PostAdsConsentStep("ad_consent_responded", 3);
    Answer(ConsentStatus::Refused);
}

void ScreenConsentPersonalizedAds::ContinuePressed() {
    // The coroutine receives a handle and a copy of the token, so it does not depend on this
    // object still existing when the system answers.
    plat::async::Task<> answering = AwaitTrackingAnswer(plat::Handle<ScreenConsentPersonalizedAds>(this), _ct);
    (void)answering;
}

// Static on purpose: after the wait the screen is reached only through the handle, which yields
// null once the screen is gone.
plat::async::Task<> ScreenConsentPersonalizedAds::AwaitTrackingAnswer(plat::Handle<ScreenConsentPersonalizedAds> screen,
                                                                      plat::async::CancellationToken token) {
    try {
        plat::async::Task<ads::ATTrackingManagerAuthorizationStatus> request =
            ads::AdManager::RequestATTrackingAuthorization(token, false);
        const ads::ATTrackingManagerAuthorizationStatus status = co_await request;
        // The screen may have gone while the system asked, or a second press may have been
        // answered already: one answer, one "responded".
        ScreenConsentPersonalizedAds* self = screen.try_get();
        if (!self || !self->_pending || self->_pending->is_done()) co_return;
        // Nothing is awaited between the check above and the answer, so no other press can slip in
        // and the event belongs to the answer that counts.
        PostAdsConsentStep("ad_consent_responded", 3);
        self->Answer(status == ads::ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusAuthorized
                         ? ConsentStatus::Given
                         : ConsentStatus::Refused);
    } catch (...) {
        // Nobody awaits this task, so a failure, a cancellation included, has to be reported here.
        common::Logs::Bootstrap().Error(plat::message_of(std::current_exception()));
    }
}

void ScreenConsentPersonalizedAds::Answer(ConsentStatus status) {
    // Ignores a press when no prompt is open, so the first answer stands.
    if (!_pending || _pending->is_done()) return;
    // Forgotten and hidden before the caller resumes: it unloads the screen.
    plat::async::TaskCompletionSource<ConsentStatus> answered = std::move(*_pending);
    _pending.reset();
    SetActive(false);
    answered.try_set_result(status);
}

void ScreenConsentPersonalizedAds::on_enable() {
    // Enabling the screen posts step 2, between the loading step 1 and the answer's step 3.
    PostAdsConsentStep("ad_consent_presented", 2);
    if (plat::Button* button = _okButton.try_get()) button->on_click().add_listener([this] { OkPressed(); });
    if (plat::Button* button = _noButton.try_get()) button->on_click().add_listener([this] { NoPressed(); });
    if (plat::Button* button = _continueButton.try_get())
        button->on_click().add_listener([this] { ContinuePressed(); });
}

void ScreenConsentPersonalizedAds::on_disable() {
    if (plat::Button* button = _okButton.try_get()) button->on_click().remove_all_listeners();
    if (plat::Button* button = _noButton.try_get()) button->on_click().remove_all_listeners();
    if (plat::Button* button = _continueButton.try_get()) button->on_click().remove_all_listeners();
    UIScreen::on_disable();
}

void ScreenConsentPersonalizedAds::start() {
    // The key reaches the text only here, so PrepareForDevice has to have run before; the text
    // component is optional.
    if (localization::Localize* localize = _localize.try_get()) localize->SetKey(_localizationKey);
}

void ScreenConsentPersonalizedAds::reflect(plat::TypeBuilder<ScreenConsentPersonalizedAds>& t) {
    t.field("_androidParent", &ScreenConsentPersonalizedAds::_androidParent, plat::Required)
        .field("_okButton", &ScreenConsentPersonalizedAds::_okButton, plat::Required)
        .field("_noButton", &ScreenConsentPersonalizedAds::_noButton, plat::Required)
        .field("_androidKey", &ScreenConsentPersonalizedAds::_androidKey)
        .field("_iOSParent", &ScreenConsentPersonalizedAds::_iOSParent, plat::Required)
        .field("_continueButton", &ScreenConsentPersonalizedAds::_continueButton, plat::Required)
        .field("_iosKey", &ScreenConsentPersonalizedAds::_iosKey)
        .field("_localize", &ScreenConsentPersonalizedAds::_localize);
}

}  // namespace zarn::tubeway2
