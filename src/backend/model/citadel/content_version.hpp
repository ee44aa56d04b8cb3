#pragma once

#include <string>
#include <tuple>

#include "core/json/json_record.hpp"

namespace zarn::citadel {

// One version of downloadable asset content; carried, never interpreted.
struct ContentVersion {
    std::string BuildIdentifier;
    std::string ContentTag;

    friend bool operator==(const ContentVersion&, const ContentVersion&) = default;
};

}  // namespace zarn::citadel

namespace zarn::common {

template <>
struct JsonRecord<citadel::ContentVersion> {
    using V = citadel::ContentVersion;
    static constexpr auto Fields =
        std::tuple{JsonMember("buildIdentifier", &V::BuildIdentifier), JsonMember("contentTag", &V::ContentTag)};
};

}  // namespace zarn::common
