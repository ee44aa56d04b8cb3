/*
 * Defines three string-backed values that name a build's content compression, and a std::hash
 * specialisation that lets them key unordered containers.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "core/build/string_enum.hpp"

namespace zarn::common {

// How a build compresses its content.
class CompressionType final : public StringEnum<CompressionType> {
public:
    static const CompressionType Default, LZ4, LZ4HC;
    static const std::array<CompressionType, 3> All;
    static constexpr std::size_t DefaultIndex = 0;

private:
    using StringEnum::StringEnum;
};

inline constexpr CompressionType CompressionType::Default{"Default"};
inline constexpr CompressionType CompressionType::LZ4{"LZ4"};
inline constexpr CompressionType CompressionType::LZ4HC{"LZ4HC"};
// The order is tied to DefaultIndex: position 0 is Default. A fourth value needs the array size
// raised here and in the class.
inline constexpr std::array<CompressionType, 3> CompressionType::All{Default, LZ4, LZ4HC};

}  // namespace zarn::common

template <>
struct std::hash<zarn::common::CompressionType> : zarn::common::StringEnumHash<zarn::common::CompressionType> {};
