#pragma once

#include <string>

#include "backend/model/auth/auth_identity_token.hpp"
#include "backend/model/auth/auth_refresh_token.hpp"
#include "backend/model/auth/auth_user.hpp"

namespace zarn::auth::meta {

// What the device keeps of the account from one run of the game to the next.
struct AuthStoredIdentity {
    static const AuthStoredIdentity Invalid;  // of the three Invalid values

    AuthUser User;
    AuthRefreshToken RefreshToken;
    AuthIdentityToken IdentityToken;

    // Both the user's ID and the refresh token are there.
    bool IsValid() const noexcept { return User.IsValid() && RefreshToken.IsValid(); }
    // "Stored(invalid)", or "Stored(<user>,<refresh token>)" of their text forms.
    std::string ToString() const;

    friend bool operator==(const AuthStoredIdentity&, const AuthStoredIdentity&) = default;
};

}  // namespace zarn::auth::meta
