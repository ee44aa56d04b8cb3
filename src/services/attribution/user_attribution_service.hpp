#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/log/log.hpp"
#include "services/model/i_user_attribution_service.hpp"

namespace zarn::tubeway2 {

class AuthService;
class ProfileService;

// Starts install attribution for the account's user, with the player's consent to personalised
// ads, and reports the login. Main thread only.
class UserAttributionService final : public common::IUserAttributionService {
public:
    UserAttributionService(common::Log log, std::shared_ptr<ProfileService> profile, std::shared_ptr<AuthService> auth);

    // Does nothing without a valid user. The manager's UserAttributionInitException passes on.
    void Init(bool isNewUser, const std::vector<std::uint8_t>& uninstallToken) override;

private:
    common::Log _log;
    std::shared_ptr<ProfileService> _profile;
    std::shared_ptr<AuthService> _auth;
};

}  // namespace zarn::tubeway2
