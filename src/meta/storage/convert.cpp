/*
 * Turns UTF-8 text into an in-memory stream of bytes in a chosen encoding. ToStream hands the text
 * to Encode, which copies UTF-8 straight through and otherwise decodes one code point at a time
 * and writes it out again as ASCII or UTF-16. No byte order mark is added.
 */
#include "meta/storage/convert.hpp"

#include <cstdint>

namespace zarn::tubeway2 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from the front of the text; a malformed sequence yields U+FFFD and moves past
// its first byte only.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        least = 0x10000;
    } else {
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three further bytes. E2 82 AC starts with 2, grows to 0x82 and ends as 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    std::size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || (static_cast<std::uint8_t>(text[j]) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (static_cast<std::uint8_t>(text[j]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below 0x80), values past the Unicode range and
    // surrogates.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    // The caller's index moves only on success, so after a failure the following bytes are decoded
    // afresh: a cut-off E2 82 gives two replacements.
    i = j;
    return cp;
}

void PutUnit(plat::Bytes& out, char16_t unit, bool bigEndian) {
    const auto hi = static_cast<std::uint8_t>(unit >> 8);
    const auto lo = static_cast<std::uint8_t>(unit & 0xFF);
    out.push_back(bigEndian ? hi : lo);
    out.push_back(bigEndian ? lo : hi);
}

plat::Bytes Encode(std::string_view text, TextEncoding encoding) {
    plat::Bytes out;
    if (encoding == TextEncoding::Utf8) {
        // Copied without decoding, so malformed bytes pass through unchanged here.
        out.assign(text.begin(), text.end());
        return out;
    }
    // An upper bound: no input byte leads to more than one ASCII byte or one UTF-16 unit.
    out.reserve(encoding == TextEncoding::Ascii ? text.size() : text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        switch (encoding) {
            case TextEncoding::Ascii:
                out.push_back(cp < 0x80 ? static_cast<std::uint8_t>(cp) : static_cast<std::uint8_t>('?'));
                break;
            case TextEncoding::Utf16LittleEndian:
            case TextEncoding::Utf16BigEndian: {
                const bool big = encoding == TextEncoding::Utf16BigEndian;
                if (cp < 0x10000) {
                    PutUnit(out, static_cast<char16_t>(cp), big);
                } else {
                    // Splits the 20 bits above 0x10000 into a surrogate pair: U+1F600 gives v =
                    // 0xF600, hence D83D and DE00.
                    const char32_t v = cp - 0x10000;
                    PutUnit(out, static_cast<char16_t>(0xD800 + (v >> 10)), big);
                    PutUnit(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)), big);
                }
                break;
            }
            case TextEncoding::Utf8: break;
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<plat::MemoryStream> Convert::ToStream(std::string_view text) {
    return ToStream(text, TextEncoding::Utf8);
}

std::unique_ptr<plat::MemoryStream> Convert::ToStream(std::string_view text, TextEncoding encoding) {
    return std::make_unique<plat::MemoryStream>(Encode(text, encoding));
}

}  // namespace zarn::tubeway2
