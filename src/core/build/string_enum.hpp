#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarn::common {

// A value out of a fixed set of members named by string ids, as build settings store them.
// The derived class lists its members and says which one stands in when a conversion fails:
//
//     class Fruit final : public StringEnum<Fruit> {
//     public:
//         static const Fruit Apple, Pear;
//         static const std::array<Fruit, 2> All;
//         static constexpr std::size_t DefaultIndex = 0;
//     private:
//         using StringEnum::StringEnum;
//     };
//     inline constexpr Fruit Fruit::Apple{"apple"};  ...
//
// Only the members and the null value (empty id, the default-constructed one) exist: the ids
// are static text, so values are trivially copied and never dangle.
template <class Derived>
class StringEnum {
public:
    constexpr StringEnum() = default;

    constexpr std::string_view ID() const { return _id; }
    // The text form is the id.
    std::string ToString() const { return std::string(_id); }

    // Ids compare exactly; FromString is where case is forgiven.
    friend constexpr bool operator==(const StringEnum& a, const StringEnum& b) { return a._id == b._id; }

    static const Derived& DefaultValue() { return Derived::All[Derived::DefaultIndex]; }

    // The member whose id matches ignoring case, or nothing.
    static std::optional<Derived> TryFromString(std::string_view text) {
        for (const Derived& member : Derived::All)
            if (EqualsIgnoreCase(member._id, text)) return member;
        return std::nullopt;
    }
    // The member whose id matches ignoring case, else the default member.
    static Derived FromString(std::string_view text) { return TryFromString(text).value_or(DefaultValue()); }
    // The member's position in All; -1 for the null value.
    static int ToIndex(const Derived& value) {
        for (std::size_t i = 0; i < Derived::All.size(); ++i)
            if (Derived::All[i] == value) return static_cast<int>(i);
        return -1;
    }
    // The member at a position of All, else the default member.
    static Derived FromIndex(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= Derived::All.size()) return DefaultValue();
        return Derived::All[static_cast<std::size_t>(index)];
    }
    static std::string ToString(const Derived& value) { return value.ToString(); }

protected:
    constexpr explicit StringEnum(std::string_view id) : _id(id) {}

private:
    static constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Fold(a[i]) != Fold(b[i])) return false;
        return true;
    }
    static constexpr char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    std::string_view _id;
};

// Backs std::hash of the derived types: equal ids, equal hashes.
template <class Derived>
struct StringEnumHash {
    std::size_t operator()(const Derived& value) const noexcept { return std::hash<std::string_view>{}(value.ID()); }
};

}  // namespace zarn::common
