#include "backend/model/auth/auth_identity_token.hpp"

namespace zarn::auth::meta {

const AuthIdentityToken AuthIdentityToken::Invalid{};

std::string AuthIdentityToken::ToString() const {
    return IsValid() ? "Identity(expires " + ExpiresAt.to_iso8601() + ")" : "Identity(invalid)";
}

}  // namespace zarn::auth::meta
