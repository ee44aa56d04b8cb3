#pragma once

#include <optional>
#include <string>

#include "localization/components/localize.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "services/model/consent_status.hpp"
#include "services/model/i_personalized_ads_prompt.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Asks for consent to personalized ads: OK and No (Android, and iOS before 14), or Continue,
// which asks the system's tracking permission and takes its answer. Main thread only.
class ScreenConsentPersonalizedAds final : public UIScreen, public IPersonalizedAdsPrompt {
public:
    void PrepareForDevice(bool isiOS14) override;
    // Cancels a pending prompt, keeps the token for the tracking request and shows the screen.
    plat::async::Task<ConsentStatus> PromptForConsent(plat::async::CancellationToken token) override;

    void OkPressed();
    void NoPressed();
    // Not awaited by the button: Given when the tracking request answers authorized, Refused
    // for any other answer. A failed request is logged and leaves the prompt pending, so the
    // player can press again.
    void ContinuePressed();

    static void reflect(plat::TypeBuilder<ScreenConsentPersonalizedAds>& t);

protected:
    void on_enable() override;
    void on_disable() override;
    void start() override;

private:
    void Answer(ConsentStatus status);
    static plat::async::Task<> AwaitTrackingAnswer(plat::Handle<ScreenConsentPersonalizedAds> screen,
                                                   plat::async::CancellationToken token);

    plat::Handle<plat::SceneObject> _androidParent;
    plat::Handle<plat::Button> _okButton;
    plat::Handle<plat::Button> _noButton;
    std::string _androidKey;
    plat::Handle<plat::SceneObject> _iOSParent;
    plat::Handle<plat::Button> _continueButton;
    std::string _iosKey;
    plat::Handle<localization::Localize> _localize;
    std::string _localizationKey;
    plat::async::CancellationToken _ct;
    std::optional<plat::async::TaskCompletionSource<ConsentStatus>> _pending;
};

}  // namespace zarn::tubeway2
