/*
 * Registers the three consent screens with the engine's type registry, each under its own class
 * name and with UIScreen given as the second type.
 */
#include "services/register_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/consent/screen_consent_age.hpp"
#include "services/consent/screen_consent_data.hpp"
#include "services/consent/screen_consent_personalized_ads.hpp"

namespace zarn::tubeway2::services {

void register_types(plat::TypeRegistry& registry) {
    registry.component<ScreenConsentAge, UIScreen>("ScreenConsentAge");
    registry.component<ScreenConsentData, UIScreen>("ScreenConsentData");
    registry.component<ScreenConsentPersonalizedAds, UIScreen>("ScreenConsentPersonalizedAds");
}

}  // namespace zarn::tubeway2::services
