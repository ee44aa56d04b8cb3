/*
 * Converts between 16-byte identifiers and their hex text.
 */
#include "platform/audio/audio_guid.hpp"

#include "platform/base/hex.hpp"

namespace plat::audio {

std::optional<Guid> parse_guid(std::string_view text) {
    Guid guid{};
    std::size_t digits = 0;
    for (char c : text) {
        if (c == '-') continue;
        const int v = hex_digit_value(c);
        // The digit limit also keeps the index below 16, since digits / 2 is at most 15 here.
        if (v < 0 || digits >= 32) return std::nullopt;
        // The even digit fills the high half: "a7" gives 0xa0, then 0xa7.
        guid[digits / 2] = static_cast<std::uint8_t>(digits % 2 == 0 ? v << 4 : guid[digits / 2] | v);
        ++digits;
    }
    if (digits != 32) return std::nullopt;
    return guid;
}

std::string to_string(const Guid& guid) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : guid) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0xF]);
    }
    return text;
}

}  // namespace plat::audio
