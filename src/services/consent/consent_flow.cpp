/*
 * Holds what the consent steps share: the three-line failure warning, and the check that settles a
 * step from the stored status and age before a screen is loaded.
 */
#include "services/consent/consent_flow.hpp"

#include <string>

#include "meta/model/profile/profile_service.hpp"
#include "platform/base/errors.hpp"
#include "services/model/consent_data.hpp"

namespace zarn::tubeway2 {

void WarnConsentFlowFailure(const common::Log& log, std::string_view heading, const std::exception_ptr& failure) {
    log.Warning(heading);
    log.WarningFormat(" - Type: {0}", plat::type_name_of(failure));
    log.Warning(" - Message: " + plat::message_of(failure));
}

plat::async::Task<bool> DecidedWithoutAsking(ProfileService& profile, plat::async::CancellationToken token) {
    ConsentData& consent = profile.PlayerProfile()->Consent();
    if (consent.Status != ConsentStatus::Default) co_return true;
    // Exactly the age of consent is old enough to be asked. An age still at 0 falls below it and
    // is recorded as NotAsked.
    if (consent.Age >= ConsentData::AgeOfConsent) co_return false;
    consent.Status = ConsentStatus::NotAsked;
    co_await profile.Write(token);
    co_return true;
}

}  // namespace zarn::tubeway2
