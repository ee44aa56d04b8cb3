#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/singleton.hpp"
#include "core/log/log.hpp"
#include "platform/engine/event.hpp"
#include "services/attribution/attribution_data.hpp"
#include "services/attribution/base_provider.hpp"
#include "services/attribution/user_attribution_providers.hpp"
#include "services/attribution/user_data.hpp"

namespace plat {
class Engine;
}

namespace zarn::userattribution {

// The game's one way to install attribution: owns the one provider that discovery finds among
// the registered kinds, and reads attribution data from the links that open the application.
//
// The process's instance is made on first use (Instance()); made while an engine runs, it goes
// with that engine, so the next engine starts with a fresh one. ResetInstance drops it at once.
// Main thread only; the provider says which of its calls other threads may make.
class UserAttributionManager final : public common::Singleton<UserAttributionManager> {
public:
    ~UserAttributionManager() override;
    UserAttributionManager(const UserAttributionManager&) = delete;
    UserAttributionManager& operator=(const UserAttributionManager&) = delete;

    // Drops the process's instance; the next Instance() makes a new one. For tests.
    static void ResetInstance();

    // The kinds discovery tries, filled with the game's providers when the manager is made.
    ProviderRegistry& Providers() { return _providers; }

    // Finds the provider, hands it the configuration and the user, starts it, and reads the
    // launch link. UserAttributionInitException, logged first, when already initialised, when no
    // provider or no configuration is found or the user id is empty.
    void Initialize(common::Log logger, const UserData& user);
    bool IsInitialized() const { return _provider && _provider->IsInitialized(); }

    // Null before a successful Initialize. The tracking calls below do nothing without one.
    BaseProvider* Provider() const { return _provider.get(); }
    const ProviderConfiguration* ActiveConfiguration() const { return _activeConfiguration; }
    const common::Log& Logger() const { return _logger; }

    // Raised by the provider with the conversion data the service sends (main thread).
    plat::EngineEvent<const AttributionValueMap&> OnReceivedConversionData;
    // Raised with the data of a deep link that opens the running application.
    plat::EngineEvent<const AttributionData&> OnReceivedAttributionData;
    const std::optional<AttributionData>& ApplicationLaunchAttributionData() const {
        return _applicationLaunchAttributionData;
    }

    void SetUninstallToken(const std::vector<std::uint8_t>& token);
    void TrackLogin();
    void TrackCompleteRegistration();
    void TrackEvent(const std::string& name, const std::optional<AttributionData>& data);
    // Every value as its text form (null as ""); none gives an empty map.
    void TrackEvent(const std::string& name, const std::optional<AttributionValueMap>& data);
    void SetupAutomatedAdRevenueTrackers() {}

    // The link's query pairs, or, when it has none that parse, the whole data under
    // "attribution". None for empty data (logged).
    std::optional<AttributionData> ResolveAttributionData(std::string_view data) const;
    // The key=value pairs after the link's "?", split at "?" and "&"; a piece that is not
    // exactly one pair is skipped, a repeated key keeps its first value (logged). None when the
    // link has no "?" or no "=".
    std::optional<AttributionData> GetAttributionDataFromUrl(std::string_view url) const;
    // Reads the launch link and listens for links that open the running application.
    void SetupDeepLinking();

private:
    friend class common::Singleton<UserAttributionManager>;
    UserAttributionManager();
    void Initialize() override {}
    void InitializeForEditor() override {}
    class Lifetime;
    void BindToCurrentEngine();
    void OnDeepLink(const std::string& url);

    ProviderRegistry _providers;
    std::unique_ptr<BaseProvider> _provider;
    const ProviderConfiguration* _activeConfiguration = nullptr;
    common::Log _logger;
    std::optional<AttributionData> _applicationLaunchAttributionData;
    bool _ownHandlersAdded = false;
    plat::Engine* _deepLinkEngine = nullptr;
    plat::ListenerId _deepLinkListener = 0;
    // Lets the engine's lifetime hook tell whether this instance is still the one it bound.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

}  // namespace zarn::userattribution
