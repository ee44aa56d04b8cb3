#pragma once

#include <cstdint>
#include <functional>

#include "meta/model/gamedata/dasher.hpp"

namespace zarn::tubeway2::Gamedata {

// Lookups of dashers by their character tag.
struct DasherCollectionHelper {
    // Tag 0x928273A2, locked, unavailable, no perks and no upgrade steps.
    static const Dasher& GetEmptyDasher();

    // The first dasher with the tag; without one, the first dasher of the collection; the
    // empty dasher for an empty collection.
    static const Dasher& GetDasherOrDefault(const DasherCollection& collection, std::int32_t dataTag);

    static bool HasDasherData(const DasherCollection& collection, std::int32_t dataTag);
    // The gamedata flags; false for a dasher the collection does not hold.
    static bool IsDasherUnlocked(const DasherCollection& collection, std::int32_t dataTag);
    static bool IsDasherAvailable(const DasherCollection& collection, std::int32_t dataTag);

    // The predicate's answer for the first dasher with the tag; false when there is none.
    static bool CheckDasherWith(const DasherCollection& collection, std::int32_t dataTag,
                                const std::function<bool(const Dasher&)>& predicate);
};

}  // namespace zarn::tubeway2::Gamedata
