#pragma once

#include <tuple>

#include "backend/auth/http_backend.hpp"
#include "backend/model/auth/auth_json.hpp"

// The account service's wire bodies, for AuthJson.
namespace zarn::common {

template <>
struct JsonRecord<auth::meta::HttpBackend::RefreshRequest> {
    using T = auth::meta::HttpBackend::RefreshRequest;
    static constexpr auto Fields =
        std::tuple{JsonMember("refreshToken", &T::RefreshToken), JsonMember("fbAccessToken", &T::FBAccessToken)};
};

template <>
struct JsonRecord<auth::meta::HttpBackend::LinkResponse> {
    using T = auth::meta::HttpBackend::LinkResponse;
    static constexpr auto Fields = std::tuple{JsonMember("type", &T::Type), JsonMember("id", &T::ID)};
};

template <>
struct JsonRecord<auth::meta::HttpBackend::UserResponse> {
    using T = auth::meta::HttpBackend::UserResponse;
    static constexpr auto Fields =
        std::tuple{JsonMember("id", &T::ID), JsonMember("name", &T::Name), JsonMember("picture", &T::ProfilePictureUrl),
                   JsonMember("links", &T::Links)};
};

template <>
struct JsonRecord<auth::meta::HttpBackend::StateResponse> {
    using T = auth::meta::HttpBackend::StateResponse;
    static constexpr auto Fields =
        std::tuple{JsonMember("idToken", &T::IdentityToken), JsonMember("idTokenTtl", &T::IdentityTokenTTL),
                   JsonMember("refreshToken", &T::RefreshToken), JsonMember("user", &T::User)};
};

}  // namespace zarn::common
