#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/json/json_record.hpp"

namespace zarn::tubeway2 {

// The body of a deletion request: the account whose data goes.
struct DeleteDataRequest {
    DeleteDataRequest() = default;
    // The account's user id; none when no identity is held.
    explicit DeleteDataRequest(std::optional<std::string> gaid) : Gaid(std::move(gaid)) {}

    // Never set: the game has no advertising id of that kind.
    std::optional<std::string> Idfa;
    std::optional<std::string> Gaid;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::DeleteDataRequest> {
    using T = tubeway2::DeleteDataRequest;
    static constexpr auto Fields = std::tuple{JsonMember("idfa", &T::Idfa), JsonMember("gaid", &T::Gaid)};
};

}  // namespace zarn::common
