/*
 * Typed setters pass the session's language and region to SetParameter, which keeps the key names
 * "lang" and "region_code" inside this class.
 */
#pragma once

#include <optional>
#include <string>

#include "services/model/event_parameters.hpp"

namespace zarn::analytics {

// The custom parameters of "session_start".
class SessionParameters : public EventParameters {
public:
    void GameLanguage(std::string value) { SetParameter("lang", std::move(value)); }
    // Absent: null.
    void RegionCode(std::optional<std::string> value) {
        if (value) SetParameter("region_code", std::move(*value));
        else SetParameter("region_code", std::monostate{});
    }
};

}  // namespace zarn::analytics
