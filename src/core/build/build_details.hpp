#pragma once

#include <optional>
#include <string>

#include "core/json/json_formatter.hpp"

namespace zarn::common {

// How the running application was built, read at start-up from "build/details.json".
struct BuildDetails {
    std::optional<std::string> Version;
    std::optional<std::string> Number;
    std::optional<std::string> Branch;
    std::optional<std::string> Identifier;
    std::optional<std::string> BuildEnvironment;
    std::optional<std::string> ClientEnvironment;

    // The application's version as the engine reports it, "-" for the other five; made once.
    static const BuildDetails& Default();

    friend bool operator==(const BuildDetails&, const BuildDetails&) = default;
};

template <>
struct JsonFormatter<BuildDetails> {
    static void Serialize(plat::sys::JsonWriter& writer, const BuildDetails& value);
    // InvalidOperationException for a null record.
    static BuildDetails Deserialize(plat::sys::JsonReader& reader);
};

using BuildDetailsFormatter = JsonFormatter<BuildDetails>;

}  // namespace zarn::common
