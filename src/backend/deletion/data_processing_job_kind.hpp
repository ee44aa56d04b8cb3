#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// What a data-processing job of the backend does with the player's data.
enum class DataProcessingJobKind : std::int32_t {
    Assemble = 0,
    Delete = 1,
};

inline constexpr plat::EnumEntry<DataProcessingJobKind> kDataProcessingJobKindEntries[] = {
    {DataProcessingJobKind::Assemble, "Assemble"},
    {DataProcessingJobKind::Delete, "Delete"},
};
constexpr std::span<const plat::EnumEntry<DataProcessingJobKind>> enum_entries(DataProcessingJobKind) {
    return kDataProcessingJobKindEntries;
}

}  // namespace zarn::tubeway2
