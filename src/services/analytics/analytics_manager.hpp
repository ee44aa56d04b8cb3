#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/http/i_http_requester.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/package_event_parameters.hpp"
#include "services/analytics/process_analytics_events_response.hpp"
#include "services/analytics/session_parameters.hpp"
#include "services/model/common_parameters.hpp"
#include "services/model/event_parameters.hpp"

namespace zarn::analytics {

class DefaultAnalyticsService;
class PersistentAnalyticsEventLog;

// The one entry point through which the game records analytics. Its state lives in one object
// behind these class-wide operations; the object ends with its engine (at quit, or when the
// engine goes without one), and the next use starts a fresh one. Safe from any thread.
//
// Events wait in memory until the game has supplied the common properties (or the application
// pauses or quits); they carry the common values and the session time of their release and keep
// their creation timestamps. Events posted before Init wait until Init has made the service.
// When Init cannot open the event log (another process holds its folder), posts are dropped with
// one warning and the game goes on.
//
// Locks: the manager lock (re-entrant) may be held while the event log takes its own, never the
// reverse (checked in debug builds).
class AnalyticsManager {
public:
    using FlushHandler = std::function<void(ProcessAnalyticsEventsResponse)>;
    using Subscription = std::uint64_t;

    static constexpr std::string_view AlreadyCalledMessage =
        "Function already called, please use SetCommonProperty, ChangeGameLanguageSettingsor ChangeAdvertisingID.";

    // Start-up over the current engine; runs once per engine (registered as an after-first-scene
    // hook).
    static void Init();
    // Sets the common set once and releases the held events; a second call throws
    // InvalidOperationException (AlreadyCalledMessage) and changes nothing.
    static void InitWithCommonProperties(const CommonParameters& common);
    static void SetCommonProperty(std::string_view key, std::string value);
    static void SetAdvertisingID(std::string id);
    static void SetNetworkStatus(std::string status);
    static void SetNetworkPing(std::int32_t ping);
    // Its map is shared, not copied.
    static void SetGameLanguageSettings(const SessionParameters& settings);
    // Uploads start, over the requester and the token provider (either may be null: nothing is
    // sent then). No base URL: the project settings' BaseURL.
    static void SetupBackend(std::shared_ptr<http::IHttpRequester> requester,
                             std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokenProvider,
                             std::optional<std::string> baseURL = std::nullopt);

    // A supersized event's failure reaches the caller.
    static void PostEvent(std::shared_ptr<AnalyticsEvent> record);
    static void PostEvent(std::string eventName, ParameterMap parameters);
    static void PostEvent(std::string eventName, const EventParameters& parameters);
    static void PostEventWithDeviceData(std::string eventName, const EventParameters& parameters);

    // OnEventsFlushResponse: every upload's outcome, on the upload's thread.
    static Subscription SubscribeEventsFlushResponse(FlushHandler handler);
    static void UnsubscribeEventsFlushResponse(Subscription subscription);

    static void PostAdImpressionEvent(const AdImpressionParameters& parameters);
    static void PostAdRequestedEvent(const AdRequestedParameters& parameters);
    static void PostAdLoadedEvent(const AdLoadedParameters& parameters);
    static void PostDataRequest(const DataRequestParameters& parameters);
    static void PostDataResponse(const DataResponseParameters& parameters);
    static void PostBootStrapStart(const BootstrapParameters& parameters);
    static void PostBootStrapEnd(const BootstrapParameters& parameters);
    static void PostBootStrapStep(const BootstrapStepParameters& parameters);
    static void PostTransaction(const IAPTransactionParameters& parameters);
    static void PostTransactionClick(const IAPTransactionParameters& parameters);
    static void PostGameData(const GameDataParameters& parameters);

    // For tests and tools: what the current manager holds (null before Init or when the log
    // could not be opened).
    static std::shared_ptr<DefaultAnalyticsService> Service();
    static std::shared_ptr<PersistentAnalyticsEventLog> EventLog();
    // Events are held back.
    static bool IsPostDelayed();

    struct State;

private:
    static std::shared_ptr<State> Current();
};

}  // namespace zarn::analytics
