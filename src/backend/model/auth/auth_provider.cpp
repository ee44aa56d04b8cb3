#include "backend/model/auth/auth_provider.hpp"

namespace zarn::auth::meta {

const AuthProvider AuthProvider::Facebook("facebook");
const AuthProvider AuthProvider::Gamecenter("gamecenter");
const AuthProvider AuthProvider::Play("play");
const AuthProvider AuthProvider::Apple("apple");
const AuthProvider AuthProvider::Amazon("amazon");
const AuthProvider AuthProvider::GoogleSignIn("google");

AuthProvider::AuthProvider(const char* id) {
    if (id) *this = AuthProvider(std::string_view(id));
}

AuthProvider::AuthProvider(std::string_view id) : _id(id) {
    for (char& c : _id)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

AuthProvider AuthProvider::FromNullable(const std::optional<std::string>& id) {
    return id ? AuthProvider(std::string_view(*id)) : AuthProvider();
}

std::string AuthProvider::ToString() const { return "Provider(" + _id + ")"; }

}  // namespace zarn::auth::meta
