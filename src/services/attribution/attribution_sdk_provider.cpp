/*
 * Carries tracking calls and consent to the attribution SDK on one start thread.
 * InitializeInternal checks the configuration, records engine and thread in the shared State,
 * creates the SDK's host object, applies the consent and starts the drain loop. A tracking call
 * that passes the consent test becomes a TrackingData record, consumed at once on the start thread
 * and pushed to State's queue on others. DrainQueue empties that queue, and both ways end in
 * ConsumeTrackingData, which picks the SDK call from the record's type. Conversion values travel
 * the other way, from the SDK to the manager's listeners.
 */
#include "services/attribution/attribution_sdk_provider.hpp"

#include <cxxabi.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>
#include <typeinfo>
#include <utility>

#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/attribution_sdk_host.hpp"
#include "platform/sdk/attribution_sdk_sim.hpp"
#include "platform/sys/threads.hpp"
#include "services/attribution/attribution_conversion_data_handler.hpp"
#include "services/attribution/attribution_sdk_configuration.hpp"
#include "services/attribution/attribution_thread_exception.hpp"
#include "services/attribution/user_attribution_init_exception.hpp"
#include "services/attribution/user_attribution_manager.hpp"

namespace zarn::userattribution {

namespace {

constexpr std::string_view SdkName = plat::sdk::AttributionSdkSim::kSdkName;

}  // namespace

// What the drain loop shares with the provider: the loop may outlive the provider by a frame.
struct AttributionSdkProvider::State {
    explicit State(common::Log logger) : Logger(std::move(logger)) {}

    common::Log Logger;
    plat::sys::ConcurrentQueue<std::unique_ptr<TrackingData>> Queue;
    // Set by the provider's destructor or by the loop itself on a quit request, and not reset
    // here; once true, the loop sends nothing more.
    std::atomic<bool> Quitting{false};
    // Written once, on the start thread, before anything reads it there; other threads only
    // compare it with their own.
    std::atomic<std::thread::id> StartThread{};
    // The engine the SDK was started in; used on the start thread only.
    plat::Engine* Engine = nullptr;
};

namespace {

using State = AttributionSdkProvider::State;

// Dereferences Engine without a test, so it may only be called after InitializeInternal has stored
// the engine.
plat::sdk::AttributionSdkSim& Sdk(const State& s) { return plat::sdk::AttributionSdkSim::of(*s.Engine); }

plat::sdk::AttributionAttributes ToAttributes(const AttributionValueMap& values) {
    plat::sdk::AttributionAttributes out;
    out.reserve(values.size());
    for (const auto& [key, value] : values) out.emplace_back(key, ToText(value));
    return out;
}

// False for a missing key and for a null value, but true for an empty string, which ToText alone
// could not tell from null.
bool HasNonNullValueForKey(const AttributionValueMap& values, std::string_view key) {
    const AttributionValue* value = values.Find(key);
    return value && !std::holds_alternative<std::monostate>(*value);
}

void ConsumeAdRevenueData(const State& s, const AdRevenueData& record) {
    plat::sdk::AttributionAdData ad;
    ad.ad_platform = record.MediationName;
    ad.currency = record.CurrencyCode;
    ad.revenue = static_cast<double>(record.Revenue);
    if (record.ImpressionData) {
        using Field = std::optional<std::string> plat::sdk::AttributionAdData::*;
        // Pairs each impression key with the SDK field it fills. Keys outside this table are not
        // passed on, and a field whose key is missing or null is left as it was constructed; a new
        // key needs only a new row and the array's size.
        static constexpr std::array<std::pair<std::string_view, Field>, 11> kOptionalFields{{
            {"ad_unit_id", &plat::sdk::AttributionAdData::ad_unit_id},
            {"ad_unit_name", &plat::sdk::AttributionAdData::ad_unit_name},
            {"impression_id", &plat::sdk::AttributionAdData::impression_id},
            {"network_name", &plat::sdk::AttributionAdData::network_name},
            {"ad_placement_name", &plat::sdk::AttributionAdData::ad_placement_name},
            {"ad_type", &plat::sdk::AttributionAdData::ad_type},
            {"precision", &plat::sdk::AttributionAdData::precision},
            {"ad_group_id", &plat::sdk::AttributionAdData::ad_group_id},
            {"ad_group_name", &plat::sdk::AttributionAdData::ad_group_name},
            {"ad_group_type", &plat::sdk::AttributionAdData::ad_group_type},
            {"ad_group_priority", &plat::sdk::AttributionAdData::ad_group_priority},
        }};
        for (const auto& [key, field] : kOptionalFields)
            if (HasNonNullValueForKey(*record.ImpressionData, key))
                ad.*field = ToText(*record.ImpressionData->Find(key));
    }
    Sdk(s).ad_revenue(std::move(ad));
}

std::string KindName(const TrackingData& record) {
    const char* raw = typeid(record).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete. If demangling fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

// Runs on the start thread, since each branch with a known type calls the SDK. A new TrackingData
// type needs its own branch here, or its records end in the error log.
void ConsumeTrackingData(const State& s, const TrackingData& record) {
    if (const auto* event = dynamic_cast<const EventData*>(&record)) {
        Sdk(s).event(event->EventName, ToAttributes(event->EvData));
    } else if (const auto* iap = dynamic_cast<const IAPData*>(&record)) {
        Sdk(s).revenue(iap->Currency, iap->Price);
    } else if (const auto* custom = dynamic_cast<const CustomRevenueData*>(&record)) {
        // The product's name, category, quantity and price go out only together with a SKU;
        // without one they are dropped and just event, currency and amount are sent.
        if (custom->ProductSKU)
            Sdk(s).custom_revenue(custom->EventName, custom->Currency, custom->Amount,
                                  {*custom->ProductSKU, custom->ProductName, custom->ProductCategory,
                                   custom->ProductQuantity, custom->ProductPrice});
        else Sdk(s).custom_revenue(custom->EventName, custom->Currency, custom->Amount);
    } else if (const auto* ad = dynamic_cast<const AdRevenueData*>(&record)) {
        ConsumeAdRevenueData(s, *ad);
    } else {
        s.Logger.ErrorFormat("Could not consume TrackingData of type: {0}. This should not happen!", KindName(record));
    }
}

// One queued record per frame, on the main thread, until the application quits or the engine goes.
plat::async::Task<> DrainQueue(std::shared_ptr<State> s) {
    while (!s->Quitting.load()) {
        try {
            co_await plat::async::next_frame();
        } catch (const plat::OperationCanceledException&) {
            // A cancelled frame wait ends the loop for good and leaves any queued records unsent.
            co_return;
        }
        // The engine's quit request is its quitting notice: what is still queued stays unsent.
        if (s->Engine->application().quit_requested()) s->Quitting.store(true);
        // Tested again after the wait because the provider may have been destroyed during that
        // frame.
        if (s->Quitting.load()) break;
        try {
            // Three waiting records take three frames; an empty queue just costs the loop a turn.
            if (std::optional<std::unique_ptr<TrackingData>> record = s->Queue.try_pop())
                ConsumeTrackingData(*s, **record);
        } catch (...) {
            // The record has already left the queue, so one that throws is logged and lost, and
            // the loop goes on with the next.
            s->Logger.Exception(std::current_exception());
        }
    }
}

void RaiseConversionData(std::int32_t value) {
    UserAttributionManager& manager = UserAttributionManager::Instance();
    // With no listener the value is dropped, not kept for one that registers later.
    if (manager.OnReceivedConversionData.listener_count() == 0) return;
    AttributionValueMap data;
    data.Set("ConversionValue", value);
    manager.OnReceivedConversionData.invoke(data);
}

}  // namespace

// The base class is built first and gets a copy of the logger, so that it can still be moved into
// the state afterwards.
AttributionSdkProvider::AttributionSdkProvider(common::Log logger)
    : BaseProvider(logger), _state(std::make_shared<State>(std::move(logger))) {}

// The drain loop holds its own reference to the state, so the flag stays readable after the
// provider is gone.
AttributionSdkProvider::~AttributionSdkProvider() { _state->Quitting.store(true); }

void AttributionSdkProvider::InitializeInternal() {
    const auto* configuration = dynamic_cast<const AttributionSdkConfiguration*>(Configuration());
    if (!configuration) {
        Logger().Error("No configuration found!");
        throw UserAttributionInitException("No configuration found!");
    }
    // A later call with a live host skips this block: it keeps the first start's settings and
    // starts no second drain loop.
    if (!_host) {
        plat::Engine& engine = plat::Engine::current();
        _state->Engine = &engine;
        // Must precede AfterInit: while the id is still the default one, SetGDPRConsent only keeps
        // the consent and does not switch the SDK.
        _state->StartThread.store(std::this_thread::get_id());
        Logger().InfoFormat("Creating the {0} callback object in the scene", SdkName);

        plat::SceneObject& object = engine.create_object(std::string(SdkName));
        object.set_hide_flags(plat::HideFlags::NotSaved);
        // The object stays inactive until the host's settings and the user id are in place, so
        // that activation finds both ready.
        object.set_active(false);
        engine.scenes().dont_destroy_on_load(object);
        plat::sdk::AttributionSdkHost& host = object.add_component<plat::sdk::AttributionSdkHost>();
        host.settings.api_key = configuration->APIKey;
        host.settings.api_secret = configuration->APISecret;
        host.settings.logging = configuration->Debug;
        host.settings.session_timeout_seconds = SessionTimeoutSeconds;
        plat::sdk::AttributionSdkSim::of(engine).set_custom_user_id(User().UserID);
        _host = plat::Handle<plat::sdk::AttributionSdkHost>(host);

        object.set_active(true);

        AfterInit();
        StartMainThreadTask();
    }
    SetInitialized(true);
}

// Needs the engine, start thread and host already set. The consent given at Initialize is applied
// first, through the same override that callers use, and so reaches the SDK now.
void AttributionSdkProvider::AfterInit() {
    SetGDPRConsent(User().GDPRConsentGiven);
    plat::sdk::AttributionSdkSim& sdk = Sdk(*_state);
    sdk.register_for_ad_network_attribution();
    _host.get().scene_object().add_component<AttributionConversionDataHandler>(&RaiseConversionData);
    // The handler passes on updates; a value the SDK holds by now is raised here directly.
    if (const std::optional<std::int32_t> value = sdk.conversion_value()) RaiseConversionData(*value);
}

void AttributionSdkProvider::StartMainThreadTask() { plat::async::forget(DrainQueue(_state)); }

// Before the start the stored id is the default one, which equals no running thread's, so this is
// false everywhere and tracking calls are queued until the drain loop runs.
bool AttributionSdkProvider::IsOnStartThread() const {
    return _state->StartThread.load() == std::this_thread::get_id();
}

void AttributionSdkProvider::SetGDPRConsent(bool consent) {
    // Before the SDK starts there is nothing to switch: the consent is only kept for the start.
    if (_state->StartThread.load() == std::thread::id()) {
        BaseProvider::SetGDPRConsent(consent);
        return;
    }
    // The check comes before the base call, so a refused change leaves the kept consent as it was.
    if (!IsOnStartThread()) throw AttributionThreadException();
    BaseProvider::SetGDPRConsent(consent);
    if (consent) Sdk(*_state).resume_all_tracking();
    else Sdk(*_state).stop_all_tracking();
}

// True tells the caller to drop the call; the tracking methods return on it before they build a
// record.
bool AttributionSdkProvider::LogWithoutConsent(std::string_view what) const {
    if (HasGDPRConsent()) return false;
    Logger().InfoFormat("{0} can not {1} because GDPR was not accepted. Ignoring!", SdkName, what);
    return true;
}

void AttributionSdkProvider::Enqueue(std::unique_ptr<TrackingData> record) { _state->Queue.push(std::move(record)); }

// A direct call does not wait for the queue, so it can overtake records queued earlier. Its
// exceptions reach the caller, while those of queued records are caught by the drain loop.
void AttributionSdkProvider::ConsumeOrEnqueue(std::unique_ptr<TrackingData> record) {
    if (IsOnStartThread()) ConsumeTrackingData(*_state, *record);
    else Enqueue(std::move(record));
}

void AttributionSdkProvider::TrackEvent(const std::string& eventName, const std::optional<AttributionData>& eventData) {
    const AttributionData none;
    const AttributionData& data = eventData ? *eventData : none;
    if (LogWithoutConsent("send events")) return;
    auto record = std::make_unique<EventData>();
    record->EventName = eventName;
    // The text values are copied into the record, which therefore does not depend on the caller's
    // map while it waits in the queue.
    for (const auto& [key, value] : data) record->EvData.Set(key, value);
    ConsumeOrEnqueue(std::move(record));
}

void AttributionSdkProvider::TrackIAP(double price, const std::string& currency) {
    if (LogWithoutConsent("TrackIAP")) return;
    auto record = std::make_unique<IAPData>();
    record->Price = price;
    record->Currency = currency;
    ConsumeOrEnqueue(std::move(record));
}

void AttributionSdkProvider::TrackCustomRevenue(const std::string& eventName,
                                                const std::optional<std::string>& currency, double amount,
                                                const std::optional<std::string>& productSKU,
                                                const std::string& productName, const std::string& productCategory,
                                                std::int32_t productQuantity, double productPrice) {
    if (LogWithoutConsent("TrackCustomRevenue")) return;
    // The consent test comes first, so without consent a null currency is ignored, not thrown on.
    // Past this check the currency can be dereferenced below.
    if (!currency)
        throw plat::ArgumentNullException(
            "currency", plat::format("Currency passed to this event is null. This will cause a crash in {0} on iOS so "
                                     "we are ignoring this revenue event.",
                                     SdkName));
    auto record = std::make_unique<CustomRevenueData>();
    record->EventName = eventName;
    record->Currency = *currency;
    record->Amount = amount;
    record->ProductSKU = productSKU;
    record->ProductName = productName;
    record->ProductCategory = productCategory;
    record->ProductQuantity = productQuantity;
    record->ProductPrice = productPrice;
    ConsumeOrEnqueue(std::move(record));
}

void AttributionSdkProvider::TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode,
                                            float revenue, const std::optional<AttributionValueMap>& impressionData) {
    if (LogWithoutConsent("TrackAdRevenue")) return;
    auto record = std::make_unique<AdRevenueData>();
    record->MediationName = mediationName;
    record->CurrencyCode = currencyCode;
    record->Revenue = revenue;
    // The whole map is copied; the choice of keys is made when the record is consumed.
    record->ImpressionData = impressionData;
    ConsumeOrEnqueue(std::move(record));
}

void AttributionSdkProvider::SetServerUninstallToken(const std::vector<std::uint8_t>& token) {
    if (LogWithoutConsent("set uninstall token")) return;
    if (!IsOnStartThread()) throw AttributionThreadException();
    // The bytes are copied one for one, with no hex or other encoding. Unlike tracking calls, this
    // one is not queued for the start thread.
    Sdk(*_state).set_push_device_token(std::string(token.begin(), token.end()));
}

std::size_t AttributionSdkProvider::QueuedCount() const { return _state->Queue.size(); }

}  // namespace zarn::userattribution
