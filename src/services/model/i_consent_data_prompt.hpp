#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "services/model/consent_status.hpp"

namespace zarn::tubeway2 {

struct MetaEnvironment;

// The data-handling notice, as the settings screen reaches it without knowing the screen.
class IConsentDataPrompt {
public:
    virtual ~IConsentDataPrompt() = default;

    // Shows the notice with the environment's terms and privacy links; the task ends with the
    // player's answer, or canceled when a newer prompt replaces this one.
    virtual plat::async::Task<ConsentStatus> PromptForConfirm(const MetaEnvironment& environment,
                                                              plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::tubeway2
