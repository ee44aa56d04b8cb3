#pragma once

#include <optional>
#include <string>

#include "platform/base/time.hpp"

namespace zarn::auth::meta {

// The short-lived bearer token of backend calls, opaque to the client, with the expiry the
// client computed when it arrived.
struct AuthIdentityToken {
    static const AuthIdentityToken Invalid;  // no token, the minimum date-time

    std::optional<std::string> Token;
    plat::DateTime ExpiresAt;

    bool IsValid() const noexcept { return Token && !Token->empty(); }
    // Valid, and ExpiresAt is at or after t.
    bool IsValidAndNotExpiredAt(plat::DateTime t) const noexcept { return IsValid() && ExpiresAt >= t; }
    // "Identity(invalid)", or the expiry: "Identity(expires 2026-01-01T00:00:00Z)". Never the token.
    std::string ToString() const;

    friend bool operator==(const AuthIdentityToken&, const AuthIdentityToken&) = default;
};

}  // namespace zarn::auth::meta
