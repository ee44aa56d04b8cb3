#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::citadel {

// Where the loaded gamedata came from.
enum class GamedataOrigin : std::int32_t {
    Static = 0,    // the set shipped with the application
    Pinned = 1,    // the set the last applied update pinned
    Override = 2,  // a set named by an override reference
    Forced = 3,
};

inline constexpr plat::EnumEntry<GamedataOrigin> kGamedataOriginEntries[] = {
    {GamedataOrigin::Static, "Static"},
    {GamedataOrigin::Pinned, "Pinned"},
    {GamedataOrigin::Override, "Override"},
    {GamedataOrigin::Forced, "Forced"},
};
constexpr std::span<const plat::EnumEntry<GamedataOrigin>> enum_entries(GamedataOrigin) {
    return kGamedataOriginEntries;
}

}  // namespace zarn::citadel
