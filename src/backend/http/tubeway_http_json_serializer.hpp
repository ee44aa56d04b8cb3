#pragma once

#include <string>
#include <string_view>

#include "core/json/tubeway_json.hpp"

namespace zarn::http {

// The game's JSON for request and response bodies: a malformed body fails with ParseException.
class TubewayHttpJsonSerializer {
public:
    static const TubewayHttpJsonSerializer Instance;

    template <class T>
    std::string Serialize(const T& value) const {
        return common::TubewayJson::Serialize(value);
    }
    template <class T>
    T Deserialize(std::string_view text) const {
        return common::TubewayJson::Deserialize<T>(text);
    }
};

inline const TubewayHttpJsonSerializer TubewayHttpJsonSerializer::Instance{};

}  // namespace zarn::http
