#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"

namespace zarn::tubeway2::Gamedata {

// The distance between free power-ups, from a dasher level on.
struct RandomPowerUpUpgrade final : IUnlockLevel {
    float Distance = 0.0f;
    std::int32_t Level = 0;

    std::int32_t UnlockLevel() const override { return Level; }
};

// Hands out a free power-up, chosen by weight, every set distance.
struct RandomPowerUp {
    // One power-up that can be handed out, with its relative weight.
    struct PowerUp {
        std::int32_t PowerUpDataTag = 0;
        float Weight = 0.0f;
    };

    std::vector<std::optional<RandomPowerUpUpgrade>> Upgrades;
    std::vector<PowerUp> PowerUps;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::RandomPowerUpUpgrade> {
    using U = tubeway2::Gamedata::RandomPowerUpUpgrade;
    static constexpr auto Fields = std::tuple{JsonEcho("UnlockLevel", &U::Level), JsonMember("distance", &U::Distance),
                                              JsonMember("level", &U::Level)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::RandomPowerUp::PowerUp> {
    using P = tubeway2::Gamedata::RandomPowerUp::PowerUp;
    static constexpr auto Fields =
        std::tuple{JsonMember("dataTag", &P::PowerUpDataTag), JsonMember("weight", &P::Weight)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::RandomPowerUp> {
    using R = tubeway2::Gamedata::RandomPowerUp;
    static constexpr auto Fields =
        std::tuple{JsonMember("upgrades", &R::Upgrades), JsonMember("powerUps", &R::PowerUps)};
};

}  // namespace zarn::common
