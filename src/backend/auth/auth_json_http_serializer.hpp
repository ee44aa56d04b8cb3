#pragma once

#include <string>
#include <string_view>

#include "backend/model/auth/auth_json.hpp"

namespace zarn::auth::meta {

// The account library's JSON for the requester's body helpers (WriteJson, ReadJson): a malformed
// body fails with the account library's ParseException.
class AuthJsonHttpSerializer {
public:
    static const AuthJsonHttpSerializer Instance;

    template <class T>
    std::string Serialize(const T& value) const {
        return AuthJson::Serialize(value);
    }
    template <class T>
    T Deserialize(std::string_view text) const {
        return AuthJson::Deserialize<T>(text);
    }
};

inline const AuthJsonHttpSerializer AuthJsonHttpSerializer::Instance{};

}  // namespace zarn::auth::meta
