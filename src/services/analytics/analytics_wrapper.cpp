/*
 * Turns the ads and start-up reports into typed parameter sets and posts them through the
 * analytics manager. Each Post method hands RunPostEvents an event name and a lambda; the name is
 * only the sampling key, and the lambda fills the parameters and calls the manager. Sampling
 * compares the threshold from the settings with the wrapper's stored sample value and decides on
 * the SDK step alone. Init fills both into a state shared through the engine scope and guarded by
 * one mutex.
 */
#include "services/analytics/analytics_wrapper.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "core/engine/engine_scoped.hpp"
#include "core/log/log.hpp"
#include "core/log/log_channels.hpp"
#include "core/settings/settings.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/stored_preferences.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/analytics_wrapper_preferences.hpp"
#include "services/analytics/analytics_wrapper_settings.hpp"
#include "services/analytics/package_event_parameters.hpp"
#include "services/crashreporting/crash_reporting_application.hpp"

namespace zarn::analytics {

namespace {

// Lock guards both other members. Preferences stays null until Init or ForceSetUserSampleValue
// makes it, so readers must check it. The transparent comparator lets the map be searched with a
// string_view without building a string.
struct WrapperState {
    std::mutex Lock;
    std::map<std::string, std::int32_t, std::less<>> SampledEvents;
    std::unique_ptr<AnalyticsWrapperPreferences> Preferences;
};

std::shared_ptr<WrapperState> State() { return common::EngineScoped<WrapperState>::Current(); }

const common::Log& Logger() {
    static const common::Log logger{
        common::LogChannels::Console("AnalyticsWrapper", common::LogLevel::Error | common::LogLevel::Warning)};
    return logger;
}

// The crash-reporting SDK's own analytics receives nothing.
void NoSdkStep() {}

}  // namespace

// Settings and preferences are read before the lock is taken, because making the preferences can
// draw a value and saves them; other threads wait only for the swap into the state.
void AnalyticsWrapper::Init() {
    const std::shared_ptr<AnalyticsWrapperSettings> settings = common::Settings::Fetch<AnalyticsWrapperSettings>();
    auto preferences = std::make_unique<AnalyticsWrapperPreferences>(plat::stored_preferences(plat::Engine::current()));
    const auto state = State();
    std::lock_guard lock(state->Lock);
    // Needed when Init runs again on the same state: insert keeps existing keys, so old thresholds
    // would otherwise survive.
    state->SampledEvents.clear();
    if (settings->SampledEvents)
        state->SampledEvents.insert(settings->SampledEvents->begin(), settings->SampledEvents->end());
    state->Preferences = std::move(preferences);
}

// Works before Init too, by making the preferences on demand. The value is stored and saved, so an
// Init that follows finds the key and reads the forced value back instead of drawing one. The
// range is not checked here.
void AnalyticsWrapper::ForceSetUserSampleValue(std::int32_t value) {
    const auto state = State();
    std::lock_guard lock(state->Lock);
    if (!state->Preferences)
        state->Preferences =
            std::make_unique<AnalyticsWrapperPreferences>(plat::stored_preferences(plat::Engine::current()));
    state->Preferences->SampleValue(value);
}

// Goes straight to the manager, outside RunPostEvents, so an exception from it reaches the caller.
void AnalyticsWrapper::UpdateIDFA(std::string value) { AnalyticsManager::SetAdvertisingID(std::move(value)); }

bool AnalyticsWrapper::CheckEventShouldBeIgnored(std::string_view eventName) {
    // The local pointer is declared before the lock guard, so the mutex is released before this
    // reference to the state is dropped.
    const auto state = State();
    std::lock_guard lock(state->Lock);
    const auto it = state->SampledEvents.find(eventName);
    // An unlisted event is never ignored, nor is any event while there is no sample value to
    // compare with.
    if (it == state->SampledEvents.end() || !state->Preferences) return false;
    // The threshold itself still passes: with a threshold of 30, a sample value of 30 gives false
    // and 31 gives true.
    return it->second < state->Preferences->SampleValue();
}

// The SDK step is moved into the callback because it may run after this method has returned. The
// analytics step runs before the return, which is why it can be taken by reference and why the
// callers' lambdas may capture their arguments by reference. The state's lock is already released
// when either step starts.
void AnalyticsWrapper::RunPostEvents(std::string_view eventName, Step sdkStep, const Step& analyticsStep) {
    if (!CheckEventShouldBeIgnored(eventName)) {
        try {
            tubeway2::CrashReportingApplication::AddExecuteAfterInit(
                [sdkStep = std::move(sdkStep)](plat::sdk::DependencyStatus) {
                    // Calling an empty std::function would throw, so a caller may pass one to mean
                    // no step.
                    if (sdkStep) sdkStep();
                });
        } catch (...) {
            Logger().Error(std::string(plat::sdk::CrashReportingSdkSim::kSdkName) +
                           " exception: " + plat::message_of(std::current_exception()) + ", throwing up");
        }
    }
    // A separate try block, so a failure while registering the SDK step does not stop the
    // analytics step.
    try {
        analyticsStep();
    } catch (...) {
        Logger().Error("Analytics exception: " + plat::message_of(std::current_exception()));
    }
}

void AnalyticsWrapper::PostAdLoadedEvent(std::string adUnit, std::int32_t timeMS) {
    RunPostEvents("ad_loaded", NoSdkStep, [&] {
        AdLoadedParameters parameters;
        parameters.AdUnit(adUnit);
        parameters.TimeMS(timeMS);
        AnalyticsManager::PostAdLoadedEvent(parameters);
    });
}

void AnalyticsWrapper::PostAdImpressionEvent(const AdImpressionData& data) {
    RunPostEvents("ad_impression", NoSdkStep, [&] {
        AdImpressionParameters parameters;
        parameters.Ab(data.Ab);
        parameters.AdUnit(data.AdUnit);
        parameters.AuctionId(data.AuctionId);
        // A missing conversion value is posted as 0, as are the two revenues below, so a receiver
        // cannot tell missing from zero.
        parameters.ConversionValue(data.ConversionValue.value_or(0));
        parameters.Country(data.Country);
        // Narrowed from double to float, which keeps about seven significant digits.
        parameters.LifetimeRevenue(static_cast<float>(data.LifetimeRevenue.value_or(0.0)));
        // The low 32 bits, as the collector's field is 32 bits wide.
        parameters.LoadingMS(static_cast<std::int32_t>(static_cast<std::uint32_t>(data.AdDisplayTimeMS)));
        parameters.Revenue(static_cast<float>(data.Revenue.value_or(0.0)));
        parameters.Placement(data.Placement);
        parameters.AdNetwork(data.AdNetwork);
        parameters.InstanceName(data.InstanceName);
        parameters.Precision(data.Precision);
        parameters.InstanceID(data.InstanceId);
        parameters.SegmentName(data.SegmentName);
        parameters.EncryptedCPM(data.EncryptedCPM);
        AnalyticsManager::PostAdImpressionEvent(parameters);
    });
}

void AnalyticsWrapper::PostAdRequestedEvent(std::string adUnit) {
    // The sampling key is "ad_request", unlike the method's name; a threshold listed under any
    // other spelling has no effect.
    RunPostEvents("ad_request", NoSdkStep, [&] {
        AdRequestedParameters parameters;
        parameters.AdUnit(adUnit);
        AnalyticsManager::PostAdRequestedEvent(parameters);
    });
}

void AnalyticsWrapper::PostDataResponse(std::string type, std::string response, std::int32_t timeMS) {
    RunPostEvents("data_resp", NoSdkStep, [&] {
        DataResponseParameters parameters;
        parameters.Type(type);
        parameters.Response(response);
        parameters.TimeMS(timeMS);
        AnalyticsManager::PostDataResponse(parameters);
    });
}

void AnalyticsWrapper::PostDataRequest(std::string type) {
    RunPostEvents("data_req", NoSdkStep, [&] {
        DataRequestParameters parameters;
        parameters.Type(type);
        AnalyticsManager::PostDataRequest(parameters);
    });
}

// Start and end fill the same parameter type and differ in the sampling key and the manager call,
// so each can have its own threshold.
void AnalyticsWrapper::PostBootstrapStart(std::string id, std::int32_t totalTimeMS) {
    RunPostEvents("bootstrap_start", NoSdkStep, [&] {
        BootstrapParameters parameters;
        parameters.Id(id);
        parameters.TotalTimeMS(totalTimeMS);
        AnalyticsManager::PostBootStrapStart(parameters);
    });
}

void AnalyticsWrapper::PostBootstrapStep(const BootstrapStepData& data) {
    RunPostEvents("bootstrap_step", NoSdkStep, [&] {
        BootstrapStepParameters parameters;
        parameters.Id(data.Id);
        parameters.Sequence(data.Sequence);
        parameters.Stage(data.Stage);
        parameters.Item(data.Item);
        parameters.Status(data.Status);
        parameters.TimeMS(data.TimeMS);
        parameters.TotalTimeMS(data.TotalTimeMS);
        AnalyticsManager::PostBootStrapStep(parameters);
    });
}

void AnalyticsWrapper::PostBootstrapEnd(std::string id, std::int32_t totalTimeMS) {
    RunPostEvents("bootstrap_end", NoSdkStep, [&] {
        BootstrapParameters parameters;
        parameters.Id(id);
        parameters.TotalTimeMS(totalTimeMS);
        AnalyticsManager::PostBootStrapEnd(parameters);
    });
}

}  // namespace zarn::analytics
