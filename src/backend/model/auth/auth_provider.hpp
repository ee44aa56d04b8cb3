#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarn::auth::meta {

// An outside sign-in provider, by its key: always lower case, "invalid" when none was given.
class AuthProvider {
public:
    static const AuthProvider Facebook;      // "facebook"
    static const AuthProvider Gamecenter;    // "gamecenter"
    static const AuthProvider Play;          // "play"
    static const AuthProvider Apple;         // "apple"
    static const AuthProvider Amazon;        // "amazon"
    static const AuthProvider GoogleSignIn;  // "google"

    // "invalid".
    AuthProvider() = default;
    // Texts convert implicitly: lower-cased with culture-independent (ASCII) rules; a null
    // pointer gives "invalid".
    AuthProvider(const char* id);
    AuthProvider(std::string_view id);
    AuthProvider(const std::string& id) : AuthProvider(std::string_view(id)) {}
    static AuthProvider FromNullable(const std::optional<std::string>& id);

    const std::string& ID() const noexcept { return _id; }
    // "Provider(<id>)".
    std::string ToString() const;

    friend bool operator==(const AuthProvider&, const AuthProvider&) = default;

private:
    std::string _id = "invalid";
};

}  // namespace zarn::auth::meta
