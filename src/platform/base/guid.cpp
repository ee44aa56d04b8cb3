#include "platform/base/guid.hpp"

#include <algorithm>
#include <random>

#include "platform/base/hex.hpp"

namespace plat {

namespace {

// Where the dashes go: after these many digits, and at these positions of the text.
constexpr std::array<std::size_t, 4> kDashAfterDigits = {8, 12, 16, 20};
constexpr std::array<std::size_t, 4> kDashAt = {8, 13, 18, 23};
constexpr std::size_t kTextSize = 36;

}  // namespace

Guid Guid::random() {
    // One device per thread: it reads the system's source on every call, so no state is shared
    // with a forked copy of the process.
    thread_local std::random_device device;
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    return Guid(bytes);
}

std::optional<Guid> Guid::parse(std::string_view text) {
    if (text.size() != kTextSize) return std::nullopt;
    Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = std::find(kDashAt.begin(), kDashAt.end(), i) != kDashAt.end();
        if (dash != (text[i] == '-')) return std::nullopt;
        if (dash) continue;
        const int value = hex_digit_value(text[i]);
        if (value < 0) return std::nullopt;
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
        ++digit;
    }
    return Guid(bytes);
}

std::string Guid::to_string() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(kTextSize);
    for (std::size_t digit = 0; digit < bytes_.size() * 2; ++digit) {
        if (std::find(kDashAfterDigits.begin(), kDashAfterDigits.end(), digit) != kDashAfterDigits.end()) out += '-';
        const std::uint8_t byte = bytes_[digit / 2];
        out += digits[digit % 2 == 0 ? byte >> 4 : byte & 0x0F];
    }
    return out;
}

bool Guid::is_zero() const noexcept {
    return std::all_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace plat
