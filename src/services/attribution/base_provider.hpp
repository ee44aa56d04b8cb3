#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "services/attribution/attribution_data.hpp"
#include "services/attribution/provider_configuration.hpp"
#include "services/attribution/user_data.hpp"
#include "services/common/instance_registry.hpp"

namespace zarn::userattribution {

// One attribution service behind the manager. A kind is made with the manager's log (see
// UserAttributionProviders) and must not touch the engine or its SDK in its destructor: the
// manager may go with its engine after the SDK's objects.
class BaseProvider : public common::IInstanceValidator {
public:
    explicit BaseProvider(common::Log logger) : _logger(std::move(logger)) {}
    ~BaseProvider() override = default;
    BaseProvider(const BaseProvider&) = delete;
    BaseProvider& operator=(const BaseProvider&) = delete;

    // Stores both and calls InitializeInternal. The configuration is owned by the engine's
    // resources and outlives the provider's use of it.
    void Initialize(const ProviderConfiguration* configuration, UserData user);
    bool HasGDPRConsent() const { return _user.GDPRConsentGiven; }
    bool IsInitialized() const { return _isInitialized; }
    const ProviderConfiguration* Configuration() const { return _configuration; }
    const UserData& User() const { return _user; }
    const common::Log& Logger() const { return _logger; }

    bool IsValidInstance() const override = 0;
    virtual void InitializeInternal() {}
    // Stores the consent in the current user.
    virtual void SetGDPRConsent(bool consent);
    // eventData may be none.
    virtual void TrackEvent(const std::string& eventName, const std::optional<AttributionData>& eventData) = 0;
    // TrackEvent("purchase", revenue: the price in the current culture, currency).
    virtual void TrackIAP(double price, const std::string& currency);
    // TrackEvent(eventName, none). currency and productSKU may be none.
    virtual void TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>& currency,
                                    double amount, const std::optional<std::string>& productSKU,
                                    const std::string& productName, const std::string& productCategory,
                                    std::int32_t productQuantity, double productPrice);
    // TrackEvent("ad_revenue", ad_mediation, currency, revenue in the invariant culture, then every
    // impression entry as text, a later entry replacing an earlier one with the same key).
    virtual void TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                                const std::optional<AttributionValueMap>& impressionData);
    virtual void SetServerUninstallToken(const std::vector<std::uint8_t>& token) = 0;

protected:
    void SetInitialized(bool initialized) { _isInitialized = initialized; }
    UserData& CurrentUser() { return _user; }

private:
    const ProviderConfiguration* _configuration = nullptr;
    UserData _user;
    common::Log _logger;
    bool _isInitialized = false;
};

}  // namespace zarn::userattribution
