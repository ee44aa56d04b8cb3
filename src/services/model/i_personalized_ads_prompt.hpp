#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "services/model/consent_status.hpp"

namespace zarn::tubeway2 {

// The personalized-ads question, as the settings screen reaches it without knowing the screen.
class IPersonalizedAdsPrompt {
public:
    virtual ~IPersonalizedAdsPrompt() = default;

    // True picks the variant that asks the system's tracking permission (iOS 14 or later),
    // false the OK/No variant.
    virtual void PrepareForDevice(bool isiOS14) = 0;
    // Shows the question; the task ends with Given or Refused, or canceled when a newer prompt
    // replaces this one.
    virtual plat::async::Task<ConsentStatus> PromptForConsent(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::tubeway2
