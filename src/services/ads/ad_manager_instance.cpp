// The instance side of AdManager: initialisation, the ready lists, playing, capping, the
// provider's notifications and the advertising id.
#include <algorithm>
#include <atomic>
#include <cstdint>

#include "core/engine/engine_scoped.hpp"
#include "platform/engine/engine.hpp"
#include "services/ads/abstract_interstitial.hpp"
#include "services/ads/abstract_rewarded_ad.hpp"
#include "services/ads/ad_configuration.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/ad_manager_analytics.hpp"
#include "services/ads/ad_manager_not_initialized.hpp"
#include "services/ads/ad_request_manager.hpp"
#include "services/ads/ad_system_constants.hpp"
#include "services/ads/ad_user_data.hpp"
#include "services/ads/advertising_id_helper.hpp"
#include "services/ads/atomic_shared_ptr.hpp"
#include "services/ads/base_ad_manager_provider.hpp"
#include "services/ads/utils.hpp"

namespace zarn::ads {

// The instance's fields belong to the engine it is used in: a later engine (the next test)
// starts with a manager that was never initialised.
struct AdManager::InstanceState {
    // A handle, not an owner: the asset can go while the state lives, so users call try_get and
    // handle null.
    plat::Handle<AdConfiguration> _configuration;
    // Null until Initialize finds a provider, so methods test IsInitialized before they
    // dereference it.
    std::unique_ptr<BaseAdManagerProvider> _provider;
    std::unique_ptr<AdvertisingIdHelper> _advertisingIdHelper;
    std::shared_ptr<AdUserData> _userData;
    // Set only near the end of a successful Initialize. An aborted attempt leaves it false, and
    // Initialize may then be called again.
    bool IsInitialized = false;
    // Read by the notification handlers on a provider's threads while Initialize may replace it.
    AtomicSharedPtr<const common::Log> Logger{std::make_shared<const common::Log>(common::Log::Null())};
    // Atomic because the rewarded-requested handler reads it on whatever thread the provider
    // reports from.
    std::atomic<bool> isAutoLoadDisabled{false};
    // Ads created and not yet played, at most one per placement name. Neither ready list has a
    // lock, unlike the atomic fields around them, so they must not be touched from the provider's
    // notification handlers.
    std::vector<std::shared_ptr<AbstractInterstitial>> _readyInterstitials;
    std::vector<std::shared_ptr<AbstractRewardedAd>> _readyRewardedVideos;
    std::atomic<bool> IsAdPlaying{false};
    // Never null: it starts with the default object, and UseAnalytics puts a default in place of
    // null. SafeSend relies on this when it dereferences the pointer.
    AtomicSharedPtr<AdManagerAnalytics> Analytics{std::make_shared<AdManagerAnalytics>()};

    AtomicEvent<> OnAnyAdOpened;
    AtomicEvent<> OnAnyAdClosed;
    AtomicEvent<const ImpressionData&> OnAdImpressionSuccess;
    AtomicEvent<> OnRewardedAdRequested;
    AtomicEvent<> OnInterstitialAdRequested;
    AtomicEvent<std::int64_t> OnRewardedAdLoaded;
    AtomicEvent<std::int64_t> OnInterstitialAdLoaded;

    // The links into the providers' shared events, which outlive this state.
    BaseAdManagerProvider::PairedHandlerId OpenedLink, ClosedLink;
    BaseAdManagerProvider::HandlerId ImpressionLink = 0;

    // Unlinks the static events before the fields are destroyed. It also runs for a state that was
    // never linked, so the Remove calls get default ids then and must accept them.
    ~InstanceState() {
        BaseAdManagerProvider::RemoveOnAnyAdOpened(OpenedLink);
        BaseAdManagerProvider::RemoveOnAnyAdClosed(ClosedLink);
        BaseAdManagerProvider::RemoveOnImpressionSuccess(ImpressionLink);
    }

    // Returns a copy, so the caller's logger stays usable when Initialize stores another one
    // meanwhile.
    common::Log CurrentLogger() const { return *Logger.load(); }

    // An analytics post never stops the handler that makes it.
    template <class Post>
    void SafeSend(Post&& post) const {
        try {
            // The pointer returned by load lives until this statement ends, which keeps the
            // analytics object alive through the post even if UseAnalytics swaps it on another
            // thread.
            post(*Analytics.load());
        } catch (...) {
            CurrentLogger().Exception(std::current_exception());
        }
    }

    // Guards the operations that need a provider. The yes/no queries don't throw: before
    // initialisation the capping checks answer true and IsRewardedAdPlaying answers false.
    void ThrowIfNotInitialized() const {
        if (!IsInitialized) throw AdManagerNotInitialized();
    }
};

namespace {

using StatePtr = std::shared_ptr<AdManager::InstanceState>;

// Copies an impression into the analytics type. Absent optional numbers become 0, so analytics
// can't tell a missing revenue from a revenue of zero.
analytics::AdImpressionData ToAnalytics(const ImpressionData& data) {
    analytics::AdImpressionData out;
    out.AuctionId = data.AuctionId;
    out.AdUnit = data.AdUnit;
    out.AdNetwork = data.AdNetwork;
    out.InstanceName = data.InstanceName;
    out.InstanceId = data.InstanceId;
    out.Country = data.Country;
    out.Placement = data.Placement;
    out.Precision = data.Precision;
    out.Ab = data.Ab;
    out.SegmentName = data.SegmentName;
    out.EncryptedCPM = data.EncryptedCPM;
    out.AdDisplayTimeMS = static_cast<std::int32_t>(data.AdDisplayTimeMS);
    // Going through float rounds the amount to single precision before it is widened again: a
    // revenue of 0.1 is posted as about 0.100000001.
    out.Revenue = static_cast<double>(static_cast<float>(data.Revenue.value_or(0.0)));
    out.LifetimeRevenue = static_cast<double>(static_cast<float>(data.LifetimeRevenue.value_or(0.0)));
    out.ConversionValue = data.ConversionValue.value_or(0);
    return out;
}

// The posts name the ad unit by its enumerator, so renaming an enumerator changes what analytics
// receives.
std::string UnitName(AdSystemConstants::AdUnitTypes unit) { return std::string(plat::enum_name(unit)); }

// The handlers hold the state weakly: the providers' shared events may outlive it.
template <class... Args, class Handle>
auto Linked(const StatePtr& state, Handle handle) {
    // Callers spell out Args, since they can't be deduced from the handler. The locked pointer
    // keeps the state alive until the handler returns; once the state is gone, the event is
    // ignored.
    return [weak = std::weak_ptr<AdManager::InstanceState>(state), handle](Args... args) {
        if (const StatePtr locked = weak.lock()) handle(*locked, args...);
    };
}

// Connects the provider's notifications to the state's own events. It must run once per state: a
// second run would overwrite the stored ids, leaving the first handlers without a way to be
// removed, and would report everything twice. The IsInitialized check in Initialize ensures this.
void LinkProvider(const StatePtr& state) {
    BaseAdManagerProvider& provider = *state->_provider;
    state->OpenedLink = BaseAdManagerProvider::AddOnAnyAdOpened(Linked<>(state, [](AdManager::InstanceState& s) {
        // The flag changes before the event is raised, so a subscriber that asks IsAdPlaying
        // during the call sees the new value. The closed handler keeps the same order.
        s.IsAdPlaying = true;
        s.OnAnyAdOpened.Raise();
    }));
    state->ClosedLink = BaseAdManagerProvider::AddOnAnyAdClosed(Linked<>(state, [](AdManager::InstanceState& s) {
        s.IsAdPlaying = false;
        s.OnAnyAdClosed.Raise();
    }));
    state->ImpressionLink = BaseAdManagerProvider::AddOnImpressionSuccess(
        Linked<const ImpressionData&>(state, [](AdManager::InstanceState& s, const ImpressionData& data) {
            // The post comes first, and SafeSend swallows its failure, so subscribers still get
            // the impression when analytics throws.
            s.SafeSend([&](AdManagerAnalytics& a) { a.PostAdImpressionEvent(ToAnalytics(data)); });
            s.OnAdImpressionSuccess.Raise(data);
        }));
    provider.AddOnRewardedAdLoaded(Linked<std::int64_t>(state, [](AdManager::InstanceState& s, std::int64_t ms) {
        // Analytics takes 32 bits, enough for about 24.8 days of milliseconds, while subscribers
        // below receive the full 64-bit time.
        s.SafeSend([&](AdManagerAnalytics& a) {
            a.PostAdLoadedEvent(UnitName(AdSystemConstants::AdUnitTypes::rewarded_video),
                                static_cast<std::int32_t>(ms));
        });
        s.OnRewardedAdLoaded.Raise(ms);
    }));
    provider.AddOnInterstitialAdLoaded(Linked<std::int64_t>(state, [](AdManager::InstanceState& s, std::int64_t ms) {
        s.SafeSend([&](AdManagerAnalytics& a) {
            a.PostAdLoadedEvent(UnitName(AdSystemConstants::AdUnitTypes::interstitial), static_cast<std::int32_t>(ms));
        });
        s.OnInterstitialAdLoaded.Raise(ms);
    }));
    provider.AddOnRewardedVideoRequested(Linked<>(state, [](AdManager::InstanceState& s) {
        // Rewarded requests are posted to analytics only when automatic loading is off, whereas
        // interstitial requests are posted either way. Subscribers are told in both cases.
        if (s.isAutoLoadDisabled)
            s.SafeSend([](AdManagerAnalytics& a) {
                a.PostAdRequestedEvent(UnitName(AdSystemConstants::AdUnitTypes::rewarded_video));
            });
        s.OnRewardedAdRequested.Raise();
    }));
    provider.AddOnInterstitialAdRequested(Linked<>(state, [](AdManager::InstanceState& s) {
        s.SafeSend([](AdManagerAnalytics& a) {
            a.PostAdRequestedEvent(UnitName(AdSystemConstants::AdUnitTypes::interstitial));
        });
        s.OnInterstitialAdRequested.Raise();
    }));
}

// Runs one phase over the hook list. A hook lacking the factory for that phase is skipped, and one
// with both factories is asked for an instance again in each phase, so it can't count on its
// members carrying over. Nothing is caught here: a hook that throws ends Initialize before the
// manager counts as initialised.
void RunAdapterHooks(const common::Log& logger, const std::shared_ptr<AdUserData>& user,
                     const std::vector<AdapterHookClass>& hooks, bool pre) {
    for (const AdapterHookClass& hook : hooks) {
        if (pre && hook.CreateOnPreInit) {
            const auto instance = hook.CreateOnPreInit();
            logger.InfoFormat("Calling OnPreInit for class: {0}", hook.FullName);
            instance->OnPreInit(user);
        } else if (!pre && hook.CreateOnPostInit) {
            const auto instance = hook.CreateOnPostInit();
            logger.InfoFormat("Calling OnPostInit for class: {0}", hook.FullName);
            instance->OnPostInit(user);
        }
    }
}

// Reuses the request manager if there is one and creates its scene object otherwise. Init runs in
// both cases, so a repeated Initialize after an aborted one gives it a fresh dispatcher and
// services.
void EnsureRequestManager(const common::Log& logger) {
    if (!AdRequestManager::Instance()) {
        plat::SceneObject& object = plat::Engine::current().create_object(std::string(AdRequestManager::ObjectName));
        object.set_hide_flags(plat::HideFlags::NotSaved);
        object.add_component<AdRequestManager>();
    }
    // Relies on add_component having made Instance() non-null by the time it returns.
    AdRequestManager::Instance()->Init(logger);
}

// The accessor is passed in because the two ad types spell it differently: PlacementName for
// interstitials, placementName for rewarded ads.
template <class Ad>
bool HasReady(const std::vector<std::shared_ptr<Ad>>& ready, const std::string& placementName,
              const std::string& (Ad::*name)() const) {
    return std::any_of(ready.begin(), ready.end(),
                       [&](const std::shared_ptr<Ad>& ad) { return ((*ad).*name)() == placementName; });
}

// Keeps one ad per placement name: with an ad for "a" and one for "b" ready, a new one for "a"
// leaves "b" followed by the new "a". The new ad must not be null.
template <class Ad>
void ReplaceReady(std::vector<std::shared_ptr<Ad>>& ready, const std::shared_ptr<Ad>& made,
                  const std::string& (Ad::*name)() const) {
    std::erase_if(ready, [&](const std::shared_ptr<Ad>& ad) { return ((*ad).*name)() == ((*made).*name)(); });
    ready.push_back(made);
}

// Matches by address, not by name, so playing an older ad object leaves a newer ready ad for the
// same placement in the list.
template <class Ad>
void Forget(std::vector<std::shared_ptr<Ad>>& ready, const Ad& played) {
    std::erase_if(ready, [&](const std::shared_ptr<Ad>& ad) { return ad.get() == &played; });
}

}  // namespace

// Callers hold the returned pointer for the whole call, which keeps the state alive while they use
// it.
std::shared_ptr<AdManager::InstanceState> AdManager::State() const {
    return common::EngineScoped<InstanceState>::Current();
}

// Failures are logged and end in a plain return, not an exception, so callers learn the outcome
// from IsInitialized(). The checks come before the request manager is touched, and the provider is
// started only once both it and an active configuration are found.
void AdManager::Initialize(common::Log logger, std::shared_ptr<AdUserData> user, bool disableAutoAdLoading) {
    const StatePtr s = State();
    // Stored before any check, so a call that is refused below still replaces the logger.
    s->Logger.store(std::make_shared<const common::Log>(logger));
    s->_userData = user;
    if (s->IsInitialized) {
        logger.Warning("Cannot initialize the ad system twice");
        return;
    }
    if (!user) {
        logger.Error("You must pass user data when initializing the ad manager.");
        return;
    }
    if (!user->Validate(logger)) {
        logger.Error("Invalid user data given. Check logs for more info.");
        return;
    }
    s->isAutoLoadDisabled = disableAutoAdLoading;
    EnsureRequestManager(logger);
    logger.Info("Initializing Ad Manager");

    s->_provider = Utils::FindValidInstance<BaseAdManagerProvider>(logger, logger);
    if (!s->_provider) {
        logger.Error("No provider found. Abort!");
        return;
    }
    AdConfiguration* configuration = AdConfiguration::ActiveConfiguration();
    if (!configuration) {
        logger.Error("Unable to get active configuration");
        return;
    }
    s->_configuration = plat::Handle<AdConfiguration>(configuration);

    // Collected once and used for both phases, so the pre and post passes see the same hooks in
    // the same order around the provider's own Initialize.
    const std::vector<AdapterHookClass> hooks =
        Utils::Ads_GetAllClassesWithInterface({Utils::HookInterface::OnPreInit, Utils::HookInterface::OnPostInit});
    RunAdapterHooks(logger, user, hooks, true);
    s->_provider->Initialize(configuration, user, disableAutoAdLoading);
    RunAdapterHooks(logger, user, hooks, false);

    // Reached only if the hooks and the provider didn't throw. The handlers are linked after the
    // provider has started, so notifications it raises during its own Initialize don't reach this
    // state.
    s->IsInitialized = true;
    LinkProvider(s);
    // Made last: if this throws, the manager still counts as initialised but has no helper, a case
    // RequestAdvertisingIdentifierAsync checks for.
    s->_advertisingIdHelper = std::make_unique<AdvertisingIdHelper>();
}

bool AdManager::IsInitialized() const { return State()->IsInitialized; }
bool AdManager::IsAdPlaying() const { return State()->IsAdPlaying; }
common::Log AdManager::Logger() const { return State()->CurrentLogger(); }

// Looks only at the ads made by CreateInterstitial and not yet played. Before initialisation the
// list is empty and the answer is false.
bool AdManager::HasInterstitialReady(const std::string& placementName) const {
    return HasReady(State()->_readyInterstitials, placementName, &AbstractInterstitial::PlacementName);
}

bool AdManager::HasRewardedVideoReady(const std::string& placementName) const {
    return HasReady(State()->_readyRewardedVideos, placementName, &AbstractRewardedAd::placementName);
}

bool AdManager::IsRewardedAdPlaying() const {
    const StatePtr s = State();
    // The order matters: _provider may be null while IsInitialized is false.
    return s->IsInitialized && s->_provider->IsAnyRewardedAdPlaying();
}

void AdManager::RequestInterstitial(const std::string& placement, RequestType requestType,
                                    AdRequest::TokenSource tokenSource, AdRequest::Callback responseCallback) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    // The provider takes the token source before the callback here, but the callback first for
    // rewarded ads.
    s->_provider->RequestInterstitial(placement, std::move(tokenSource), std::move(responseCallback), requestType);
}

std::shared_ptr<AbstractInterstitial> AdManager::CreateInterstitial(const std::string& placementName,
                                                                    std::shared_ptr<IInterstitialListener> listener) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    std::shared_ptr<AbstractInterstitial> made = s->_provider->CreateInterstitial(placementName, std::move(listener));
    // A null result leaves an earlier ready ad for this placement in place.
    if (made) ReplaceReady(s->_readyInterstitials, made, &AbstractInterstitial::PlacementName);
    return made;
}

// The ad leaves the ready list only after the provider's Play returns, so one whose Play throws
// stays ready. True means the call went through, not that the ad was shown.
bool AdManager::Play(AbstractInterstitial& interstitial) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    s->_provider->Play(interstitial);
    Forget(s->_readyInterstitials, interstitial);
    return true;
}

bool AdManager::PlayLoadedInterstitial(const std::string& placementName) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    for (const auto& ad : s->_readyInterstitials)
        if (ad->PlacementName() == placementName) {
            // Play erases this entry from the list being walked, so the copy keeps the ad alive,
            // and the loop must return at once because its iterators are no longer valid.
            const std::shared_ptr<AbstractInterstitial> keep = ad;
            Play(*keep);
            return true;
        }
    return false;
}

// An uninitialised manager reports every placement as capped. The client's own rules are asked
// first, and the provider only if they allow the ad.
bool AdManager::IsInterstitialCapped(const std::string& placementName) {
    const StatePtr s = State();
    if (!s->IsInitialized) return true;
    if (IsPlacementClientCapped(ClientCappingConditionalList::AdUnit::Interstitial, placementName)) return true;
    return s->_provider->IsInterstitialCapped(placementName);
}

void AdManager::RequestRewardedAd(const std::string& placementName, RequestType requestType,
                                  AdRequest::TokenSource tokenSource, AdRequest::Callback responseCallback) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    s->_provider->RequestRewardedAd(placementName, std::move(responseCallback), std::move(tokenSource), requestType);
}

std::shared_ptr<AbstractRewardedAd> AdManager::CreateRewardedAd(const std::string& placementName,
                                                                std::shared_ptr<IRewardedAdListener> listener) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    std::shared_ptr<AbstractRewardedAd> made = s->_provider->CreateRewardedAd(placementName, std::move(listener));
    if (made) ReplaceReady(s->_readyRewardedVideos, made, &AbstractRewardedAd::placementName);
    return made;
}

bool AdManager::Play(AbstractRewardedAd& rewardedAd) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    // Unlike for interstitials, the provider's answer is returned. The ad is forgotten even when
    // that answer is false, so it has to be created again before another try.
    const bool played = s->_provider->Play(rewardedAd);
    Forget(s->_readyRewardedVideos, rewardedAd);
    return played;
}

bool AdManager::PlayLoadedRewardedVideo(const std::string& placementName) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    for (const auto& ad : s->_readyRewardedVideos)
        if (ad->placementName() == placementName) {
            const std::shared_ptr<AbstractRewardedAd> keep = ad;
            // The copy is needed for the same reason as in PlayLoadedInterstitial. A false result
            // can therefore mean either no ready ad or a provider that declined to play it.
            return Play(*keep);
        }
    return false;
}

bool AdManager::IsRewardedAdCapped(const std::string& placementName) {
    const StatePtr s = State();
    if (!s->IsInitialized) return true;
    if (IsPlacementClientCapped(ClientCappingConditionalList::AdUnit::RewardedAd, placementName)) return true;
    return s->_provider->IsRewardedAdCapped(placementName);
}

bool AdManager::IsPlacementClientCapped(ClientCappingConditionalList::AdUnit adUnit, const std::string& placementName) {
    const StatePtr s = State();
    if (!s->IsInitialized) return true;
    AdConfiguration* configuration = s->_configuration.try_get();
    // Assets stay loaded with their engine; one that went cannot say what is allowed.
    if (!configuration) return true;
    return configuration->ClientCappingConditionalList().IsPlacementCapped(adUnit, placementName);
}

void AdManager::SetUserConsent(bool consentGiven) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    s->_provider->SetUserConsent(consentGiven);
}

void AdManager::ValidateIntegration() {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    s->_provider->ValidateIntegration();
}

// The second value of the result tells whether the callback has already been answered: true when
// the default id was delivered before returning, false when the request went to the helper.
std::pair<bool, bool> AdManager::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    const StatePtr s = State();
    s->ThrowIfNotInitialized();
    // Held weakly so that a pending request doesn't keep the state alive after its engine has
    // gone.
    std::weak_ptr<InstanceState> weak = s;
    AdvertisingIdCallback wrapper = [weak, callback = std::move(callback)](const std::string& advertisingId,
                                                                           bool trackingEnabled,
                                                                           const std::string& errorMsg) {
        // The caller hears every outcome, including errors. Analytics gets the id only afterwards,
        // and only when tracking is enabled and the id isn't empty.
        if (callback) callback(advertisingId, trackingEnabled, errorMsg);
        if (!trackingEnabled || advertisingId.empty()) return;
        // The manager that asked went with its engine: nothing to tell.
        const StatePtr locked = weak.lock();
        if (!locked) return;
        const std::shared_ptr<AdManagerAnalytics> analytics = locked->Analytics.load();
        analytics->UpdateIDFA(advertisingId);
    };
    // The real id is requested only with consent given and for a user not marked as COPPA.
    // Everyone else gets the default id with tracking off, so the wrapper stops before UpdateIDFA.
    if (s->_userData->ConsentGiven() && !s->_userData->IsCoppaUser()) {
        if (!s->_advertisingIdHelper)
            throw plat::InvalidOperationException(
                "The advertising id cannot be asked for: the advertising-id helper could not be made when the ads "
                "manager initialized.");
        s->_advertisingIdHelper->RequestAdvertisingIdentifierAsync(std::move(wrapper));
        return {true, false};
    }
    wrapper(AdSystemConstants::DefaultAdvertisingId, false, "");
    return {true, true};
}

// These accessors return references into the current engine's state, so a caller must not keep one
// beyond that engine.
AtomicEvent<>& AdManager::OnAnyAdOpened() { return State()->OnAnyAdOpened; }
AtomicEvent<>& AdManager::OnAnyAdClosed() { return State()->OnAnyAdClosed; }
AtomicEvent<const ImpressionData&>& AdManager::OnAdImpressionSuccess() { return State()->OnAdImpressionSuccess; }
AtomicEvent<>& AdManager::OnRewardedAdRequested() { return State()->OnRewardedAdRequested; }
AtomicEvent<>& AdManager::OnInterstitialAdRequested() { return State()->OnInterstitialAdRequested; }
AtomicEvent<std::int64_t>& AdManager::OnRewardedAdLoaded() { return State()->OnRewardedAdLoaded; }
AtomicEvent<std::int64_t>& AdManager::OnInterstitialAdLoaded() { return State()->OnInterstitialAdLoaded; }

// Null restores the default analytics. A post already under way finishes on the object it loaded.
void AdManager::UseAnalytics(std::shared_ptr<AdManagerAnalytics> analytics) {
    State()->Analytics.store(analytics ? std::move(analytics) : std::make_shared<AdManagerAnalytics>());
}

}  // namespace zarn::ads
