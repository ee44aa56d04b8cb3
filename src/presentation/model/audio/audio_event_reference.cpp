/*
 * Converts an event GUID between its 16 bytes and hex text, two digits per byte with the high one
 * first and the bytes in array order. Parse therefore reads back exactly what ToString writes.
 */
#include "presentation/model/audio/audio_event_reference.hpp"

#include <algorithm>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool AudioEventReference::IsNull() const {
    return std::all_of(Guid.begin(), Guid.end(), [](std::uint8_t b) { return b == 0; });
}

std::string AudioEventReference::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (const std::uint8_t b : Guid) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    return text;
}

AudioEventReference AudioEventReference::Parse(const std::string& text) {
    AudioEventReference reference;
    if (text.empty()) return reference;
    std::size_t nibbles = 0;
    for (const char c : text) {
        if (c == '-') continue;
        const int digit = HexDigit(c);
        // The count is tested before the write, so a 33rd digit throws instead of indexing past
        // the end of Guid.
        if (digit < 0 || nibbles >= 32)
            throw plat::FormatException("\"" + text + "\" is not an audio event GUID (32 hex digits)");
        std::uint8_t& b = reference.Guid[nibbles / 2];
        // The first digit of a pair sets the high half and the second fills the low half: "a7"
        // gives 160, then 160 | 7 = 167.
        b = static_cast<std::uint8_t>(nibbles % 2 == 0 ? digit << 4 : b | digit);
        ++nibbles;
    }
    // Catches text that is too short, including one made of dashes alone.
    if (nibbles != 32) throw plat::FormatException("\"" + text + "\" is not an audio event GUID (32 hex digits)");
    return reference;
}

}  // namespace zarn::tubeway2
