/*
 * Runs analytics for the process: it collects properties, times sessions, and holds events back
 * until they may go to the service that logs them. The static operations act on one shared State,
 * created on demand, so properties, a backend and events can be given before Init. Init installs
 * the field suppliers, opens the log and starts the first session; focus, pause, quit and
 * destruction of the app drive the state from there. LockObject guards most of the state,
 * FlushLock the flush handlers and g_instanceLock the instance pointer.
 */
#include "services/analytics/analytics_manager.hpp"

#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "core/settings/settings.hpp"
#include "core/utils/ranked_mutex.hpp"
#include "meta/storage/encrypted_file_storage_factory.hpp"
#include "meta/storage/file_storage_factory.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/time.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/stored_preferences.hpp"
#include "services/analytics/analytics_class_values.hpp"
#include "services/analytics/analytics_constants.hpp"
#include "services/analytics/analytics_event_with_device_data.hpp"
#include "services/analytics/analytics_package_settings.hpp"
#include "services/analytics/analytics_preferences.hpp"
#include "services/analytics/analytics_project_settings.hpp"
#include "services/analytics/app_state_listener.hpp"
#include "services/analytics/core_parameters.hpp"
#include "services/analytics/default_analytics_service.hpp"
#include "services/analytics/device_parameters.hpp"
#include "services/analytics/main_thread_token_provider.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"
#include "services/analytics/post_analytics_provider.hpp"
#include "services/analytics/utils.hpp"

namespace zarn::analytics {

namespace {

const common::Log& Logger() { return AnalyticsConstants::Logger(); }

// A backend as the caller gave it, kept whole so that one given before Init can be applied once
// the service exists.
struct Backend {
    std::shared_ptr<http::IHttpRequester> Requester;
    std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> TokenProvider;
    std::optional<std::string> BaseURL;
};

}  // namespace

// The manager's data and the steps that change it. It must be owned by a shared_ptr, because Init
// hands weak references to the listeners, the suppliers and the engagement task, none of which
// keep it alive.
struct AnalyticsManager::State : std::enable_shared_from_this<State> {
    using Lock = std::lock_guard<common::RankedRecursiveMutex>;

    // Recursive because methods that hold it call others that take it, as End does with
    // ReleaseDelayedEvents, and because the field suppliers lock it whether or not their caller
    // already has.
    common::RankedRecursiveMutex LockObject{common::LockRanks::AnalyticsManager, "analytics manager"};
    std::shared_ptr<AnalyticsProjectSettings> ProjectSettings;
    std::shared_ptr<AnalyticsPackageSettings> PackageSettings;
    CoreParameters EventsCoreParams;
    CommonParameters EventsCommonParams;
    DeviceParameters EventsDeviceParams;
    // Sent as the custom parameters of session_start events; null until SetGameLanguageSettings is
    // called.
    std::shared_ptr<const ParameterMap> GameLanguageSettings;
    std::optional<plat::Stopwatch> SessionTimeWatch;
    plat::async::CancellationSource EngagementTrackingTokenSource;
    // Atomic because the engagement task reads it without taking LockObject.
    std::atomic<bool> AppIsInPause{false};
    std::shared_ptr<DefaultAnalyticsService> Service;
    std::shared_ptr<PersistentAnalyticsEventLog> EventLog;
    std::unique_ptr<AnalyticsPreferences> Preferences;
    // ReleaseDelayedEvents clears this once a service exists, and nothing sets it again, so a
    // state holds events back for one stretch only.
    bool PostIsDelayed = true;
    std::vector<std::shared_ptr<AnalyticsEvent>> DelayedEventsList;
    bool HasCommonProperties = false;
    // The up-time counter at the last loss of focus, from which OnFocus measures how long the app
    // was away.
    std::int64_t TicksOnLostFocusMS = 0;

    // Beyond the Part: the lifetime of the state in C++.
    bool Started = false;
    bool Unavailable = false;  // the log could not be opened
    bool WarnedUnavailable = false;
    bool ShutDown = false;
    bool ReleaseRequested = false;  // a release before Init
    std::optional<Backend> PendingBackend;
    // Half an hour, in force until CreateService copies the value from the package settings.
    std::int32_t SessionTimeoutSeconds = 1800;

    // Separate from LockObject, so subscribing does not wait for work done under the manager's
    // lock.
    std::mutex FlushLock;
    std::map<Subscription, FlushHandler> FlushHandlers;
    Subscription NextFlushHandler = 1;

    void Init(plat::Engine& engine);
    void InstallSuppliers(const plat::Clock& clock);
    void SetBaseProperties(plat::Engine& engine);
    void CreateService(plat::Engine& engine);
    void StartNewSession();
    void PostSessionStart();
    void Post(std::shared_ptr<AnalyticsEvent> record);
    void ReleaseDelayedEvents();
    void ApplyBackend(Backend backend);
    void OnFocus(bool focused);
    void OnPause(bool paused);
    // Quit, or the engine going: held events go to the log, then every task ends.
    void End(bool engineGoing);
    void FlushFinished(ProcessAnalyticsEventsResponse response);
    static plat::async::Task<> EngagementTracking(std::weak_ptr<State> state, plat::Duration interval,
                                                  plat::async::CancellationToken stop);
};

namespace {

// Guards the pointer only; the state behind it has its own locks.
std::mutex g_instanceLock;
std::shared_ptr<AnalyticsManager::State> g_instance;

// Unlike Current, this does not create a state, so a mere query has no side effect.
std::shared_ptr<AnalyticsManager::State> Existing() {
    std::lock_guard lock(g_instanceLock);
    return g_instance;
}

// The comparison keeps a state that ends late from removing a newer one that has taken its place.
void Forget(const AnalyticsManager::State* state) {
    std::lock_guard lock(g_instanceLock);
    if (g_instance.get() == state) g_instance = nullptr;
}

}  // namespace

// After Forget has cleared the pointer, the next call here begins a new state with its own held
// events, properties and handlers.
std::shared_ptr<AnalyticsManager::State> AnalyticsManager::Current() {
    std::lock_guard lock(g_instanceLock);
    if (!g_instance) g_instance = std::make_shared<State>();
    return g_instance;
}

// The order of the steps matters. InstallSuppliers resets the clock values that StartNewSession
// reads, SetBaseProperties creates the Preferences that hold the session number, and CreateService
// loads the PackageSettings used for the engagement interval below.
void AnalyticsManager::State::Init(plat::Engine& engine) {
    {
        Lock lock(LockObject);
        if (Started || ShutDown) return;
        // Set before the long setup and under the lock, so a second call returns at once, even
        // while the first is still at work.
        Started = true;
    }
    InstallSuppliers(engine.clock());
    SetBaseProperties(engine);
    CreateService(engine);
    StartNewSession();
    PostSessionStart();

    AppStateListener& listener = AppStateListener::Create();
    // The callbacks hold this weak reference, so one that fires after the state is gone does
    // nothing.
    const std::weak_ptr<State> weak = weak_from_this();
    listener.OnAppFocus.add_listener([weak](bool focused) {
        if (const auto self = weak.lock()) self->OnFocus(focused);
    });
    listener.OnAppPaused.add_listener([weak](bool paused) {
        if (const auto self = weak.lock()) self->OnPause(paused);
    });
    listener.OnAppQuit.add_listener([weak] {
        // Quit leaves the state in place but shut down, so later posts are dropped. Destruction
        // also forgets it, after which Init can start a new one.
        if (const auto self = weak.lock()) self->End(false);
    });
    listener.OnDestroyed.add_listener([weak] {
        if (const auto self = weak.lock()) self->End(true);
    });

    const plat::Duration interval = std::chrono::seconds(PackageSettings->EngagementTrackingIntervalInSeconds);
    plat::async::forget(EngagementTracking(weak, interval, EngagementTrackingTokenSource.token()));

    std::optional<Backend> backend;
    bool release = false;
    {
        Lock lock(LockObject);
        // Requests that came before there was a service were only noted. They are taken under the
        // lock and carried out after it, the release first, so held events reach the service
        // before the backend is attached.
        backend = std::exchange(PendingBackend, std::nullopt);
        release = ReleaseRequested;
    }
    if (release) ReleaseDelayedEvents();
    if (backend) ApplyBackend(std::move(*backend));
}

// Reset clears the suppliers, so it has to run before they are set. Each supplier locks the state
// while it reads and gives an empty map once the state is gone.
void AnalyticsManager::State::InstallSuppliers(const plat::Clock& clock) {
    AnalyticsClassValues& values = AnalyticsClassValues::Instance();
    // The engine's clock times the events: virtual time in a headless run.
    values.Reset(&clock);
    const std::weak_ptr<State> weak = weak_from_this();
    values.SetCommonFieldsSupplier([weak] {
        const auto self = weak.lock();
        if (!self) return ParameterMap{};
        Lock lock(self->LockObject);
        return self->EventsCommonParams.Parameters();
    });
    values.SetCoreFieldsSupplier([weak] {
        const auto self = weak.lock();
        if (!self) return ParameterMap{};
        Lock lock(self->LockObject);
        const std::int64_t elapsed =
            self->SessionTimeWatch ? static_cast<std::int64_t>(self->SessionTimeWatch->elapsed_milliseconds()) : 0;
        // Written on every call, so session_time_ms is the age of the session when the event is
        // prepared, not when it was created. It is 0 while no stopwatch runs.
        self->EventsCoreParams.SetParameter("session_time_ms", elapsed);
        return self->EventsCoreParams.Parameters();
    });
    values.SetDeviceFieldsSupplier([weak] {
        const auto self = weak.lock();
        if (!self) return ParameterMap{};
        Lock lock(self->LockObject);
        return self->EventsDeviceParams.Parameters();
    });
}

// Fills the core and device fields that are set once per Init. The session fields come from
// StartNewSession and from the core supplier.
void AnalyticsManager::State::SetBaseProperties(plat::Engine& engine) {
    auto preferences = std::make_unique<AnalyticsPreferences>(plat::stored_preferences(engine));
    Lock lock(LockObject);
    const plat::Application& application = engine.application();
    const plat::DeviceInfo& device = engine.device();
    EventsCoreParams.Platform(application.platform());
    EventsCoreParams.ApplicationID(application.identifier());
    EventsCoreParams.ApplicationVersion(application.version());
    EventsCoreParams.UserID(preferences->UserID());
    EventsCoreParams.VendorID(device.unique_identifier);
    EventsCoreParams.SampleValue(preferences->SampleValue());
    EventsDeviceParams.Category(std::string(plat::enum_name(device.kind)));
    EventsDeviceParams.ModelName(device.model);
    EventsDeviceParams.OSName(device.operating_system);
    EventsDeviceParams.Locale(device.locale_identifier);
    EventsDeviceParams.DeviceGMTOffset(device.utc_offset_seconds);
    // From here on Post has a sample value to compare against and OnPause has something to save.
    Preferences = std::move(preferences);
}

// Opens the log and the service in local variables and publishes them together under the lock, so
// no other thread sees one without the other. A failure is logged and leaves both null, and Init
// carries on without a log.
void AnalyticsManager::State::CreateService(plat::Engine& engine) {
    auto project = common::Settings::Fetch<AnalyticsProjectSettings>();
    auto package = common::Settings::Fetch<AnalyticsPackageSettings>();
    std::shared_ptr<PersistentAnalyticsEventLog> eventLog;
    std::shared_ptr<DefaultAnalyticsService> service;
    try {
        // Without a configured path and with encryption off, the parts are "zarn_analytics" and
        // "raw"; with encryption on, the second is "enc". Encrypted and plain logs thus stay apart
        // when the setting changes.
        const std::string folder = package->PersistantPath.value_or("zarn_analytics");
        const std::string kind(package->UseEncryptionForStorage ? AnalyticsConstants::EncryptionPath
                                                                : AnalyticsConstants::NonEncryptionPath);
        const std::string root = engine.application().persistent_data_path().string();
        std::shared_ptr<tubeway2::IStorage> storage;
        if (package->UseEncryptionForStorage)
            storage = tubeway2::EncryptedFileStorageFactory(Logger(), root).Create({folder, kind});
        else storage = tubeway2::FileStorageFactory(Logger(), root).Create({folder, kind});
        eventLog = PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
            folder + "/" + kind, package->ChunkSizeThresholdKB, package->StorageLimitKB, std::move(storage), Logger());
        service = std::make_shared<DefaultAnalyticsService>(eventLog, Logger(), package->AutoFlushDelayInSeconds);
        const std::weak_ptr<State> weak = weak_from_this();
        // The subscription holds a weak reference, since the state owns the service and a strong
        // one would make a cycle that frees neither.
        service->SubscribeSendEventsChunkToServerFinished([weak](ProcessAnalyticsEventsResponse response) {
            if (const auto self = weak.lock()) self->FlushFinished(response);
        });
    } catch (...) {
        Logger().ErrorFormat("Analytics: the event log could not be opened, events of this run are dropped: {0}",
                             plat::message_of(std::current_exception()));
    }
    Lock lock(LockObject);
    ProjectSettings = std::move(project);
    PackageSettings = std::move(package);
    SessionTimeoutSeconds = PackageSettings->SessionTimeoutSeconds;
    EventLog = std::move(eventLog);
    Service = std::move(service);
    // Lets Post tell a log that failed to open, where events are dropped, from a service that does
    // not exist yet, where they are held.
    Unavailable = Service == nullptr;
}

// Begins a session: the number in the preferences goes up by one, say from 7 to 8, the id becomes
// the current event time in Unix milliseconds, and the stopwatch starts again. Preferences must
// exist, so SetBaseProperties has to come first.
void AnalyticsManager::State::StartNewSession() {
    Lock lock(LockObject);
    Preferences->SessionNo(Preferences->SessionNo() + 1);
    AnalyticsClassValues& values = AnalyticsClassValues::Instance();
    const std::int64_t ticks = values.MsTicksSinceDeviceStartup();
    EventsCoreParams.SetParameter(
        "session_id", Utils::GetUnixTimeInMillis(values.DeviceStartupTime() + std::chrono::milliseconds(ticks)));
    EventsCoreParams.SetParameter("session_no", Preferences->SessionNo());
    // Runs on the same clock as the event timestamps, so session_time_ms follows virtual time as
    // well.
    SessionTimeWatch = plat::Stopwatch::start_new(values.Clock());
}

// The language settings may still be null at this point. If the event is held back,
// ReleaseDelayedEvents adds them later.
void AnalyticsManager::State::PostSessionStart() {
    auto record = std::make_shared<AnalyticsEventWithDeviceData>();
    record->EventName = "session_start";
    {
        Lock lock(LockObject);
        record->CustomParameters = GameLanguageSettings;
    }
    Post(std::move(record));
}

// Every event posted through the manager comes here and meets the checks in order: sampling,
// shutdown, a missing log, holding back. What passes them all goes to the service.
void AnalyticsManager::State::Post(std::shared_ptr<AnalyticsEvent> record) {
    Lock lock(LockObject);
    if (ProjectSettings && Preferences && ProjectSettings->SampledEvents) {
        const auto& sampled = *ProjectSettings->SampledEvents;
        // With a limit of 10 for the event's name, a sample value of 10 passes and one of 25 is
        // dropped. Names without a limit always pass this check.
        if (const auto it = sampled.find(record->EventName);
            it != sampled.end() && it->second < Preferences->SampleValue())
            return;
    }
    if (ShutDown) return;
    if (Started && Unavailable) {
        // exchange returns the old flag, so the warning appears once per state however many events
        // are dropped.
        if (!std::exchange(WarnedUnavailable, true))
            Logger().Warning("Analytics: no event log in this run, events are dropped");
        return;
    }
    if (PostIsDelayed || !Service) {
        // The record waits unprepared, so its core, common and device fields are not filled in
        // yet.
        DelayedEventsList.push_back(std::move(record));
        return;
    }
    Service->PostEvent(*record);
}

// Ends the holding back and hands the held events to the service in the order they were posted.
// Calls after the first successful one return at once, so pause and quit can ask for it freely.
void AnalyticsManager::State::ReleaseDelayedEvents() {
    Lock lock(LockObject);
    if (!PostIsDelayed) return;
    if (!Service) {
        // Before Init (or without a log): they stay until there is a service.
        ReleaseRequested = true;
        return;
    }
    // The flag is cleared and the list drained under one lock, so an event posted by another
    // thread cannot overtake the held ones.
    PostIsDelayed = false;
    ReleaseRequested = false;
    std::vector<std::shared_ptr<AnalyticsEvent>> records = std::exchange(DelayedEventsList, {});
    for (const std::shared_ptr<AnalyticsEvent>& record : records) {
        // A session_start from Init is often older than the language settings, so it gets them
        // here unless it already has parameters.
        if (record->EventName == "session_start" && !record->CustomParameters && GameLanguageSettings)
            record->CustomParameters = GameLanguageSettings;
        try {
            Service->PostEvent(*record);
        } catch (...) {
            // One bad record does not cost the ones after it.
            Logger().ErrorFormat("Analytics: a held-back \"{0}\" event could not be logged: {1}", record->EventName,
                                 plat::message_of(std::current_exception()));
        }
    }
}

// Connects the service to a backend. Before Init the request is stored, and a later one replaces
// it; once Init has begun, a state without a service ignores it, as does one that was shut down.
void AnalyticsManager::State::ApplyBackend(Backend backend) {
    Lock lock(LockObject);
    if (ShutDown) return;
    if (!Service) {
        if (!Started) PendingBackend = std::move(backend);
        return;
    }
    // The caller's address wins, then the one in the project settings, then an empty string. An
    // empty address from the caller counts as none.
    const std::string base = backend.BaseURL && !backend.BaseURL->empty()
                                 ? *backend.BaseURL
                                 : ProjectSettings->BaseURL.value_or(std::string());
    std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokens;
    // tokens stays null when the caller gave no provider, so a null one is not wrapped.
    if (backend.TokenProvider) tokens = std::make_shared<MainThreadTokenProvider>(std::move(backend.TokenProvider));
    auto endpoint = std::make_shared<PostAnalyticsProvider>(std::move(backend.Requester), std::move(tokens), base,
                                                            PackageSettings->UseCompressionForFlush, Logger());
    Service->SetupBackend(std::move(endpoint), true);
}

// Losing focus posts an engagement event and notes the time. Gaining it starts a new session, with
// its own session_start, if the app was away longer than the timeout.
void AnalyticsManager::State::OnFocus(bool focused) {
    if (!focused) {
        auto record = std::make_shared<AnalyticsEvent>();
        record->EventName = "user_engagement";
        record->CustomParameters = UserEngagementParameters().SharedParameters();
        Post(std::move(record));
        Lock lock(LockObject);
        TicksOnLostFocusMS = Utils::GetMsTicksSinceDeviceStartup();
        return;
    }
    bool newSession = false;
    {
        Lock lock(LockObject);
        const std::int64_t away = Utils::GetMsTicksSinceDeviceStartup() - TicksOnLostFocusMS;
        // With a timeout of 1800 seconds, 1800000 ms away keeps the session and 1800001 ms ends
        // it. The product is taken in 64 bits because 32 would overflow from 2147484 seconds.
        newSession = std::int64_t{SessionTimeoutSeconds} * 1000 < away;
    }
    if (!newSession) return;
    StartNewSession();
    PostSessionStart();
}

// A paused app may be ended by the platform without a quit, so the preferences are saved and held
// events go to the log now. Resuming only clears the pause flag.
void AnalyticsManager::State::OnPause(bool paused) {
    AppIsInPause = paused;
    if (!paused) return;
    {
        Lock lock(LockObject);
        if (Preferences) Preferences->Save();
    }
    ReleaseDelayedEvents();
}

// Quit and destruction can both arrive, so this may run twice. Only the first run finds ShutDown
// unset and takes the service, which makes the service's Shutdown run once; a later run with
// engineGoing still clears the state.
void AnalyticsManager::State::End(bool engineGoing) {
    std::shared_ptr<DefaultAnalyticsService> service;
    {
        Lock lock(LockObject);
        if (!ShutDown) {
            // Held records would be lost with the process: they go to the log first.
            try {
                ReleaseDelayedEvents();
            } catch (...) {
                Logger().Exception(std::current_exception());
            }
            // Set under the same lock as the release, so each other post falls either before it
            // and is handled as usual, or after it and is dropped.
            ShutDown = true;
            service = Service;
        }
    }
    // Wakes the engagement task from its delay with a cancellation, which it swallows as its
    // normal end.
    EngagementTrackingTokenSource.cancel();
    // Outside the manager lock: the service waits for its thread.
    if (service) service->Shutdown();
    if (!engineGoing) return;
    {
        Lock lock(LockObject);
        Service = nullptr;
        EventLog = nullptr;
        Preferences = nullptr;
    }
    // Drops the pointer to the departing engine's clock, going back to the real one, and removes
    // the suppliers.
    AnalyticsClassValues::Instance().Reset();
    Forget(this);
}

// The handlers are copied and then called without FlushLock, so one of them may subscribe or
// unsubscribe. A handler removed in the meantime can still receive this response.
void AnalyticsManager::State::FlushFinished(ProcessAnalyticsEventsResponse response) {
    std::vector<FlushHandler> handlers;
    {
        std::lock_guard lock(FlushLock);
        for (const auto& [id, handler] : FlushHandlers) handlers.push_back(handler);
    }
    for (const FlushHandler& handler : handlers) handler(response);
}

// Posts an engagement event after each interval until it is cancelled or the state is gone. The
// strong reference lasts for one pass of the loop and is not held during the delay, so the waiting
// task does not prolong the state's life.
plat::async::Task<> AnalyticsManager::State::EngagementTracking(std::weak_ptr<State> state, plat::Duration interval,
                                                                plat::async::CancellationToken stop) {
    try {
        for (;;) {
            co_await plat::async::delay(interval, stop);
            const auto self = state.lock();
            if (!self) co_return;
            // A pause skips this interval's event, which is not made up for later; the loop goes
            // back to waiting.
            if (self->AppIsInPause) continue;
            auto record = std::make_shared<AnalyticsEvent>();
            record->EventName = "user_engagement";
            record->CustomParameters = UserEngagementParameters().SharedParameters();
            self->Post(std::move(record));
        }
    } catch (const plat::OperationCanceledException&) {
    } catch (...) {
        Logger().ErrorFormat("EngagementTracking - Exception: {0}", plat::message_of(std::current_exception()));
    }
}

// The class-wide operations.

void AnalyticsManager::Init() { Current()->Init(plat::Engine::current()); }

// Sets the common properties and asks for the held events to be released. Before Init that request
// is only noted. A second call on the same state throws before it changes anything.
void AnalyticsManager::InitWithCommonProperties(const CommonParameters& common) {
    const auto state = Current();
    {
        State::Lock lock(state->LockObject);
        if (state->HasCommonProperties) throw plat::InvalidOperationException(std::string(AlreadyCalledMessage));
        state->HasCommonProperties = true;
        state->EventsCommonParams.SetParameters(&common.Parameters());
    }
    state->ReleaseDelayedEvents();
}

// Common fields are read when an event is prepared, so a change also reaches events that are still
// held back.
void AnalyticsManager::SetCommonProperty(std::string_view key, std::string value) {
    const auto state = Current();
    State::Lock lock(state->LockObject);
    state->EventsCommonParams.SetParameter(key, std::move(value));
}

void AnalyticsManager::SetAdvertisingID(std::string id) { SetCommonProperty("advertising_id", std::move(id)); }
void AnalyticsManager::SetNetworkStatus(std::string status) { SetCommonProperty("net_type", std::move(status)); }
// Common properties are set as strings here, so a ping of 42 is stored as "42".
void AnalyticsManager::SetNetworkPing(std::int32_t ping) { SetCommonProperty("net_ping", std::to_string(ping)); }

// Affects session_start events only: those created from now on, and held ones that have no
// parameters yet.
void AnalyticsManager::SetGameLanguageSettings(const SessionParameters& settings) {
    const auto state = Current();
    State::Lock lock(state->LockObject);
    state->GameLanguageSettings = settings.SharedParameters();
}

void AnalyticsManager::SetupBackend(std::shared_ptr<http::IHttpRequester> requester,
                                    std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokenProvider,
                                    std::optional<std::string> baseURL) {
    Current()->ApplyBackend(Backend{std::move(requester), std::move(tokenProvider), std::move(baseURL)});
}

void AnalyticsManager::PostEvent(std::shared_ptr<AnalyticsEvent> record) {
    // A null record is ignored before Current could create a state for it.
    if (record) Current()->Post(std::move(record));
}

void AnalyticsManager::PostEvent(std::string eventName, ParameterMap parameters) {
    auto record = std::make_shared<AnalyticsEvent>();
    record->EventName = std::move(eventName);
    record->CustomParameters = std::make_shared<const ParameterMap>(std::move(parameters));
    Current()->Post(std::move(record));
}

void AnalyticsManager::PostEvent(std::string eventName, const EventParameters& parameters) {
    auto record = std::make_shared<AnalyticsEvent>();
    record->EventName = std::move(eventName);
    record->CustomParameters = parameters.SharedParameters();
    Current()->Post(std::move(record));
}

void AnalyticsManager::PostEventWithDeviceData(std::string eventName, const EventParameters& parameters) {
    auto record = std::make_shared<AnalyticsEventWithDeviceData>();
    record->EventName = std::move(eventName);
    record->CustomParameters = parameters.SharedParameters();
    Current()->Post(std::move(record));
}

// Handlers belong to the current state, so they and their ids end with it when the engine goes,
// and a new state needs new subscriptions.
AnalyticsManager::Subscription AnalyticsManager::SubscribeEventsFlushResponse(FlushHandler handler) {
    const auto state = Current();
    std::lock_guard lock(state->FlushLock);
    const Subscription id = state->NextFlushHandler++;
    state->FlushHandlers.emplace(id, std::move(handler));
    return id;
}

void AnalyticsManager::UnsubscribeEventsFlushResponse(Subscription subscription) {
    const auto state = Current();
    std::lock_guard lock(state->FlushLock);
    // An id that is unknown or already removed has no effect.
    state->FlushHandlers.erase(subscription);
}

// This and the following methods fix the event's name and whether the device fields go with it.
// Bootstrap steps and game data pulls are posted without them.
void AnalyticsManager::PostAdImpressionEvent(const AdImpressionParameters& p) {
    PostEventWithDeviceData("ad_impression", p);
}
void AnalyticsManager::PostAdRequestedEvent(const AdRequestedParameters& p) {
    PostEventWithDeviceData("ad_request", p);
}
void AnalyticsManager::PostAdLoadedEvent(const AdLoadedParameters& p) { PostEventWithDeviceData("ad_loaded", p); }
void AnalyticsManager::PostDataRequest(const DataRequestParameters& p) { PostEventWithDeviceData("data_req", p); }
void AnalyticsManager::PostDataResponse(const DataResponseParameters& p) { PostEventWithDeviceData("data_resp", p); }
void AnalyticsManager::PostBootStrapStart(const BootstrapParameters& p) {
    PostEventWithDeviceData("bootstrap_start", p);
}
void AnalyticsManager::PostBootStrapEnd(const BootstrapParameters& p) { PostEventWithDeviceData("bootstrap_end", p); }
void AnalyticsManager::PostBootStrapStep(const BootstrapStepParameters& p) { PostEvent("bootstrap_step", p); }
void AnalyticsManager::PostTransaction(const IAPTransactionParameters& p) { PostEventWithDeviceData("transaction", p); }
void AnalyticsManager::PostTransactionClick(const IAPTransactionParameters& p) {
    PostEventWithDeviceData("transaction_click", p);
}
void AnalyticsManager::PostGameData(const GameDataParameters& p) { PostEvent("game_data_pull", p); }

// Null before Init has opened the log, when opening failed, and after the engine is gone. After a
// mere quit it still returns the service, already shut down.
std::shared_ptr<DefaultAnalyticsService> AnalyticsManager::Service() {
    const auto state = Existing();
    if (!state) return nullptr;
    State::Lock lock(state->LockObject);
    return state->Service;
}

std::shared_ptr<PersistentAnalyticsEventLog> AnalyticsManager::EventLog() {
    const auto state = Existing();
    if (!state) return nullptr;
    State::Lock lock(state->LockObject);
    return state->EventLog;
}

bool AnalyticsManager::IsPostDelayed() {
    const auto state = Existing();
    // Without a state nothing has been released, and a new one would start by holding events back.
    if (!state) return true;
    State::Lock lock(state->LockObject);
    return state->PostIsDelayed;
}

}  // namespace zarn::analytics
