#pragma once

#include <string>

#include "backend/model/auth/auth_provider.hpp"

namespace zarn::auth::meta {

// The user's account at one outside sign-in provider.
struct AuthUserLink {
    AuthProvider Provider;
    std::string ID;

    friend bool operator==(const AuthUserLink&, const AuthUserLink&) = default;
};

}  // namespace zarn::auth::meta
