#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"
#include "platform/base/math_types.hpp"

namespace zarn::tubeway2 {

enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

inline constexpr plat::EnumEntry<Axis> kAxisEntries[] = {{Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}};
constexpr std::span<const plat::EnumEntry<Axis>> enum_entries(Axis) { return kAxisEntries; }

namespace AxisExtension {
// Right, up or forward of the world; NotImplementedException for any other value.
plat::Vec3 GetVector(Axis axis);
}  // namespace AxisExtension

}  // namespace zarn::tubeway2
