#pragma once

#include <optional>
#include <string>

#include "services/model/event_parameters.hpp"

namespace zarn::analytics {

// The common set the game supplies once per run; it may carry further keys. "advertising_id"
// and "net_ping" (decimal text) the manager sets by key.
class CommonParameters : public EventParameters {
public:
    // None: null (no account).
    void ProfileId(std::optional<std::string> value) {
        if (value) SetParameter("profile_id", std::move(*value));
        else SetParameter("profile_id", std::monostate{});
    }
    void GameDataVersion(std::string value) { SetParameter("game_data_version", std::move(value)); }
    void NetworkType(std::string value) { SetParameter("net_type", std::move(value)); }
    void ABList(StringMap value) { SetParameter("ab_list", std::move(value)); }
};

}  // namespace zarn::analytics
