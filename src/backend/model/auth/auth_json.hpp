#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/auth/auth_identity_token.hpp"
#include "backend/model/auth/auth_provider.hpp"
#include "backend/model/auth/auth_refresh_token.hpp"
#include "backend/model/auth/auth_stored_identity.hpp"
#include "backend/model/auth/auth_user.hpp"
#include "backend/model/auth/auth_user_link.hpp"
#include "core/json/json_record.hpp"
#include "core/json/tubeway_json.hpp"

// The account records' JSON: compact UTF-8, keys in the order of the tables below. A JSON null
// in place of a record is refused with common::NullRecordException ("typecode is null, struct not
// supported"); null texts and a null link list are written as null.
namespace zarn::common {

// A provider travels as its bare key; null reads as "invalid".
template <>
struct JsonFormatter<auth::meta::AuthProvider> {
    static void Serialize(plat::sys::JsonWriter& w, const auth::meta::AuthProvider& v) {
        w.value(std::string_view(v.ID()));
    }
    static auth::meta::AuthProvider Deserialize(plat::sys::JsonReader& r) {
        if (r.read_is_null()) return {};
        return auth::meta::AuthProvider(r.read_string());
    }
};

template <>
struct JsonRecord<auth::meta::AuthUserLink> {
    using T = auth::meta::AuthUserLink;
    static constexpr auto Fields = std::tuple{JsonMember("provider", &T::Provider), JsonMember("id", &T::ID)};
};

template <>
struct JsonRecord<auth::meta::AuthUser> {
    using T = auth::meta::AuthUser;
    static constexpr auto Fields =
        std::tuple{JsonMember("id", &T::ID), JsonMember("name", &T::Name), JsonMember("picture", &T::ProfilePictureUrl),
                   JsonMember("links", &T::Links)};
};

template <>
struct JsonRecord<auth::meta::AuthRefreshToken> {
    using T = auth::meta::AuthRefreshToken;
    static constexpr auto Fields = std::tuple{JsonMember("token", &T::Token)};
};

// "expiresAt" is ISO 8601 with a 7-digit fraction only when there is a sub-second part.
template <>
struct JsonRecord<auth::meta::AuthIdentityToken> {
    using T = auth::meta::AuthIdentityToken;
    static constexpr auto Fields = std::tuple{JsonMember("token", &T::Token), JsonMember("expiresAt", &T::ExpiresAt)};
};

template <>
struct JsonRecord<auth::meta::AuthStoredIdentity> {
    using T = auth::meta::AuthStoredIdentity;
    static constexpr auto Fields =
        std::tuple{JsonMember("user", &T::User), JsonMember("refreshToken", &T::RefreshToken),
                   JsonMember("identityToken", &T::IdentityToken)};
};

}  // namespace zarn::common

// The account library's JSON facade. A document the parser cannot read fails with the account
// library's ParseException (the parser's failure inside); any other failure passes unchanged.
namespace zarn::auth::meta::AuthJson {

template <class T>
std::string Serialize(const T& value) {
    return common::TubewayJson::Serialize(value);
}

// Writes into the stream and, with rewind, moves a seekable stream back to its start.
template <class T>
plat::Stream& Serialize(const T& value, plat::Stream& stream, bool rewind) {
    return common::TubewayJson::Serialize(value, stream, rewind);
}

template <class T>
T Deserialize(std::string_view text) {
    try {
        return common::TubewayJson::Deserialize<T>(text);
    } catch (const common::ParseException& e) {
        throw ParseException(e.inner() ? e.inner() : std::current_exception());
    }
}

template <class T>
T Deserialize(plat::Stream& stream) {
    const plat::Bytes bytes = stream.read_to_end();
    return Deserialize<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zarn::auth::meta::AuthJson
