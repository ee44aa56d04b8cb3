#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.hpp"
#include "platform/engine/object.hpp"
#include "services/attribution/attribution_data.hpp"
#include "services/attribution/base_provider.hpp"
#include "services/attribution/tracking_data.hpp"

namespace plat::sdk {
class AttributionSdkHost;
}

namespace zarn::userattribution {

// The attribution manager's provider over the install-attribution SDK. The SDK may only be called
// on the thread that started it (the main thread): tracking calls from other threads are queued
// and handed to the SDK one per frame by a loop on the main thread; consent and the uninstall token
// may only be set on that thread. Without the player's consent nothing is tracked.
class AttributionSdkProvider final : public BaseProvider {
public:
    // The SDK's session time-out.
    static constexpr int SessionTimeoutSeconds = 43200;

    explicit AttributionSdkProvider(common::Log logger);
    // Ends the drain loop at its next turn; touches neither the engine nor the SDK.
    ~AttributionSdkProvider() override;

    bool IsValidInstance() const override { return true; }
    // Fails with UserAttributionInitException without an AttributionSdkConfiguration. Starts the
    // SDK once, on this thread, which becomes its start thread.
    void InitializeInternal() override;
    // AttributionThreadException off the start thread.
    void SetGDPRConsent(bool consent) override;
    void TrackEvent(const std::string& eventName, const std::optional<AttributionData>& eventData) override;
    void TrackIAP(double price, const std::string& currency) override;
    // ArgumentNullException for a null currency (with consent).
    void TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>& currency, double amount,
                            const std::optional<std::string>& productSKU, const std::string& productName,
                            const std::string& productCategory, std::int32_t productQuantity,
                            double productPrice) override;
    void TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                        const std::optional<AttributionValueMap>& impressionData) override;
    // AttributionThreadException off the start thread (with consent).
    void SetServerUninstallToken(const std::vector<std::uint8_t>& token) override;

    // Records waiting for the main thread.
    std::size_t QueuedCount() const;

    struct State;

private:
    bool IsOnStartThread() const;
    void Enqueue(std::unique_ptr<TrackingData> record);
    // At once on the start thread, else queued.
    void ConsumeOrEnqueue(std::unique_ptr<TrackingData> record);
    bool LogWithoutConsent(std::string_view what) const;
    void AfterInit();
    void StartMainThreadTask();

    std::shared_ptr<State> _state;
    plat::Handle<plat::sdk::AttributionSdkHost> _host;
};

}  // namespace zarn::userattribution
