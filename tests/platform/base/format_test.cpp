/*
 * Compares the text produced by plat::to_text and plat::format with expected strings, mostly in
 * tables of rows. It goes from single values with standard, custom and no format specs to whole
 * patterns with indexed items, then to malformed input, cultures and enums with a name table. The
 * small enums and the record at the top stand for the kinds of user types that the formatter
 * accepts.
 */
#include "platform/base/format.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/base/errors.hpp"

namespace {

enum class RunState { Idle, Running };
std::string_view enum_name(RunState s) {
    switch (s) {
        case RunState::Idle: return "Idle";
        case RunState::Running: return "Running";
    }
    // Reached for a value outside the enum, such as 7. The empty name makes the formatter print
    // the number instead.
    return {};
}

// The one-byte underlying type matters: formatted with X, Right gives two digits, "02".
enum class Lane : std::uint8_t { Left, Middle, Right };  // no enum_name hook

struct DataTag {
    int value;
    // Gives the record its text form; the formatter calls it when a DataTag is an argument, so
    // DataTag{-5} prints as "DataTag(-5)".
    std::string ToString() const { return plat::format("DataTag({0})", value); }
};

// Each row is formatted when the table is built; `what` names the row in failures.
struct Row {
    const char* what;
    std::string got;
    // Only a view, so it must point at text that outlives the row, as string literals do; got owns
    // its text.
    std::string_view want;
};

// Joins the source text of the value and the spec into the row's name, such as 42 with "D5". The
// spec must be a string literal, because adjacent literals are pasted together.
#define SPEC_ROW(value, spec, want) (Row{#value " with \"" spec "\"", plat::to_text(value, spec), want})

void expect_rows(std::initializer_list<Row> rows) {
    // Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding can carry into a new
// group, as 999.996 does to become 1,000.00, and a negative number that rounds to zero loses its
// sign. Hexadecimal shows a negative number in two's complement at the width of its type: -1 is FF
// in 8 bits and FFFFFFFF in 32.
TEST(FormatStandard, NumericFormatsRoundAndLayOutAsTheOriginalRuntime) {
    // For X, E and G the case of the spec letter decides the case of the output. E writes at least
    // three exponent digits, G at least two.
    expect_rows({
        SPEC_ROW(1234567, "N0", "1,234,567"),
        SPEC_ROW(1234567.0, "N0", "1,234,567"),
        SPEC_ROW(-1234.5, "N1", "-1,234.5"),
        SPEC_ROW(1234, "N", "1,234.00"),
        SPEC_ROW(999.996, "n2", "1,000.00"),
        SPEC_ROW(2.5f, "F0", "3"),
        SPEC_ROW(-2.5f, "F0", "-3"),
        SPEC_ROW(0.125, "F2", "0.13"),
        SPEC_ROW(1.005, "F2", "1.01"),  // 15 digits give 1.00500000000000, then half away from zero
        SPEC_ROW(-0.4, "F0", "0"),
        SPEC_ROW(-0.0, "F1", "0.0"),
        SPEC_ROW(42, "F1", "42.0"),
        SPEC_ROW(0.1f, "F10", "0.1000000000"),  // the float is reduced to 7 digits first
        SPEC_ROW(1.0f / 3, "F9", "0.333333300"),
        SPEC_ROW(42, "D5", "00042"),
        SPEC_ROW(-42, "d5", "-00042"),
        SPEC_ROW(std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"),
        SPEC_ROW(255, "X", "FF"),
        SPEC_ROW(255, "x4", "00ff"),
        SPEC_ROW(static_cast<std::int8_t>(-1), "X", "FF"),
        SPEC_ROW(static_cast<std::int16_t>(-2), "X", "FFFE"),
        SPEC_ROW(-1, "X", "FFFFFFFF"),
        SPEC_ROW(static_cast<std::int64_t>(-1), "x", "ffffffffffffffff"),
        SPEC_ROW(1234567, "G3", "1.23E+06"),
        SPEC_ROW(123.456, "G4", "123.5"),
        SPEC_ROW(0.000012345, "G", "1.2345E-05"),
        SPEC_ROW(1e-5, "g", "1e-05"),
        SPEC_ROW(12345678.f, "G", "1.234568E+07"),
        SPEC_ROW(1.0 / 3, "G17", "0.33333333333333331"),
        SPEC_ROW(1234.5678, "E", "1.234568E+003"),
        SPEC_ROW(-0.00012, "e2", "-1.20e-004"),
        SPEC_ROW(0.0, "E2", "0.00E+000"),
        SPEC_ROW(12345, "E0", "1E+004"),
        SPEC_ROW(0.1, "R", "0.1"),
        SPEC_ROW(0.1f, "R", "0.1"),
        SPEC_ROW(1.0 / 3, "R", "0.3333333333333333"),
        SPEC_ROW(12345678.f, "R", "12345678"),
        SPEC_ROW(1e16, "R", "1E+16"),
        SPEC_ROW(kNaN, "F2", "NaN"),
        SPEC_ROW(kInf, "N0", "Infinity"),
        SPEC_ROW(-kInf, "E", "-Infinity"),
    });
}

// A 0 always prints a digit, while a # prints one only where it is needed, so 0.5 with "#.##" has
// no leading zero. Two trailing commas divide by a million: 1234567890 becomes 1234.57 and prints
// as 1,235. A percent sign multiplies by 100. In a pattern with sections the second one takes
// negative numbers and supplies its own sign, so -5 prints as (5).
TEST(FormatCustom, PlaceholdersSectionsAndLiterals) {
    expect_rows({
        SPEC_ROW(2.456, "0.##", "2.46"),
        SPEC_ROW(2.0, "0.##", "2"),
        SPEC_ROW(0.5, "#.##", ".5"),
        SPEC_ROW(0.05, "0.0", "0.1"),
        SPEC_ROW(12.34, "0.0", "12.3"),
        SPEC_ROW(2.5, "0", "3"),
        SPEC_ROW(-2.5, "0", "-3"),
        SPEC_ROW(-0.4, "0", "0"),
        SPEC_ROW(5, "00", "05"),
        SPEC_ROW(123, "00", "123"),
        SPEC_ROW(1234567, "#,0", "1,234,567"),
        SPEC_ROW(-1234.5, "#,0.0", "-1,234.5"),
        SPEC_ROW(1234567890, "#,##0,,", "1,235"),  // a comma before the point divides by 1000
        SPEC_ROW(0.1234, "0.00%", "12.34%"),
        SPEC_ROW(1234, "0.00E+00", "1.23E+03"),
        SPEC_ROW(5, "0' items'", "5 items"),
        SPEC_ROW(5, "\"#\"0", "#5"),
        SPEC_ROW(5, "\\#0", "#5"),
        SPEC_ROW(-5, "0;(0)", "(5)"),
        SPEC_ROW(0, "0;(0);zero", "zero"),
        SPEC_ROW(0.001, "0.0;-0.0;zero", "zero"),  // rounds to zero, so the zero section
        SPEC_ROW(-7, "0;;zero", "-7"),             // an empty section falls back to the first
    });
}

TEST(FormatDefault, TextFormsOfEachKind) {
    // A typed variable is needed, because a bare nullptr has a type of its own and would not test
    // the char pointer case.
    const char* no_text = nullptr;
    expect_rows({
        {"true", plat::to_text(true), "True"},
        {"false", plat::to_text(false), "False"},
        {"char", plat::to_text('x'), "x"},
        {"int8", plat::to_text(static_cast<std::int8_t>(-5)), "-5"},
        {"uint8", plat::to_text(static_cast<std::uint8_t>(200)), "200"},
        {"INT32_MIN", plat::to_text(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {"INT64_MIN", plat::to_text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {"UINT64_MAX", plat::to_text(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"0.1f", plat::to_text(0.1f), "0.1"},
        {"2.5f", plat::to_text(2.5f), "2.5"},
        {"1.0f/3", plat::to_text(1.0f / 3), "0.3333333"},
        {"100.f", plat::to_text(100.f), "100"},
        {"1234567.f", plat::to_text(1234567.f), "1234567"},
        {"12345678.f", plat::to_text(12345678.f), "1.234568E+07"},
        {"1e-5f", plat::to_text(1e-5f), "1E-05"},
        {"0.0001f", plat::to_text(0.0001f), "0.0001"},
        {"0.1", plat::to_text(0.1), "0.1"},
        {"1.0/3", plat::to_text(1.0 / 3), "0.333333333333333"},
        {"1e15", plat::to_text(1e15), "1E+15"},
        {"123456789012345.0", plat::to_text(123456789012345.0), "123456789012345"},
        {"-0.0", plat::to_text(-0.0), "0"},
        {"-1.5e-7", plat::to_text(-1.5e-7), "-1.5E-07"},
        {"NaN", plat::to_text(kNaN), "NaN"},
        {"-inf", plat::to_text(-kInf), "-Infinity"},
        {"std::string", plat::to_text(std::string("abc")), "abc"},
        {"string_view", plat::to_text(std::string_view("def")), "def"},
        {"null char*", plat::to_text(no_text), ""},
        {"named enum", plat::to_text(RunState::Running), "Running"},
        {"enum value without a name", plat::to_text(static_cast<RunState>(7)), "7"},
        {"enum without hook", plat::to_text(Lane::Right), "2"},
        {"enum as D", plat::to_text(RunState::Running, "D"), "1"},
        {"enum as X", plat::to_text(Lane::Right, "X"), "02"},
        {"record", plat::to_text(DataTag{-5}), "DataTag(-5)"},
    });
}

// The number after the comma is a minimum width: positive pads on the left, negative on the right,
// and longer text is never cut. With width 6 and F1, 2.25 becomes "2.3" after three spaces. A
// doubled brace gives one literal brace, also inside a spec.
TEST(FormatComposite, ItemsEscapesAndAlignment) {
    // The accented letter is two bytes in UTF-8 but counts as one character, so width 4 adds three
    // spaces and not two.
    expect_rows({
        {"escapes", plat::format("{{literal}} {0}", 1), "{literal} 1"},
        {"no items", plat::format("plain text"), "plain text"},
        {"right align", plat::format("[{0,5}]", 42), "[   42]"},
        {"left align", plat::format("[{0,-5}]", 42), "[42   ]"},
        {"align with spec", plat::format("[{0,6:F1}]", 2.25), "[   2.3]"},
        {"spaces in item", plat::format("[{0 , 3 }]", "x"), "[  x]"},
        {"text shorter than width counts characters", plat::format("[{0,4}]", "\xC3\xA9"), "[   \xC3\xA9]"},
        {"text wider than width", plat::format("[{0,2}]", "long"), "[long]"},
        {"reused index", plat::format("{1} {0} {1}", "a", "b"), "b a b"},
        {"bootstrap", plat::format("Exception in bootstrap: {0}: {1}", "plat::IOException", "disk full"),
         "Exception in bootstrap: plat::IOException: disk full"},
        {"mixed", plat::format("O: {0} X: {1} Y: {2} Z: {3}", DataTag{3}, 1.5f, -2, true),
         "O: DataTag(3) X: 1.5 Y: -2 Z: True"},
        {"custom with text", plat::format("{0:0.0} ms", 12.345), "12.3 ms"},
        {"N0 item", plat::format("{0:N0}", 1234567), "1,234,567"},
        {"F1 item", plat::format("{1:F1}", 0, 2.25f), "2.3"},
        {"0.## item", plat::format("{0:0.##}", 0.5), "0.5"},
        {"empty spec", plat::format("{0:}", 2.5), "2.5"},
        {"brace escaped in spec", plat::format("{0:0'}}'}", 5), "5}"},
    });
}

TEST(FormatErrors, MalformedPatternsAndSpecsThrowNamingThePattern) {
    struct Bad {
        const char* pattern;
        // A plain function pointer can hold the lambdas below because they capture nothing; this
        // is why the pattern is passed in as an argument.
        void (*run)(const char* pattern);
    };
    // Three argument types are needed because the allowed specs depend on them: D and X are
    // accepted for integers but refused for a double or a float.
    auto one_int = [](const char* p) { (void)plat::format(p, 1); };
    auto one_double = [](const char* p) { (void)plat::format(p, 1.5); };
    auto one_float = [](const char* p) { (void)plat::format(p, 1.5f); };
    // Besides broken braces and unknown specs, the rows cover an index with no argument, a width
    // without digits and a space before the index, although spaces after the index are allowed.
    const Bad cases[] = {
        {"{", one_int},        {"{0", one_int},        {"{a}", one_int},     {"x } y", one_int}, {"{ 0}", one_int},
        {"{1}", one_int},      {"{0,}", one_int},      {"{0,-}", one_int},   {"{0,3", one_int},  {"{0:N0", one_int},
        {"{0:{}", one_int},    {"{0:D2}", one_double}, {"{0:X}", one_float}, {"{0:Z}", one_int}, {"{0:F100}", one_int},
        {"{0:K}", one_double}, {"{9999999}", one_int},
    };
    for (const Bad& b : cases) {
        try {
            b.run(b.pattern);
            ADD_FAILURE() << "no FormatException for \"" << b.pattern << "\"";
        } catch (const plat::FormatException& e) {
            // The message must quote the whole pattern, so that whoever reads the error can find
            // the faulty call.
            EXPECT_NE(std::string_view(e.what()).find(b.pattern), std::string_view::npos)
                << "message for \"" << b.pattern << "\": " << e.what();
        }
    }
    // Enums accept D and X, as shown above, but not a numeric layout such as N2.
    EXPECT_THROW((void)plat::to_text(RunState::Idle, "N2"), plat::FormatException);
}

// The comma and the point in a pattern are placeholders for the group and decimal separators, so
// "#,0.00" prints -1234.5 as -1.234,50 here. The last row passes no culture and must keep the
// default separators.
TEST(CultureFormat, SeparatorsAndSymbolsComeFromTheCulture) {
    plat::Culture de;
    de.name = "de-DE";
    de.iso3 = "deu";
    de.group_separator = ".";
    de.decimal_separator = ",";
    de.nan_symbol = "n. def.";
    expect_rows({
        {"N0", plat::format(de, "{0:N0}", 1234567), "1.234.567"},
        {"F1", plat::format(de, "{0:F1}", 2.25), "2,3"},
        {"custom", plat::format(de, "{0:#,0.00}", -1234.5), "-1.234,50"},
        {"default", plat::format(de, "{0}", 0.5f), "0,5"},
        {"exponent", plat::to_text(1e-7, "G", de), "1E-07"},
        {"NaN", plat::to_text(kNaN, "F2", de), "n. def."},
        {"invariant untouched", plat::format("{0:N1}", 1234.5), "1,234.5"},
    });
}

}  // namespace

namespace plat {
namespace {

// A different type from the Lane in the global unnamed namespace above: that one has no names and
// prints as a number, this one gets its names from the table below.
enum class Lane { Left, Middle, Right };
inline constexpr EnumEntry<Lane> kLaneEntries[] = {
    {Lane::Left, "Left"}, {Lane::Middle, "Middle"}, {Lane::Right, "Right"}};
// The argument only selects the overload by its type; its value is not used. The span stays valid
// because the table has static storage.
constexpr std::span<const EnumEntry<Lane>> enum_entries(Lane) { return kLaneEntries; }

TEST(EnumTraits, ListedEnumsPrintAndParseByName) {
    EXPECT_EQ(format("{0}", Lane::Right), "Right");
    EXPECT_EQ(parse_enum<Lane>("Middle"), Lane::Middle);
    // Matching is case-sensitive unless the second argument is true, and a name that is not found
    // gives nullopt rather than an exception.
    EXPECT_EQ(parse_enum<Lane>("middle"), std::nullopt);
    EXPECT_EQ(parse_enum<Lane>("middle", true), Lane::Middle);
    EXPECT_EQ(format("{0}", static_cast<Lane>(7)), "7") << "an unlisted value prints its number";
}

}  // namespace
}  // namespace plat
