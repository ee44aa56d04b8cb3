/*
 * Defines the job states and the table that ties each one to its name.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// Where the player's data-deletion request stands.
enum class DataProcessingJobState : std::int32_t {
    // Zero is Queued, so a value-initialized state is not None; fields need an explicit
    // initializer.
    None = -1,  // nothing was requested
    Queued = 0,
    Done = 1,
};

// A new member needs an entry here, or reading its number back fails.
inline constexpr plat::EnumEntry<DataProcessingJobState> kDataProcessingJobStateEntries[] = {
    {DataProcessingJobState::None, "None"},
    {DataProcessingJobState::Queued, "Queued"},
    {DataProcessingJobState::Done, "Done"},
};
constexpr std::span<const plat::EnumEntry<DataProcessingJobState>> enum_entries(DataProcessingJobState) {
    return kDataProcessingJobStateEntries;
}

}  // namespace zarn::tubeway2
