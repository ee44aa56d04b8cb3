#pragma once

#include <utility>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace zarn::tubeway2 {

class ScreenConsentPersonalizedAds;

// Start-up item "ads": while no decision is stored, records NotAsked for a player younger than
// 16, or asks an older one for consent to personalized ads and records the answer. A failure
// while the screen shows is logged as three warnings and records nothing.
class ConsentPersonalizedAdsBootstrapper final : public IBootstrapExecutable {
public:
    // The services must outlive the item.
    ConsentPersonalizedAdsBootstrapper(Services& services, UIScreenReference<ScreenConsentPersonalizedAds> screen)
        : _services(services), _screen(std::move(screen)) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

    // The platform is iOS at major version 14 or later; false on Android.
    static bool IsiOS14();

private:
    Services& _services;
    UIScreenReference<ScreenConsentPersonalizedAds> _screen;
};

}  // namespace zarn::tubeway2
