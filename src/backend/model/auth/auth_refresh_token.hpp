#pragma once

#include <optional>
#include <string>

namespace zarn::auth::meta {

// The long-lived credential that obtains new identity tokens: whoever holds it can act as the
// player, so it is never logged and never stored in the clear.
struct AuthRefreshToken {
    static const AuthRefreshToken Invalid;  // no token

    std::optional<std::string> Token;

    bool IsValid() const noexcept { return Token && !Token->empty(); }
    // "Refresh(invalid)" or "Refresh(valid)". Never the token.
    std::string ToString() const { return IsValid() ? "Refresh(valid)" : "Refresh(invalid)"; }

    friend bool operator==(const AuthRefreshToken&, const AuthRefreshToken&) = default;
};

inline const AuthRefreshToken AuthRefreshToken::Invalid{};

}  // namespace zarn::auth::meta
