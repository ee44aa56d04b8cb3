#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A 128-bit identifier. Its text is the canonical form: 32 lower-case hexadecimal digits in
// groups of 8-4-4-4-12 joined by "-".
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A new random (version 4) identifier from the operating system's random source, so that
    // processes forked from one parent still draw different ones.
    static Guid random();
    // The canonical form, upper-case digits allowed; nullopt for anything else.
    static std::optional<Guid> parse(std::string_view text);

    std::string to_string() const;
    bool is_zero() const noexcept;
    const Bytes& bytes() const noexcept { return bytes_; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace plat
