#include "backend/model/auth/auth_stored_identity.hpp"

#include "platform/base/format.hpp"

namespace zarn::auth::meta {

const AuthStoredIdentity AuthStoredIdentity::Invalid{};

std::string AuthStoredIdentity::ToString() const {
    return IsValid() ? plat::format("Stored({0},{1})", User.ToString(), RefreshToken.ToString()) : "Stored(invalid)";
}

}  // namespace zarn::auth::meta
