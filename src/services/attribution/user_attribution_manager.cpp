/*
 * Picks the one valid provider, starts it with the active configuration and the user, and forwards
 * tracking calls to it. Links are turned into key and value data: the launch link is tracked
 * directly, while a later link goes through OnReceivedAttributionData, whose handler added in
 * Initialize passes it to the provider. A Lifetime module on the engine releases the manager when
 * that engine goes, and the weak token it holds tells it whether the manager still exists.
 */
#include "services/attribution/user_attribution_manager.hpp"

#include <utility>

#include "core/log/logs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/sys/threads.hpp"
#include "services/attribution/user_attribution_init_exception.hpp"

namespace zarn::userattribution {

namespace {

constexpr const char* AlreadyInitializedMessage = "The UserAttributionManager is already initialized.";
constexpr const char* NoProviderMessage = "No provider found. Abort!";
constexpr const char* NoConfigurationMessage = "Could not find active configuration. Abort!";
constexpr const char* EmptyUserMessage = "User Id passed is empty. Abort!";

// Splits at every one of the separators; empty pieces stay.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        // May now equal the text's length, which find_first_of and substr both accept: "a=" split
        // at "=" gives "a" and an empty piece. The pieces are views, so the text must outlive
        // them.
        start = at + 1;
    }
}

}  // namespace

// Ends the shared manager with the engine it was made or set up on, so that no handler of that
// engine points into it and the next engine starts afresh.
class UserAttributionManager::Lifetime final : public plat::EngineModule {
public:
    void Bind(UserAttributionManager& manager) {
        _manager = &manager;
        _alive = manager._alive;
    }
    ~Lifetime() override {
        // ResetInstance may have destroyed the manager already, which leaves _manager dangling;
        // the expired token keeps it from being used.
        if (!_alive.expired()) ReleaseInstance(*_manager);
    }

private:
    UserAttributionManager* _manager = nullptr;
    std::weak_ptr<const int> _alive;
};

UserAttributionManager::UserAttributionManager() : _logger(common::Logs::UserAttribution()) {
    RegisterProviders(_providers);
    BindToCurrentEngine();
}

UserAttributionManager::~UserAttributionManager() {
    // The listener captures this, so it must be off the engine's event before the manager is gone.
    if (_deepLinkEngine) _deepLinkEngine->application().on_deep_link.remove_listener(_deepLinkListener);
}

void UserAttributionManager::ResetInstance() {
    // Instance() makes one when there is none; releasing that is harmless.
    ReleaseInstance(Instance());
}

void UserAttributionManager::BindToCurrentEngine() {
    plat::Engine* engine = plat::Engine::try_current();
    if (!engine || !plat::sys::MainThread::is_current()) return;
    // An engine carries one Lifetime. Binding again points it at the newest manager, as after
    // ResetInstance.
    Lifetime* lifetime = engine->module<Lifetime>();
    if (!lifetime) lifetime = &engine->add_module(std::make_unique<Lifetime>());
    lifetime->Bind(*this);
}

void UserAttributionManager::Initialize(common::Log logger, const UserData& user) {
    _logger = std::move(logger);
    if (IsInitialized()) {
        _logger.Warning(AlreadyInitializedMessage);
        throw UserAttributionInitException(AlreadyInitializedMessage);
    }
    // The first log is for the registry's own messages, the second is the argument each kind is
    // created with.
    _provider = _providers.FindValidInstance(_logger, _logger);
    if (!_provider) {
        _logger.Error(NoProviderMessage);
        throw UserAttributionInitException(NoProviderMessage);
    }
    _activeConfiguration = ProviderConfiguration::ActiveConfiguration();
    if (!_activeConfiguration) {
        // A provider that was never started takes no calls.
        _provider.reset();
        _logger.Error(NoConfigurationMessage);
        throw UserAttributionInitException(NoConfigurationMessage);
    }
    if (user.UserID.empty()) {
        _provider.reset();
        _logger.Error(EmptyUserMessage);
        throw UserAttributionInitException(EmptyUserMessage);
    }

    // Both handlers are in place before the provider starts, so data raised while it starts is
    // tracked. Initialize can get here again as long as the provider does not report itself
    // initialised; without the flag each event would then be tracked twice.
    if (!_ownHandlersAdded) {
        _ownHandlersAdded = true;
        OnReceivedConversionData.add_listener([this](const AttributionValueMap& data) {
            TrackEvent("user_conversion", std::optional<AttributionValueMap>(data));
        });
        OnReceivedAttributionData.add_listener([this](const AttributionData& data) {
            if (_provider) _provider->TrackEvent("user_attribution", data);
        });
    }
    // The provider starts before the links are read, since SetupDeepLinking may at once send it
    // the launch event.
    _provider->Initialize(_activeConfiguration, user);
    SetupDeepLinking();
}

void UserAttributionManager::SetUninstallToken(const std::vector<std::uint8_t>& token) {
    if (_provider) _provider->SetServerUninstallToken(token);
}

void UserAttributionManager::TrackLogin() {
    if (_provider) _provider->TrackEvent("login", std::nullopt);
}

void UserAttributionManager::TrackCompleteRegistration() {
    if (_provider) _provider->TrackEvent("complete_registration", std::nullopt);
}

void UserAttributionManager::TrackEvent(const std::string& name, const std::optional<AttributionData>& data) {
    if (_provider) _provider->TrackEvent(name, data);
}

void UserAttributionManager::TrackEvent(const std::string& name, const std::optional<AttributionValueMap>& data) {
    if (!_provider) return;
    _provider->TrackEvent(name, data ? ToTextMap(*data) : AttributionData{});
}

std::optional<AttributionData> UserAttributionManager::ResolveAttributionData(std::string_view data) const {
    if (data.empty()) {
        _logger.Error("Received a deep link event with no data. Ignoring.");
        return std::nullopt;
    }
    std::optional<AttributionData> parsed = GetAttributionDataFromUrl(data);
    // An empty map counts as unresolved too: "open?a=b=c" has "?" and "=" but no usable pair, so
    // the whole text is kept under "attribution".
    if (parsed && !parsed->empty()) return parsed;
    _logger.Warning("Could not resolve attribution data received. Adding it to dictionary under the key *attribution*");
    AttributionData whole;
    whole.Set("attribution", std::string(data));
    return whole;
}

std::optional<AttributionData> UserAttributionManager::GetAttributionDataFromUrl(std::string_view url) const {
    if (url.empty() || url.find('?') == std::string_view::npos || url.find('=') == std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string_view> pieces = Split(url, "?&");
    AttributionData data;
    // Piece 0 is the text before the first separator: "open?a=1&b=2" splits into "open", "a=1" and
    // "b=2".
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::vector<std::string_view> pair = Split(pieces[i], "=");
        // "a=" is two pieces and is kept with an empty value; "a" is one and "a=b=c" three, so
        // both are skipped.
        if (pair.size() != 2) continue;
        const std::string key(pair[0]), value(pair[1]);
        if (data.Find(key)) {
            _logger.Error("Duplicate key " + key + " with value: " + value +
                          " found in attribution data. This is not supported. Ignoring.");
            continue;
        }
        data.Set(key, value);
    }
    return data;
}

void UserAttributionManager::SetupDeepLinking() {
    plat::Engine* engine = plat::Engine::try_current();
    if (!engine) return;
    // The manager may have been made with no engine running, so it is bound to the one its
    // listener is about to join.
    BindToCurrentEngine();
    if (const std::string& launch = engine->application().launch_url(); !launch.empty())
        _applicationLaunchAttributionData = ResolveAttributionData(launch);
    // A repeated call would otherwise leave the old listener in place, and one link would be
    // handled twice.
    if (_deepLinkEngine) _deepLinkEngine->application().on_deep_link.remove_listener(_deepLinkListener);
    _deepLinkEngine = engine;
    _deepLinkListener =
        engine->application().on_deep_link.add_listener([this](const std::string& url) { OnDeepLink(url); });
    if (_applicationLaunchAttributionData && _provider)
        _provider->TrackEvent("user_launch_attribution", *_applicationLaunchAttributionData);
}

void UserAttributionManager::OnDeepLink(const std::string& url) {
    const std::optional<AttributionData> data = ResolveAttributionData(url);
    if (data && OnReceivedAttributionData.listener_count() > 0) OnReceivedAttributionData.invoke(*data);
}

}  // namespace zarn::userattribution
