/*
 * Checks that number formatting takes its separators, minus sign and digit grouping from the
 * culture passed in. A table runs the same format strings through several cultures; separate tests
 * cover Arabic, whose minus sign may hold more than a hyphen, and grouping that is uneven or
 * switched off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/text/cultures.hpp"

namespace plat::text {
namespace {

// What one culture writes for the forms the game's texts use.
struct Expected {
    const char* culture;
    const char* n0;           // 1234567
    const char* n0_negative;  // -1234567
    const char* n0_min;       // int32 min
    const char* half;         // 0.5 with "0.##"
    const char* two;          // 2 with "0.##"
    const char* two_digits;   // 1.234 with "0.##"
    const char* general;      // "x{0}" of 2.5f
    const char* one_decimal;  // 12.25 with "0.0", and 2.25f with "F1"
    const char* f1;
    const char* pair;  // "{0:N0} / {1:N0}" of 1234 and 5678
};

// A macro so that it joins with the literals beside it. Written directly in one literal, the
// digits after \xA0 would be read as part of the escape.
#define NBSP "\xC2\xA0"

TEST(CultureFormat, FormsOfTheGameInEachCulture) {
    const Expected rows[] = {
        {"en", "1,234,567", "-1,234,567", "-2,147,483,648", "0.5", "2", "1.23", "x2.5", "12.3", "2.3", "1,234 / 5,678"},
        {"de", "1.234.567", "-1.234.567", "-2.147.483.648", "0,5", "2", "1,23", "x2,5", "12,3", "2,3", "1.234 / 5.678"},
        {"ru", "1" NBSP "234" NBSP "567", "-1" NBSP "234" NBSP "567", "-2" NBSP "147" NBSP "483" NBSP "648", "0,5", "2",
         "1,23", "x2,5", "12,3", "2,3", "1" NBSP "234 / 5" NBSP "678"},
        {"", "1,234,567", "-1,234,567", "-2,147,483,648", "0.5", "2", "1.23", "x2.5", "12.3", "2.3", "1,234 / 5,678"},
    };
    for (const Expected& e : rows) {
        const Culture& c = find_culture(e.culture);
        SCOPED_TRACE(std::string("culture '") + e.culture + "'");
        EXPECT_EQ(format(c, "{0:N0}", 1234567), e.n0);
        EXPECT_EQ(format(c, "{0:N0}", -1234567), e.n0_negative);
        // The magnitude 2147483648 does not fit in an int32, so negating the value in its own type
        // would overflow.
        EXPECT_EQ(format(c, "{0:N0}", std::numeric_limits<std::int32_t>::min()), e.n0_min);
        EXPECT_EQ(format(c, "{0:0.##}", 0.5), e.half);
        // Digits marked # are optional, so a whole number loses its decimal separator as well.
        EXPECT_EQ(format(c, "{0:0.##}", 2), e.two);
        EXPECT_EQ(format(c, "{0:0.##}", 1.234), e.two_digits);
        EXPECT_EQ(format(c, "x{0}", 2.5f), e.general);
        EXPECT_EQ(format(c, "{0}", 2.0f), "2");
        // 12.25 and 2.25 are exact in binary, so these are true ties. They round away from zero to
        // 12.3 and 2.3, where rounding to even would give 12.2 and 2.2.
        EXPECT_EQ(format(c, "{0:0.0}", 12.25), e.one_decimal);
        EXPECT_EQ(format(c, "{1:F1}", 0, 2.25f), e.f1);
        EXPECT_EQ(format(c, "{0:N0} / {1:N0}", 1234, 5678), e.pair);
        // The outer doubled braces are literal ones, and the inner pair is the placeholder.
        EXPECT_EQ(format(c, "{{{0}}}", 5), "{5}");
        // Unknown format letters must throw for both floating-point and integer arguments.
        EXPECT_THROW((void)format(c, "{0:K}", 1.5), FormatException);
        EXPECT_THROW((void)format(c, "{0:Z}", 1), FormatException);
    }
}

TEST(CultureFormat, ArabicKeepsWesternDigitsWithItsOwnMinus) {
    const Culture& ar = find_culture("ar");
    EXPECT_EQ(ar.group_separator, ",");
    EXPECT_EQ(ar.decimal_separator, ".");
    // Has to stop the test when empty, because back on an empty string is undefined.
    ASSERT_FALSE(ar.negative_sign.empty());
    EXPECT_EQ(ar.negative_sign.back(), '-') << "a direction mark may come before the hyphen";
    EXPECT_EQ(format(ar, "{0:N0}", 1234567), "1,234,567");
    // Uses the culture's own sign, so the test holds with or without a direction mark.
    EXPECT_EQ(format(ar, "{0:N0}", -1234567), ar.negative_sign + "1,234,567");
    EXPECT_EQ(format(ar, "{0:0.##}", 1.234), "1.23");
    EXPECT_EQ(format(ar, "{0:0.0}", 12.25), "12.3");
    EXPECT_EQ(format(ar, "x{0}", 2.5f), "x2.5");
}

TEST(CultureFormat, GroupSizesComeFromTheCulture) {
    const Culture& hindi = find_culture("hi-IN");
    EXPECT_EQ(hindi.group_size, 3);
    EXPECT_EQ(hindi.secondary_group_size, 2);
    // The last group has three digits and the ones before it two: 890, then 67, 45, 23 and the
    // remaining 1.
    EXPECT_EQ(format(hindi, "{0:N0}", 1234567890), "1,23,45,67,890");
    EXPECT_EQ(format(hindi, "{0:#,0}", 1234567), "12,34,567");
    EXPECT_EQ(format(hindi, "{0:N0}", 999), "999");

    Culture ungrouped;
    // A size of zero turns grouping off, even when the pattern asks for it with a comma.
    ungrouped.group_size = 0;
    EXPECT_EQ(format(ungrouped, "{0:N0}", 1234567), "1234567");
    EXPECT_EQ(format(ungrouped, "{0:#,0}", 1234567), "1234567");
}

}  // namespace
}  // namespace plat::text
