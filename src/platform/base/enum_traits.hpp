#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>

namespace plat {

// An enumeration's members with their names, declared once next to the enumeration:
//
//     enum class Lane { Left, Middle, Right };
//     inline constexpr plat::EnumEntry<Lane> kLaneEntries[] = {
//         {Lane::Left, "Left"}, {Lane::Middle, "Middle"}, {Lane::Right, "Right"}};
//     constexpr std::span<const plat::EnumEntry<Lane>> enum_entries(Lane) { return kLaneEntries; }
//
// Such an enumeration prints by name (format), parses by name and loads from data by name.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires(E e) {
    { enum_entries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

template <ListedEnum E>
constexpr std::string_view enum_name(E value) {
    for (const EnumEntry<E>& entry : enum_entries(value))
        if (entry.value == value) return entry.name;
    return {};
}

namespace detail {
constexpr char fold_case(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool names_equal(std::string_view a, std::string_view b, bool ignore_case) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ignore_case ? fold_case(a[i]) != fold_case(b[i]) : a[i] != b[i]) return false;
    return true;
}
}  // namespace detail

template <ListedEnum E>
constexpr std::optional<E> parse_enum(std::string_view name, bool ignore_case = false) {
    for (const EnumEntry<E>& entry : enum_entries(E{}))
        if (detail::names_equal(entry.name, name, ignore_case)) return entry.value;
    return std::nullopt;
}

}  // namespace plat
