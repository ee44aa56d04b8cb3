#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/analytics/ad_impression_data.hpp"
#include "services/analytics/bootstrap_step_data.hpp"

namespace zarn::analytics {

// The facade through which the ads framework and the start-up reports post package-level
// events. Each post runs two steps: the SDK step, meant for the crash-reporting SDK's own
// analytics, runs once that SDK has been checked unless the wrapper's sampling skips it; the
// analytics step posts through the analytics manager every time. The SDK steps are empty: the
// crash-reporting SDK receives no events. Failures of either step are logged on the
// "AnalyticsWrapper" channel and never reach the caller.
//
// The state belongs to the running engine; before Init nothing is skipped.
class AnalyticsWrapper {
public:
    using Step = std::function<void()>;

    // Reads the settings and the wrapper's sample value; registered as an after-first-scene hook.
    static void Init();
    static void ForceSetUserSampleValue(std::int32_t value);
    static void TrySetSampleUserProperty() {}
    static void UpdateIDFA(std::string value);

    static void PostAdLoadedEvent(std::string adUnit, std::int32_t timeMS);
    static void PostAdImpressionEvent(const AdImpressionData& data);
    static void PostAdRequestedEvent(std::string adUnit);
    static void PostDataResponse(std::string type, std::string response, std::int32_t timeMS);
    static void PostDataRequest(std::string type);
    static void PostBootstrapStart(std::string id, std::int32_t totalTimeMS);
    static void PostBootstrapStep(const BootstrapStepData& data);
    static void PostBootstrapEnd(std::string id, std::int32_t totalTimeMS);

    // True when the event is listed with a threshold below the sample value.
    static bool CheckEventShouldBeIgnored(std::string_view eventName);
    static void RunPostEvents(std::string_view eventName, Step sdkStep, const Step& analyticsStep);
};

}  // namespace zarn::analytics
