#include "platform/audio/audio_guid.hpp"

namespace plat::audio {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Guid> parse_guid(std::string_view text) {
    Guid guid{};
    std::size_t digits = 0;
    for (char c : text) {
        if (c == '-') continue;
        const int v = hex_value(c);
        if (v < 0 || digits >= 32) return std::nullopt;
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
