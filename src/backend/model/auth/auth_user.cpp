#include "backend/model/auth/auth_user.hpp"

namespace zarn::auth::meta {

const AuthUser AuthUser::Invalid{};

namespace {

bool HasLinks(const AuthUser& user) { return user.Links && !user.Links->empty(); }

}  // namespace

std::optional<AuthUserLink> AuthUser::GetProviderLink(const AuthProvider& provider) const {
    if (!Links) return std::nullopt;
    for (const AuthUserLink& link : *Links)
        if (link.Provider == provider) return link;
    return std::nullopt;
}

std::string AuthUser::ToString() const {
    if (!IsValid()) return "User(invalid)";
    std::string text = "User(" + ID + ", [";
    if (Links) {
        bool first = true;
        for (const AuthUserLink& link : *Links) {
            if (!first) text += ", ";
            first = false;
            text += link.Provider.ID() + ":" + link.ID;
        }
    }
    return text + "])";
}

bool operator==(const AuthUser& a, const AuthUser& b) {
    if (a.ID != b.ID) return false;
    if (!HasLinks(a) || !HasLinks(b)) return HasLinks(a) == HasLinks(b);
    if (a.Links->size() != b.Links->size()) return false;
    for (const AuthUserLink& link : *a.Links) {
        const std::optional<AuthUserLink> other = b.GetProviderLink(link.Provider);
        if (!other || *other != link) return false;
    }
    return true;
}

}  // namespace zarn::auth::meta
