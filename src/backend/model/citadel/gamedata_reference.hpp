#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "platform/base/format.hpp"
#include "platform/base/time.hpp"

namespace zarn::citadel {

// A named pointer to a gamedata key, as the reference service lists it.
struct GamedataReference {
    std::string Reference;
    std::string Version;
    std::string Branch;
    plat::DateTime LastModified = plat::DateTime::min_value();

    // "reference branch/version (last modified)".
    std::string ToString() const { return plat::format("{0} {1}/{2} ({3})", Reference, Branch, Version, LastModified); }

    friend bool operator==(const GamedataReference&, const GamedataReference&) = default;
};

// The references the reference service knows.
struct GamedataReferenceIndex {
    std::vector<GamedataReference> References;

    friend bool operator==(const GamedataReferenceIndex&, const GamedataReferenceIndex&) = default;
};

}  // namespace zarn::citadel

namespace zarn::common {

template <>
struct JsonRecord<citadel::GamedataReference> {
    using R = citadel::GamedataReference;
    static constexpr auto Fields =
        std::tuple{JsonMember("reference", &R::Reference), JsonMember("version", &R::Version),
                   JsonMember("branch", &R::Branch), JsonMember("lastModified", &R::LastModified)};
};

// The one key of this family written with a capital.
template <>
struct JsonRecord<citadel::GamedataReferenceIndex> {
    static constexpr auto Fields = std::tuple{JsonMember("References", &citadel::GamedataReferenceIndex::References)};
};

}  // namespace zarn::common
