#pragma once

#include <memory>
#include <utility>

#include "backend/model/backend_services.hpp"
#include "backend/model/i_citadel_service.hpp"
#include "backend/model/i_data_deleter.hpp"
#include "backend/model/meta_environment.hpp"
#include "core/build/build_details.hpp"
#include "debug/model/debug_settings.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/engine/object.hpp"
#include "services/model/i_user_attribution_service.hpp"
#include "ui/model/ui_services.hpp"

namespace zarn::tubeway2 {

// The long-lived services of one start-up. Start-up items replace most members with live
// services. Members whose subsystem has not been built yet stay empty, or hold the subsystem's
// Null form where it has one.
class Services {
public:
    Services();

    common::BuildDetails Build;
    std::shared_ptr<DebugSettings> Debug;
    MetaEnvironment Environment;
    std::shared_ptr<http::HttpRequester> Requester;
    std::shared_ptr<common::ICitadelService> Citadel;
    std::shared_ptr<NetworkService> Network;
    std::shared_ptr<ProfileService> Profile;
    std::shared_ptr<AuthService> Auth;
    std::shared_ptr<common::IUserAttributionService> UserAttribution;
    std::shared_ptr<tubeway2::GamedataService> GamedataService;
    std::shared_ptr<common::IDataDeleter> DataDeletion;

    // The shared error dialogue; null until start-up has loaded it, and once it is gone.
    ScreenDialogue* ErrorScreen() const { return _errorScreen.try_get(); }
    void SetErrorScreen(plat::Handle<ScreenDialogue> screen) { _errorScreen = std::move(screen); }

private:
    plat::Handle<ScreenDialogue> _errorScreen;
};

}  // namespace zarn::tubeway2
