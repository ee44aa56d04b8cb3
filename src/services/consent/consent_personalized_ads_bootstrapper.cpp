/*
 * Runs the ads consent step: the shared check may settle it, otherwise the screen is loaded, set
 * up for the device, prompted, and its answer stored and written. Only event 1 is posted here; the
 * screen posts events 2 and 3 itself.
 */
#include "services/consent/consent_personalized_ads_bootstrapper.hpp"

#include <cctype>
#include <exception>
#include <string>

#include "meta/model/profile/profile_service.hpp"
#include "platform/engine/engine.hpp"
#include "services/consent/consent_app_steps.hpp"
#include "services/consent/consent_flow.hpp"
#include "services/consent/screen_consent_personalized_ads.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

namespace {

// The first number of an operating-system description such as "iOS 17.2"; 0 without one.
int MajorVersion(const std::string& system) {
    int major = 0;
    std::size_t i = 0;
    while (i < system.size() && std::isdigit(static_cast<unsigned char>(system[i])) == 0) ++i;
    // "iOS 17.2" gives 1, then 17, and stops at the dot. The bound prevents overflow on long digit
    // runs: "123456" stops at 12345, the first value not below 10000.
    for (; i < system.size() && std::isdigit(static_cast<unsigned char>(system[i])) != 0 && major < 10000; ++i)
        major = major * 10 + (system[i] - '0');
    return major;
}

}  // namespace

bool ConsentPersonalizedAdsBootstrapper::IsiOS14() {
    plat::Engine* engine = plat::Engine::try_current();
    // Without a running engine the answer is false, which selects the OK and No layout.
    if (!engine || engine->application().platform() != "iOS") return false;
    // "iOS 13.7" gives 13 and fails, "iOS 14.0" gives 14 and passes; a description without digits
    // gives 0 and fails.
    return MajorVersion(engine->device().operating_system) > 13;
}

plat::async::Task<> ConsentPersonalizedAdsBootstrapper::Execute(const IBootstrapContext& context) {
    const std::shared_ptr<ProfileService> profile = _services.Profile;
    const plat::async::CancellationToken token = context.Token();
    if (co_await DecidedWithoutAsking(*profile, token)) co_return;

    UIView& view = UIViews::Get(Views::Popup());
    std::exception_ptr failure;
    try {
        PostAdsConsentStep("ad_consent_loading", 1);
        plat::async::Task<ScreenConsentPersonalizedAds*> loading = view.Load(_screen);
        ScreenConsentPersonalizedAds* screen = co_await loading;
        // Must come before the prompt, which shows the screen: the layout and text key have to be
        // chosen by then.
        screen->PrepareForDevice(IsiOS14());
        plat::async::Task<ConsentStatus> prompt = screen->PromptForConsent(token);
        const ConsentStatus answer = co_await prompt;
        profile->PlayerProfile()->Consent().Status = answer;
        co_await profile->Write(token);
    } catch (...) {
        failure = std::current_exception();
    }
    view.UnloadAll();
    if (failure)
        WarnConsentFlowFailure(context.Log(), "Error while presenting personalized ads consent flow:", failure);
}

}  // namespace zarn::tubeway2
