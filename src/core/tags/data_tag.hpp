#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zarn::common {

// A 32-bit id naming one thing of the game's content (a screen, a character, a currency, an
// effect ...). Code, authored assets and stored data refer to content by tag. Id 0 is the
// default tag. Tags and 32-bit ints convert into each other implicitly.
struct DataTag {
    std::int32_t _id = 0;

    constexpr DataTag() = default;
    constexpr DataTag(std::int32_t id) : _id(id) {}
    constexpr operator std::int32_t() const { return _id; }

    constexpr bool Equals(DataTag other) const { return _id == other._id; }
    constexpr std::int32_t GetHashCode() const { return _id; }
    std::string ToString() const;

    // Exclusive or of the ids: symmetric, and a tag with itself gives the default tag.
    static constexpr DataTag Composite(DataTag x, DataTag y) { return DataTag(x._id ^ y._id); }

    friend constexpr bool operator==(DataTag a, DataTag b) { return a._id == b._id; }
    friend constexpr bool operator==(DataTag a, std::int32_t b) { return a._id == b; }
};

}  // namespace zarn::common

template <>
struct std::hash<zarn::common::DataTag> {
    std::size_t operator()(zarn::common::DataTag tag) const noexcept { return std::hash<std::int32_t>{}(tag._id); }
};
