/*
 * Runs strings through Convert::ToStream in UTF-8, UTF-16 and ASCII and compares the stream's
 * starting position and whole content with bytes written out by hand. The inputs are spelled as
 * UTF-8, so the UTF-16 and ASCII rows check a decode followed by an encode.
 */
#include "meta/storage/convert.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zarn::tubeway2 {
namespace {

TEST(Convert, TextBecomesItsBytesAtTheStart) {
    struct Case {
        const char* label;
        std::string text;
        TextEncoding encoding;
        plat::Bytes expected;
    };
    // The surrogate row is U+1F600: less 0x10000 it is 0xF600, whose top ten bits 0x3D give D83D
    // and low ten 0x200 give DE00, stored low byte first.
    const Case cases[] = {
        {"utf-8 without mark", "h\xC3\xA9", TextEncoding::Utf8, {'h', 0xC3, 0xA9}},
        {"utf-8 keeps bytes as given", "\xFF", TextEncoding::Utf8, {0xFF}},
        {"utf-16 le", "h\xC3\xA9", TextEncoding::Utf16LittleEndian, {'h', 0, 0xE9, 0}},
        {"utf-16 be", "h\xC3\xA9", TextEncoding::Utf16BigEndian, {0, 'h', 0, 0xE9}},
        {"utf-16 surrogate pair", "\xF0\x9F\x98\x80", TextEncoding::Utf16LittleEndian, {0x3D, 0xD8, 0x00, 0xDE}},
        {"malformed becomes U+FFFD", "a\xC3", TextEncoding::Utf16BigEndian, {0, 'a', 0xFF, 0xFD}},
        {"overlong becomes U+FFFD each byte", "\xC0\xAF", TextEncoding::Utf16BigEndian, {0xFF, 0xFD, 0xFF, 0xFD}},
        {"ascii replaces the rest",
         "a\xC3\xA9"
         "b",
         TextEncoding::Ascii,
         {'a', '?', 'b'}},
        {"empty", "", TextEncoding::Utf16LittleEndian, {}},
    };
    for (const Case& c : cases) {
        auto stream = Convert::ToStream(c.text, c.encoding);
        EXPECT_EQ(stream->position(), 0) << c.label;
        EXPECT_EQ(stream->read_to_end(), c.expected) << c.label;
    }
    // Leaving the encoding out must mean UTF-8.
    EXPECT_EQ(Convert::ToStream("{\"a\":1}")->bytes(), Convert::ToStream("{\"a\":1}", TextEncoding::Utf8)->bytes());
}

}  // namespace
}  // namespace zarn::tubeway2
