#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/model/auth/auth_provider.hpp"
#include "backend/model/auth/auth_user_link.hpp"

namespace zarn::auth::meta {

// The account as the account service describes it. Its ID keys the player's account in every
// backend call.
struct AuthUser {
    static const AuthUser Invalid;  // every field empty

    std::string ID;
    std::optional<std::string> Name;
    std::optional<std::string> ProfilePictureUrl;
    // In the order the service sent them.
    std::optional<std::vector<AuthUserLink>> Links;

    bool IsValid() const noexcept { return !ID.empty(); }
    // The first link to that provider.
    std::optional<AuthUserLink> GetProviderLink(const AuthProvider& provider) const;
    // "User(invalid)", or the ID and the links: "User(u1, [play:p1, apple:a2])".
    std::string ToString() const;

    // Same ID, and the same links in any order: a user without links (none, or an empty list)
    // equals only another without. Name and picture are not compared.
    friend bool operator==(const AuthUser& a, const AuthUser& b);
};

}  // namespace zarn::auth::meta
