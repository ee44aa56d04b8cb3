/*
 * Sets up data deletion, then runs the data-handling notice: the shared check ends the step when
 * nothing has to be asked, otherwise the screen is loaded, prompted and awaited, and the profile
 * is written. Three numbered events mark loading, showing and answering.
 */
#include "services/consent/consent_data_bootstrapper.hpp"

#include <exception>

#include "backend/deletion/install_data_deletion_service.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "services/consent/consent_app_steps.hpp"
#include "services/consent/consent_flow.hpp"
#include "services/consent/screen_consent_data.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> ConsentDataBootstrapper::Execute(const IBootstrapContext& context) {
    // Comes before the early return below, so players with a stored decision get the service too.
    InstallDataDeletionService(_services, context.Log());

    const std::shared_ptr<ProfileService> profile = _services.Profile;
    const plat::async::CancellationToken token = context.Token();
    // Outside the try block: a failed write in here leaves Execute as an exception instead of
    // becoming warnings.
    if (co_await DecidedWithoutAsking(*profile, token)) co_return;

    UIView& view = UIViews::Get(Views::Popup());
    std::exception_ptr failure;
    try {
        plat::async::Task<ScreenConsentData*> loading = view.Load(_screen);
        PostDataConsentStep("data_handling_loading", 1);
        ScreenConsentData* screen = co_await loading;
        plat::async::Task<ConsentStatus> prompt = screen->PromptForConfirm(_services.Environment, token);
        PostDataConsentStep("data_handling_presented", 2);
        // Either answer acknowledges the notice; the status stays Default for the ads step.
        (void)co_await prompt;
        PostDataConsentStep("data_handling_ok_tapped", 3);
        co_await profile->Write(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // The popup is emptied whether the notice was answered or failed.
    view.UnloadAll();
    if (failure) WarnConsentFlowFailure(context.Log(), "Error while presenting data consent flow:", failure);
}

}  // namespace zarn::tubeway2
