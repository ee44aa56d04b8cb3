#pragma once

#include <cstdint>
#include <tuple>

#include "core/json/json_record.hpp"

// The perks that only switch on, from a dasher level on.
namespace zarn::tubeway2::Gamedata {

// Every run starts with a board.
struct StartWithBoard {
    std::int32_t Level = 0;
};

// Power-ups last twice as long.
struct PowerUpDurationDoubler {
    std::int32_t Level = 0;
};

// Secret stars count twice.
struct SecretStarDoubler {
    std::int32_t Level = 0;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::StartWithBoard> {
    static constexpr auto Fields = std::tuple{JsonMember("level", &tubeway2::Gamedata::StartWithBoard::Level)};
};
template <>
struct JsonRecord<tubeway2::Gamedata::PowerUpDurationDoubler> {
    static constexpr auto Fields = std::tuple{JsonMember("level", &tubeway2::Gamedata::PowerUpDurationDoubler::Level)};
};
template <>
struct JsonRecord<tubeway2::Gamedata::SecretStarDoubler> {
    static constexpr auto Fields = std::tuple{JsonMember("level", &tubeway2::Gamedata::SecretStarDoubler::Level)};
};

}  // namespace zarn::common
