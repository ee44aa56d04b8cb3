/*
 * Names the reference that relative graphics move against and lists its values for code that works
 * with enums generically. A new value also needs a row in the entries table, or enum_entries()
 * will not report it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// What relative graphics move relative to.
enum class RelativeGraphicsColliderPositionTransformType : std::int32_t { Player = 0 };

inline constexpr plat::EnumEntry<RelativeGraphicsColliderPositionTransformType>
    kRelativeGraphicsColliderPositionTransformTypeEntries[] = {
        {RelativeGraphicsColliderPositionTransformType::Player, "Player"}};
constexpr std::span<const plat::EnumEntry<RelativeGraphicsColliderPositionTransformType>> enum_entries(
    RelativeGraphicsColliderPositionTransformType) {
    return kRelativeGraphicsColliderPositionTransformTypeEntries;
}

}  // namespace zarn::tubeway2
