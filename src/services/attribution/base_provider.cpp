/*
 * Keeps the configuration and user for a concrete provider and supplies default revenue tracking.
 * Each default turns its call into a plain TrackEvent, so a provider without revenue calls of its
 * own need only implement that.
 */
#include "services/attribution/base_provider.hpp"

#include <utility>

#include "platform/base/format.hpp"
#include "platform/text/device_locale.hpp"

namespace zarn::userattribution {

void BaseProvider::Initialize(const ProviderConfiguration* configuration, UserData user) {
    // Kept as a pointer, not copied. Both members are set before InitializeInternal, whose
    // overrides may read them.
    _configuration = configuration;
    _user = std::move(user);
    InitializeInternal();
}

void BaseProvider::SetGDPRConsent(bool consent) { _user.GDPRConsentGiven = consent; }

void BaseProvider::TrackIAP(double price, const std::string& currency) {
    AttributionData data;
    data.Set("revenue", plat::to_text(price, "", plat::text::current_culture()));
    data.Set("currency", currency);
    TrackEvent("purchase", data);
}

void BaseProvider::TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>&, double,
                                      const std::optional<std::string>&, const std::string&, const std::string&,
                                      std::int32_t, double) {
    // Only the event's name is passed on; currency, amount and product details are left out unless
    // a provider overrides this.
    TrackEvent(eventName, std::nullopt);
}

void BaseProvider::TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                                  const std::optional<AttributionValueMap>& impressionData) {
    AttributionData data;
    data.Set("ad_mediation", mediationName);
    data.Set("currency", currencyCode);
    data.Set("revenue", plat::to_text(revenue));
    // A null impression value is not skipped here but goes out as empty text.
    if (impressionData)
        for (const auto& [key, value] : *impressionData) data.Set(key, ToText(value));
    TrackEvent("ad_revenue", data);
}

}  // namespace zarn::userattribution
