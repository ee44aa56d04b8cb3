/*
 * Holds the provider and adapter hook registries and empties them together with resetting the
 * request service kinds.
 */
#include "services/ads/ads_registrations.hpp"

#include "platform/base/errors.hpp"
#include "services/ads/ad_service_kinds.hpp"
#include "services/ads/base_ad_manager_provider.hpp"

namespace zarn::ads {

AdProviderRegistry& AdProviders() { return AdsRegistrations<BaseAdManagerProvider, common::Log>::Of(); }

AdapterHookRegistry& AdapterHookRegistry::Instance() {
    static AdapterHookRegistry registry;
    return registry;
}

// The template Add<T>() ends here too, so registering one class twice throws. The check comes
// before the push, which leaves the list unchanged on a duplicate.
void AdapterHookRegistry::Add(AdapterHookClass entry) {
    for (const AdapterHookClass& known : _classes)
        if (known.FullName == entry.FullName)
            throw plat::ArgumentException("The adapter hook " + entry.FullName + " is registered already.", "entry");
    _classes.push_back(std::move(entry));
}

void ResetAdsRegistrations() {
    AdProviders().Clear();
    AdapterHookRegistry::Instance().Clear();
    AdServiceKinds::Reset();
}

}  // namespace zarn::ads
