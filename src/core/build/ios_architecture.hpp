#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::common {

// The CPU architectures an iOS build targets; stored in environment files by number.
enum class iOSArchitectureEnum : std::int32_t { None = 0, ARM64 = 1, Universal = 2 };

inline constexpr plat::EnumEntry<iOSArchitectureEnum> kIOSArchitectureEntries[] = {
    {iOSArchitectureEnum::None, "None"},
    {iOSArchitectureEnum::ARM64, "ARM64"},
    {iOSArchitectureEnum::Universal, "Universal"}};
constexpr std::span<const plat::EnumEntry<iOSArchitectureEnum>> enum_entries(iOSArchitectureEnum) {
    return kIOSArchitectureEntries;
}

}  // namespace zarn::common
