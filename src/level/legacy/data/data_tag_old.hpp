#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zarn::gamecore {

// The legacy library's data tag: a 32-bit id, or no tag at all (absent). Id 0 means "no tag"
// wherever a tag is optional; an absent tag reads as id 0 too, so code that asks for the id of
// a tag nobody set never fails. Authored as a plain integer (null: absent).
class DataTag_Old {
public:
    // Absent.
    constexpr DataTag_Old() = default;
    constexpr DataTag_Old(std::int32_t id) : _id(id), _present(true) {}

    constexpr bool IsPresent() const { return _present; }
    constexpr std::int32_t Id() const { return _present ? _id : 0; }
    constexpr operator std::int32_t() const { return Id(); }

    // Both absent, or both present with one id; exactly one absent is not equal.
    friend constexpr bool operator==(const DataTag_Old& a, const DataTag_Old& b) {
        if (!a._present || !b._present) return a._present == b._present;
        return a._id == b._id;
    }
    // The negation of ==, absent tags included.
    friend constexpr bool operator!=(const DataTag_Old& a, const DataTag_Old& b) { return !(a == b); }

    constexpr bool Equals(const DataTag_Old& other) const { return *this == other; }
    constexpr std::int32_t GetHashCode() const { return Id(); }
    // Combines two ids into one: their exclusive or.
    static constexpr std::int32_t Composite(std::int32_t x, std::int32_t y) { return x ^ y; }
    // The id in decimal.
    std::string ToString() const { return std::to_string(Id()); }

private:
    std::int32_t _id = 0;
    bool _present = false;
};

}  // namespace zarn::gamecore

template <>
struct std::hash<zarn::gamecore::DataTag_Old> {
    std::size_t operator()(const zarn::gamecore::DataTag_Old& tag) const noexcept {
        return std::hash<std::int32_t>{}(tag.Id());
    }
};
