#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/object.hpp"
#include "services/ads/ad_configuration.hpp"
#include "services/ads/base_ad_manager_provider.hpp"

namespace zarn::ads {

namespace detail {
// Logs why the user data cannot be taken.
bool AcceptsProviderUserData(const common::Log& logger, const std::shared_ptr<AdUserData>& userData);
}  // namespace detail

// A provider with a configuration of its own kind: Initialize keeps the configuration only when
// it is a TConfiguration, then hands over to InitializeInternal.
template <class TConfiguration>
class AdManagerProvider : public BaseAdManagerProvider {
    static_assert(std::is_base_of_v<AdConfiguration, TConfiguration>,
                  "a provider's configuration is an AdConfiguration");

public:
    using BaseAdManagerProvider::BaseAdManagerProvider;

    void Initialize(AdConfiguration* configuration, std::shared_ptr<AdUserData> userData,
                    bool disableAutoAdLoading) override {
        if (!detail::AcceptsProviderUserData(Logger(), userData)) return;
        SetUserData(userData);
        if (_configuration) Logger().Info("Reinitializing mobile ad provider");
        _configuration = plat::Handle<TConfiguration>(dynamic_cast<TConfiguration*>(configuration));
        InitializeInternal(std::move(userData), disableAutoAdLoading);
    }

    void SetupSegmentReceivedListener(std::function<void(const std::string&)> /*listener*/) override {
        Logger().Warning("Cannot setup listener");
    }
    void ForceUserDataSet(const std::string& /*dataSetName*/) override { Logger().Warning("Cannot force user data"); }

protected:
    virtual void InitializeInternal(std::shared_ptr<AdUserData> userData, bool disableAutoAdLoading) = 0;
    // Null when none of this provider's kind was given.
    TConfiguration* Configuration() const { return _configuration.try_get(); }

private:
    plat::Handle<TConfiguration> _configuration;
};

}  // namespace zarn::ads
