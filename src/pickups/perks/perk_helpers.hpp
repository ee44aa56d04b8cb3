#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
struct SharedData;
}

// What the perk kinds share.
namespace zarn::tubeway2::Perks::PerkHelpers {

// The level of the profile's current dasher. InvalidOperationException without a profile.
std::int32_t CurrentDasherLevel(SharedData& shared);

// "perks.<keyWord>.<suffix>".
std::string TextKey(std::string_view keyWord, std::string_view suffix);

// The perk's record of the gamedata perks. InvalidOperationException naming the record's
// key when the gamedata has none.
[[noreturn]] void ThrowMissingRecord(std::string_view recordKey);
template <class Record>
const Record& RequireRecord(const std::optional<Record>& record, std::string_view recordKey) {
    if (!record) ThrowMissingRecord(recordKey);
    return *record;
}

}  // namespace zarn::tubeway2::Perks::PerkHelpers
