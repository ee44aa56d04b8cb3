#pragma once

#include <cstdint>
#include <vector>

namespace zarn::common {

// Install attribution as the game sees it.
class IUserAttributionService {
public:
    virtual ~IUserAttributionService() = default;
    // isNewUser: whether the account was just created; uninstallToken: the push token, or empty.
    virtual void Init(bool isNewUser, const std::vector<std::uint8_t>& uninstallToken) = 0;
};

}  // namespace zarn::common

namespace zarn::tubeway2 {

// The attribution service that does nothing: the start-up value until the attribution item
// replaces it.
class NullUserAttributionService final : public common::IUserAttributionService {
public:
    void Init(bool, const std::vector<std::uint8_t>&) override {}
};

}  // namespace zarn::tubeway2
