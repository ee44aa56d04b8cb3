#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/culture.hpp"
#include "platform/base/enum_traits.hpp"

// Composite text formatting with the text forms the game's texts were written against:
// "{index[,alignment][:format]}" items, "True"/"False", enumerations by member name, floats
// with 7 and doubles with 15 significant digits. Malformed patterns and format strings
// throw plat::FormatException.
//
// An enumeration prints its member name when its owner declares, next to the enum,
//     std::string_view enum_name(MyEnum value);   // empty view: no name, print the number
// Any type with a member `std::string ToString() const` prints through it.

namespace plat {

// One packed argument. Numbers are held by value, texts by view and records by address,
// so it must not outlive the call it was made for.
struct FormatArg {
    enum class Kind : std::uint8_t { Bool, Char, Signed, Unsigned, Float, Double, Text, Record };

    Kind kind = Kind::Text;
    std::uint8_t size = 0;  // byte width of an integer: hex of a negative is its two's complement
    bool is_enum = false;
    union {
        std::int64_t i = 0;
        std::uint64_t u;
        bool b;
        char c;
        float f;
        double d;
        const void* record;
    };
    std::string_view text;  // a string argument, or an enumeration's member name
    void (*append_record)(std::string& out, const void* record) = nullptr;
};

namespace detail {

template <class>
inline constexpr bool unsupported_format_arg = false;

template <class T>
concept character_type = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                         std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <class T>
concept format_integer = std::integral<T> && !std::same_as<T, bool> && !character_type<T>;

template <class T>
concept format_text = std::convertible_to<const T&, std::string_view>;

template <class E>
concept named_enum = std::is_enum_v<E> && requires(E e) { enum_name(e); };

template <class T>
concept has_to_string = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

}  // namespace detail

template <class T>
FormatArg make_format_arg(const T& value) {
    FormatArg a;
    if constexpr (std::same_as<T, bool>) {
        a.kind = FormatArg::Kind::Bool;
        a.b = value;
    } else if constexpr (std::same_as<T, char>) {
        a.kind = FormatArg::Kind::Char;
        a.c = value;
    } else if constexpr (detail::format_integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            a.kind = FormatArg::Kind::Signed;
            a.i = static_cast<std::int64_t>(value);
        } else {
            a.kind = FormatArg::Kind::Unsigned;
            a.u = static_cast<std::uint64_t>(value);
        }
        a.size = sizeof(T);
    } else if constexpr (std::same_as<T, float>) {
        a.kind = FormatArg::Kind::Float;
        a.f = value;
    } else if constexpr (std::same_as<T, double>) {
        a.kind = FormatArg::Kind::Double;
        a.d = value;
    } else if constexpr (std::same_as<T, std::nullptr_t>) {
        a.kind = FormatArg::Kind::Text;
    } else if constexpr (std::is_pointer_v<T> && detail::format_text<T>) {
        a.kind = FormatArg::Kind::Text;
        if (value != nullptr) a.text = std::string_view(value);
    } else if constexpr (detail::format_text<T>) {
        a.kind = FormatArg::Kind::Text;
        a.text = std::string_view(value);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>) {
            a.kind = FormatArg::Kind::Signed;
            a.i = static_cast<std::int64_t>(static_cast<U>(value));
        } else {
            a.kind = FormatArg::Kind::Unsigned;
            a.u = static_cast<std::uint64_t>(static_cast<U>(value));
        }
        a.size = sizeof(U);
        a.is_enum = true;
        if constexpr (detail::named_enum<T>) {
            // The view is kept past the call to enum_name, so it must be a view of static text.
            static_assert(std::same_as<decltype(enum_name(value)), std::string_view>,
                          "enum_name(E) must return std::string_view");
            a.text = enum_name(value);
        }
    } else if constexpr (detail::has_to_string<T>) {
        a.kind = FormatArg::Kind::Record;
        a.record = &value;
        a.append_record = [](std::string& out, const void* record) {
            out += static_cast<const T*>(record)->ToString();
        };
    } else {
        static_assert(detail::unsupported_format_arg<T>,
                      "plat::format cannot print this type: give it a `std::string ToString() const` member, "
                      "or (for an enumeration) an enum_name hook");
    }
    return a;
}

// Appends one argument's text for the given format string ("" for the default form).
void append_formatted(std::string& out, const FormatArg& arg, std::string_view spec, const Culture& culture);

std::string vformat(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args);

template <class... A>
std::string format(const Culture& culture, std::string_view pattern, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> packed{make_format_arg(args)...};
    return vformat(culture, pattern, packed);
}

template <class... A>
std::string format(std::string_view pattern, const A&... args) {
    return format(Culture::invariant(), pattern, args...);
}

template <class T>
std::string to_text(const T& value) {
    std::string out;
    append_formatted(out, make_format_arg(value), {}, Culture::invariant());
    return out;
}

template <class T>
std::string to_text(const T& value, std::string_view spec, const Culture& culture = Culture::invariant()) {
    std::string out;
    append_formatted(out, make_format_arg(value), spec, culture);
    return out;
}

}  // namespace plat
