/*
 * Runs the age question as one coroutine: a stored age ends it at once, otherwise it loads the
 * screen into the popup view, waits for the answer, and puts age and status into the profile
 * before writing it. An exception on that path is kept until the popup has been emptied.
 */
#include "services/consent/consent_age_bootstrapper.hpp"

#include <cstdint>
#include <exception>

#include "meta/model/profile/profile_service.hpp"
#include "services/consent/consent_app_steps.hpp"
#include "services/consent/consent_flow.hpp"
#include "services/consent/screen_consent_age.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> ConsentAgeBootstrapper::Execute(const IBootstrapContext& context) {
    const std::shared_ptr<ProfileService> profile = _services.Profile;
    ConsentData& consent = profile->PlayerProfile()->Consent();
    if (consent.Age != 0) co_return;

    const plat::async::CancellationToken token = context.Token();
    UIView& view = UIViews::Get(Views::Popup());
    std::exception_ptr failure;
    try {
        plat::async::Task<ScreenConsentAge*> loading = view.Load(_screen);
        ScreenConsentAge* screen = co_await loading;
        // The prompt shows the screen during this call, so "presented" is posted once it is up and
        // before the wait for the player begins.
        plat::async::Task<std::int32_t> prompt = screen->PromptForAge(token);
        PostAgeConsentStep("enter_age_presented", 1);
        const std::int32_t age = co_await prompt;
        consent.Age = age;
        consent.Status = ConsentStatus::Default;
        PostAgeConsentStep("age_set", 2);
        PostAgeConsentStep("age_ok_tapped", 3);
        co_await profile->Write(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after an answer and after a failure alike, because the handler above only keeps the
    // exception.
    view.UnloadAll();
    if (failure) WarnConsentFlowFailure(context.Log(), "Error while presenting age consent flow:", failure);
}

}  // namespace zarn::tubeway2
