/*
 * Installs the localization system, awaits the load of the start-up language and turns a load that
 * leaves no current culture into an exception. Initialize has to come first because the load goes
 * through the installed system.
 */
#include "localization/system/localization_bootstrapper.hpp"

#include "core/log/logs.hpp"
#include "localization/cultures/culture_helper.hpp"
#include "localization/model/localization.hpp"
#include "localization/system/default_localization_system.hpp"
#include "platform/base/errors.hpp"

namespace zarn::localization {

plat::async::Task<> LocalizationBootstrapper::Execute(const tubeway2::IBootstrapContext& ctx) {
    Localization::Initialize(DefaultLocalizationSystem::LoadFromSettings(common::Logs::Localization(), true));
    const plat::Culture* english = CultureHelper::GetCultureForLanguage(std::string(StartUpLanguage));
    const plat::async::CancellationToken token = ctx.Token();
    co_await Localization::LoadAsync(english, token);
    // The culture decides, not the token: a load that succeeded counts even when cancellation was
    // requested meanwhile.
    if (Localization::CurrentCulture()) co_return;
    // Cancellation is ruled out first, so that a cancelled start-up is not reported as a failed
    // load.
    if (token.is_cancellation_requested()) throw plat::OperationCanceledException();
    const std::string why = Localization::LastLoadFailure();
    throw plat::InvalidOperationException(
        "The localization load loaded no culture" +
        (why.empty() ? std::string(" (its errors are in the localization log)") : ": " + why));
}

}  // namespace zarn::localization
