/*
 * Turns packed arguments into text under a culture's signs, separators and symbols, and expands
 * brace patterns that refer to those arguments by index. The pattern loop parses one item at a
 * time and hands its format string to a dispatcher, which picks a writer by argument kind. Numbers
 * that need rounding, grouping or a custom pattern are first reduced to a decimal digit string
 * with a scale, then rounded, then written; plain decimal and hex integers skip that form.
 * Rounding must come before the sign is written, because a value that rounds to zero loses it.
 * Writers append straight to the caller's string, and bad input is reported by throwing
 * FormatException.
 */
#include "platform/base/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/base/errors.hpp"

namespace plat {
namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^scale. No leading or trailing zeros;
// zero has no digits. Every format works on this form, so floats and integers round the same way.
struct Number {
    static constexpr int kMaxDigits = 20;  // uint64 max; doubles use at most 17
    // Kept NUL-terminated: the writers detect the end of the digits by the NUL and supply '0' from
    // there on.
    char digits[kMaxDigits + 1] = {};
    // Position of the decimal point relative to the first digit: 123 is "123" with scale 3, 0.5 is
    // "5" with scale 0, and 0.05 is "5" with scale -1.
    int scale = 0;
    bool negative = false;
};

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Exclusive limits, so 999999 is the largest index or width accepted. Both are tested after each
// digit, which stops the accumulating value long before it could overflow.
constexpr std::size_t kMaxIndex = 1'000'000;
constexpr std::size_t kMaxWidth = 1'000'000;

// ASCII only and independent of the locale; other bytes pass through unchanged.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

[[noreturn]] void bad_spec(std::string_view spec, std::string_view why) {
    throw FormatException("format string \"" + std::string(spec) + "\" " + std::string(why));
}

// Stores the digits without trailing zeros. The scale is left alone by the trimming, so 1200
// becomes "12" with scale 4. Zero arrives as "0", trims to nothing, and then takes scale 0 and no
// sign, which is why negative zero prints as plain zero. The count must not exceed kMaxDigits.
void set_digits(Number& n, const char* src, std::size_t count, int scale) {
    while (count > 0 && src[count - 1] == '0') --count;
    std::memcpy(n.digits, src, count);
    n.digits[count] = '\0';
    n.scale = count > 0 ? scale : 0;
    if (count == 0) n.negative = false;
}

Number integer_number(bool negative, std::uint64_t magnitude) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    auto len = static_cast<std::size_t>(res.ptr - buf);
    Number n;
    n.negative = negative;
    // With the point placed after the last digit, the scale of an integer is simply its digit
    // count.
    set_digits(n, buf, len, static_cast<int>(len));
    return n;
}

// Reads to_chars' scientific text "d[.ddd]e+XX" of a non-negative value.
Number from_scientific(const char* first, const char* last, bool negative) {
    char digits[Number::kMaxDigits];
    std::size_t count = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (is_digit(*p) && count < sizeof digits) digits[count++] = *p;
    }
    int exponent = 0;
    if (p != last) {
        ++p;
        bool exp_negative = p != last && *p == '-';
        // from_chars does not accept a leading '+', so the sign is consumed here and applied
        // afterwards.
        if (p != last && (*p == '-' || *p == '+')) ++p;
        std::from_chars(p, last, exponent);
        if (exp_negative) exponent = -exponent;
    }
    Number n;
    n.negative = negative;
    // The text has one digit before the point while Number has none, hence the extra one:
    // "1.5e+02" gives digits "15" and scale 3, that is 0.15 * 10^3.
    set_digits(n, digits, count, exponent + 1);
    return n;
}

// The value correctly rounded to `precision` significant digits, as the original runtime
// reduced floats (7) and doubles (15) before any format rounded further.
Number floating_number(double value, int precision) {
    char buf[64];
    // In scientific form to_chars counts only the digits after the point, so one less than the
    // number of significant digits is requested. The sign is removed here and carried over by
    // signbit.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
    return from_scientific(buf, res.ptr, std::signbit(value));
}

// The fewest digits that read back as the same value. It is a template because the answer depends
// on the type: 0.1f gives "1" as a float, but would give many more digits once widened to double.
template <class F>
Number shortest_number(F value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return from_scientific(buf, res.ptr, std::signbit(value));
}

int digit_count(const Number& n) { return static_cast<int>(std::strlen(n.digits)); }

// Keeps `pos` digits, rounding half away from zero on the decimal digits. A result of zero
// loses its sign.
void round_number(Number& n, int pos) {
    // `pos` may lie beyond the digits, in which case nothing is rounded, or be negative, in which
    // case the value is too small to show and becomes zero.
    char* dig = n.digits;
    int i = 0;
    while (i < pos && dig[i] != '\0') ++i;
    // Only the first dropped digit decides. If `pos` is past the end, this reads the terminating
    // NUL, which compares below '5'.
    if (i == pos && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            ++dig[i - 1];
        } else {
            // All kept digits were nines, or none were kept, so the value carries into a new
            // leading digit: 9.96 to one decimal is "996" with scale 1 and pos 2, and becomes "1"
            // with scale 2, that is 10.
            ++n.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    dig[i] = '\0';
}

// `min_digits` pads the exponent with zeros but never shortens it. `plus` affects non-negative
// exponents only; a negative one takes the culture's sign.
void append_exponent(std::string& out, int value, char exp_char, int min_digits, bool plus, const Culture& c) {
    out += exp_char;
    if (value < 0) {
        out += c.negative_sign;
        value = -value;
    } else if (plus) {
        out += '+';
    }
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    auto len = static_cast<int>(res.ptr - buf);
    if (len < min_digits) out.append(static_cast<std::size_t>(min_digits - len), '0');
    out.append(buf, res.ptr);
}

// Whether a group separator follows an integer digit that has `after` integer digits to its right.
bool ends_group(int after, const Culture& c) {
    // The last integer digit has nothing to its right, so no separator can trail the number.
    if (after <= 0 || c.group_size <= 0) return false;
    if (after == c.group_size) return true;
    // Without a secondary size only one separator is written. With sizes 3 and 2, separators
    // follow the digits that have 3, 5, 7... digits to their right, so 1234567 becomes 12,34,567.
    if (after < c.group_size || c.secondary_group_size <= 0) return false;
    return (after - c.group_size) % c.secondary_group_size == 0;
}

// Expects `n` to be rounded already, since digits beyond `decimals` would just be cut off. The
// sign is the caller's job.
void append_fixed(std::string& out, const Number& n, int decimals, bool grouped, const Culture& c) {
    const char* dig = n.digits;
    int dig_pos = n.scale;
    if (dig_pos > 0) {
        for (int k = dig_pos; k > 0; --k) {
            // One cursor runs through the integer and decimal parts; when the digits run out,
            // zeros fill the places, as for 1200 held as "12".
            out += *dig != '\0' ? *dig++ : '0';
            if (grouped && ends_group(k - 1, c)) out += c.group_separator;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += c.decimal_separator;
        // A negative scale means zeros between the point and the first digit: 0.05 has scale -1,
        // so one zero is written before the 5.
        if (dig_pos < 0) {
            int zeros = std::min(-dig_pos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += *dig != '\0' ? *dig++ : '0';
    }
}

// `digits` counts the digit before the point too, so a count of 1 writes no separator.
void append_scientific(std::string& out, const Number& n, int digits, char exp_char, const Culture& c) {
    const char* dig = n.digits;
    out += *dig != '\0' ? *dig++ : '0';
    if (digits != 1) out += c.decimal_separator;
    while (--digits > 0) out += *dig != '\0' ? *dig++ : '0';
    // Number puts the point before the first digit and this form puts it after, so the exponent is
    // one less than the scale. Zero has scale 0 and would otherwise show -1.
    append_exponent(out, n.digits[0] == '\0' ? 0 : n.scale - 1, exp_char, 3, true, c);
}

// Fixed notation is used while the scale is between -3 and `precision`: 0.0001 has scale -3 and
// stays fixed, while 0.00001 has scale -4 and becomes 1E-05. The scale is tested after rounding,
// as a carry can raise it.
void append_general(std::string& out, const Number& n, int precision, char exp_char, const Culture& c) {
    int dig_pos = n.scale;
    bool scientific = false;
    if (dig_pos > precision || dig_pos < -3) {
        // One digit goes before the point; the real scale is still in `n` for the exponent.
        dig_pos = 1;
        scientific = true;
    }
    const char* dig = n.digits;
    if (dig_pos > 0) {
        do {
            out += *dig != '\0' ? *dig++ : '0';
        } while (--dig_pos > 0);
    } else {
        out += '0';
    }
    // Trailing zeros were stripped by rounding, so a whole number has no digits left here and gets
    // no decimal separator.
    if (*dig != '\0' || dig_pos < 0) {
        out += c.decimal_separator;
        for (; dig_pos < 0; ++dig_pos) out += '0';
        while (*dig != '\0') out += *dig++;
    }
    if (scientific) append_exponent(out, n.scale - 1, exp_char, 2, true, c);
}

struct StandardSpec {
    char letter;
    int precision;  // -1 when the format string gives none
};

// A letter with up to two digits is a standard format; anything else is a custom pattern.
std::optional<StandardSpec> parse_standard(std::string_view spec) {
    // An empty format string means G without a precision.
    if (spec.empty()) return StandardSpec{'G', -1};
    if (!is_letter(spec[0])) return std::nullopt;
    std::string_view rest = spec.substr(1);
    // Anything else after the letter makes the whole string a custom pattern: "F2" is standard,
    // "F2x" is custom.
    if (!std::all_of(rest.begin(), rest.end(), is_digit)) return std::nullopt;
    if (rest.size() > 2) bad_spec(spec, "has a precision above 99");
    int precision = -1;
    if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    return StandardSpec{spec[0], precision};
}

// N, F, E and G on a number; `general_digits` is the G precision when none is given.
void append_standard(std::string& out, Number n, StandardSpec s, int general_digits, std::string_view spec,
                     const Culture& c) {
    switch (upper(s.letter)) {
        case 'F':
        case 'N': {
            int decimals = s.precision < 0 ? 2 : s.precision;
            // Turns a count of decimals into a count of leading digits: 123.456 with two decimals
            // has scale 3, keeps 5 digits and gives "12346", printed as 123.46.
            round_number(n, n.scale + decimals);
            // Tested after rounding, so -0.001 with two decimals prints as 0.00 with no sign.
            if (n.negative) out += c.negative_sign;
            append_fixed(out, n, decimals, upper(s.letter) == 'N', c);
            return;
        }
        case 'E': {
            // The precision counts decimals; the extra one is the digit before the point.
            int digits = (s.precision < 0 ? 6 : s.precision) + 1;
            round_number(n, digits);
            if (n.negative) out += c.negative_sign;
            append_scientific(out, n, digits, s.letter == 'e' ? 'e' : 'E', c);
            return;
        }
        case 'G': {
            // A precision of 0 counts as none given.
            int digits = s.precision < 1 ? general_digits : s.precision;
            round_number(n, digits);
            if (n.negative) out += c.negative_sign;
            append_general(out, n, digits, s.letter == 'g' ? 'e' : 'E', c);
            return;
        }
        default: bad_spec(spec, "is not a known number format");
    }
}

// Start of section 0 (positive), 1 (negative) or 2 (zero) of a custom pattern; a missing or
// empty section falls back to the first.
std::size_t find_section(std::string_view f, int section) {
    // The result is an offset into the pattern, and 0 also serves as the fallback, so callers can
    // tell from a zero that the first section is in use.
    if (section == 0) return 0;
    std::size_t i = 0;
    while (i < f.size()) {
        char ch = f[i++];
        switch (ch) {
            case '\'':
            case '"':
                // Quoted and escaped characters are skipped, so a ';' inside them does not end a
                // section.
                while (i < f.size() && f[i++] != ch) {
                }
                break;
            case '\\':
                if (i < f.size()) ++i;
                break;
            case ';':
                if (--section != 0) break;
                // A section is empty when another ';' or the end of the pattern follows at once.
                if (i < f.size() && f[i] != ';') return i;
                return 0;
            default: break;
        }
    }
    return 0;
}

// Custom patterns: 0 # . , % E0 'literal' "literal" \x and ;-sections.
void append_custom(std::string& out, Number n, std::string_view f, const Culture& c) {
    auto at = [&](std::size_t i) { return i < f.size() ? f[i] : '\0'; };

    std::size_t section = find_section(f, n.digits[0] == '\0' ? 2 : n.negative ? 1 : 0);
    int digit_count = 0;
    int decimal_pos = -1;
    int first_digit = 0;
    int last_digit = 0;
    bool scientific = false;
    bool thousand_seps = false;
    // Repeats only when rounding turns a nonzero value into zero and a different section handles
    // zero. The second round then finds no digits and leaves the loop.
    for (;;) {
        digit_count = 0;
        decimal_pos = -1;
        first_digit = 0x7FFFFFFF;
        last_digit = 0;
        scientific = false;
        thousand_seps = false;
        int thousand_pos = -1;
        int thousand_count = 0;
        int scale_adjust = 0;
        std::size_t i = section;
        while (i < f.size() && f[i] != ';') {
            char ch = f[i++];
            switch (ch) {
                case '#': ++digit_count; break;
                case '0':
                    // The first and last '0' bound the places that must be filled even without a
                    // digit; '#' places outside them may stay empty.
                    if (first_digit == 0x7FFFFFFF) first_digit = digit_count;
                    ++digit_count;
                    last_digit = digit_count;
                    break;
                case '.':
                    if (decimal_pos < 0) decimal_pos = digit_count;
                    break;
                case ',':
                    // Between digits it groups; right before the point it divides by 1000.
                    if (digit_count > 0 && decimal_pos < 0) {
                        if (thousand_pos >= 0) {
                            // Adjacent commas add up, each one dividing by a further 1000.
                            if (thousand_pos == digit_count) {
                                ++thousand_count;
                                break;
                            }
                            // Digits came after an earlier comma, so that one meant grouping. The
                            // new comma is remembered separately: "#,##0," both groups and divides
                            // by 1000.
                            thousand_seps = true;
                        }
                        thousand_pos = digit_count;
                        thousand_count = 1;
                    }
                    break;
                // Multiplies by 100 through the scale, before rounding, so 0.256 under "0%" shows
                // as 26%.
                case '%': scale_adjust += 2; break;
                case '\'':
                case '"':
                    while (i < f.size() && f[i++] != ch) {
                    }
                    break;
                case '\\':
                    if (i < f.size()) ++i;
                    break;
                case 'E':
                case 'e':
                    // An E is an exponent only if a zero follows it, with or without a sign
                    // between; otherwise it is literal text.
                    if (at(i) == '0' || ((at(i) == '+' || at(i) == '-') && at(i + 1) == '0')) {
                        while (at(++i) == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        if (decimal_pos < 0) decimal_pos = digit_count;
        if (thousand_pos >= 0) {
            // Only commas standing directly at the decimal point, or at the end of the
            // placeholders when there is no point, divide the value.
            if (thousand_pos == decimal_pos) scale_adjust -= thousand_count * 3;
            else thousand_seps = true;
        }
        if (n.digits[0] != '\0') {
            n.scale += scale_adjust;
            // Scientific output keeps one digit per placeholder. Otherwise the integer digits are
            // all kept and only the decimals are limited by the placeholders after the point.
            round_number(n, scientific ? digit_count : n.scale + digit_count - decimal_pos);
            if (n.digits[0] == '\0') {
                std::size_t zero = find_section(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both bounds are relative to the point: the number of forced integer digits, and
    // minus the number of forced decimals. "#,##0.00" gives 1 and -2.
    first_digit = first_digit < decimal_pos ? decimal_pos - first_digit : 0;
    last_digit = last_digit > decimal_pos ? decimal_pos - last_digit : 0;
    // The place of the next digit: 1 is the units, 0 the first decimal, negative values further
    // right.
    int dig_pos = scientific ? decimal_pos : std::max(n.scale, decimal_pos);
    // Integer digits minus integer placeholders. Above zero, digits are left over for the first
    // placeholder; below zero, that many placeholders come before the first digit. An exponent
    // absorbs the difference, so it is zero there.
    int adjust = scientific ? 0 : n.scale - decimal_pos;
    const int int_digits = std::max(first_digit, dig_pos + std::min(adjust, 0));
    const bool grouped = thousand_seps && !c.group_separator.empty();
    auto separate_after = [&](int pos) {
        if (grouped && pos - 1 < int_digits && ends_group(pos - 1, c)) out += c.group_separator;
    };

    // An explicit negative section carries its own sign.
    if (n.negative && section == 0) out += c.negative_sign;
    bool decimal_written = false;
    const char* dig = n.digits;
    std::size_t i = section;
    while (i < f.size() && f[i] != ';') {
        char ch = f[i++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the first placeholder takes them all.
            for (; adjust > 0; --adjust, --dig_pos) {
                out += *dig != '\0' ? *dig++ : '0';
                separate_after(dig_pos);
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d = '\0';
                if (adjust < 0) {
                    ++adjust;
                    // No digit belongs in this place yet, so only a forced one gets a zero: 7
                    // gives "007" under "000" but "7" under "##0".
                    d = dig_pos <= first_digit ? '0' : '\0';
                } else {
                    // After the digits run out, zeros continue through the last forced place: 1.5
                    // is "1.50" under "0.00" but "1.5" under "0.##".
                    d = *dig != '\0' ? *dig++ : dig_pos > last_digit ? '0' : '\0';
                }
                if (d != '\0') {
                    out += d;
                    separate_after(dig_pos);
                }
                --dig_pos;
                break;
            }
            case '.':
                // Only a point reached at the units boundary counts, and only once; further ones
                // are dropped.
                if (dig_pos != 0 || decimal_written) break;
                // The separator needs something after it: 2 under "0.##" prints as "2".
                if (last_digit < 0 || (decimal_pos < digit_count && *dig != '\0')) {
                    out += c.decimal_separator;
                    decimal_written = true;
                }
                break;
            case '%': out += '%'; break;
            case ',': break;
            case '\'':
            case '"':
                while (i < f.size() && f[i] != ch) out += f[i++];
                if (i < f.size()) ++i;
                break;
            case '\\':
                if (i < f.size()) out += f[i++];
                break;
            case 'E':
            case 'e': {
                if (!scientific) {
                    // A literal E takes its sign and zeros along, so those zeros are not treated
                    // as digit placeholders.
                    out += ch;
                    if (at(i) == '+' || at(i) == '-') out += f[i++];
                    while (at(i) == '0') out += f[i++];
                    break;
                }
                bool plus = false;
                int zeros = 0;
                if (at(i) == '0') {
                    zeros = 1;
                } else if (at(i) == '+' && at(i + 1) == '0') {
                    plus = true;
                } else if (!(at(i) == '-' && at(i + 1) == '0')) {
                    out += ch;
                    break;
                }
                while (at(++i) == '0') ++zeros;
                // The placeholders before the point take that many digits, so the exponent drops
                // by the same count: 1234 under "0.0E+00" has scale 4, one place before the point,
                // and prints 1.2E+03.
                append_exponent(out, n.digits[0] == '\0' ? 0 : n.scale - decimal_pos, ch, std::min(zeros, 10), plus, c);
                // The exponent is written once; a later E in the section is literal.
                scientific = false;
                break;
            }
            default: out += ch; break;
        }
    }
}

void append_decimal(std::string& out, bool negative, std::uint64_t magnitude, int min_digits, const Culture& c) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    auto len = static_cast<int>(res.ptr - buf);
    // The sign comes before the padding and is not counted in it: -5 with three digits is -005.
    if (negative) out += c.negative_sign;
    if (len < min_digits) out.append(static_cast<std::size_t>(min_digits - len), '0');
    out.append(buf, res.ptr);
}

void append_hex(std::string& out, std::uint64_t bits, int min_digits, bool lower) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
    auto len = static_cast<int>(res.ptr - buf);
    if (len < min_digits) out.append(static_cast<std::size_t>(min_digits - len), '0');
    // to_chars writes lowercase hex, so letters are raised for an uppercase format.
    for (const char* p = buf; p != res.ptr; ++p) out += lower ? *p : upper(*p);
}

struct IntegerValue {
    bool negative;
    std::uint64_t magnitude;
    std::uint64_t bits;  // two's complement in the argument's own width
};

IntegerValue integer_value(const FormatArg& a) {
    if (a.kind == FormatArg::Kind::Unsigned) return {false, a.u, a.u};
    std::uint64_t raw = static_cast<std::uint64_t>(a.i);
    // Cuts the sign-extended value back to the argument's own width, so -1 in one byte is FF.
    // Eight bytes are handled apart because shifting a 64-bit value by 64 is undefined.
    std::uint64_t mask = a.size >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (a.size * 8)) - 1;
    bool negative = a.i < 0;
    // The negation is done on unsigned values, so the smallest 64-bit integer, which has no
    // positive counterpart, still gets its right magnitude.
    return {negative, negative ? std::uint64_t{0} - raw : raw, raw & mask};
}

void append_integer(std::string& out, const FormatArg& a, std::string_view spec, const Culture& c) {
    IntegerValue v = integer_value(a);
    auto s = parse_standard(spec);
    if (!s) {
        append_custom(out, integer_number(v.negative, v.magnitude), spec, c);
        return;
    }
    switch (upper(s->letter)) {
        case 'G':
            // Plain G prints all digits and never an exponent. With a precision it goes through
            // rounding, so 12345 as G2 is 1.2E+04.
            if (s->precision < 1) {
                append_decimal(out, v.negative, v.magnitude, -1, c);
                return;
            }
            break;
        case 'D':
        case 'R':  // an integer's decimal text already reads back exactly
            append_decimal(out, v.negative, v.magnitude, s->precision, c);
            return;
        case 'X': append_hex(out, v.bits, s->precision, s->letter == 'x'); return;
        default: break;
    }
    append_standard(out, integer_number(v.negative, v.magnitude), *s, 20, spec, c);
}

void append_enum(std::string& out, const FormatArg& a, std::string_view spec, const Culture& c) {
    // Only a single letter or an empty string is accepted; a longer format string maps to NUL and
    // is rejected below.
    char letter = spec.size() == 1 ? upper(spec[0]) : spec.empty() ? 'G' : '\0';
    switch (letter) {
        case 'G':
        case 'F':
            // A value without a member name falls through to its number.
            if (!a.text.empty()) {
                out += a.text;
                return;
            }
            [[fallthrough]];
        case 'D': {
            IntegerValue v = integer_value(a);
            append_decimal(out, v.negative, v.magnitude, -1, c);
            return;
        }
        // Padded to the full width of the underlying type, two hex digits per byte.
        case 'X': append_hex(out, integer_value(a).bits, a.size * 2, spec[0] == 'x'); return;
        default: bad_spec(spec, "is not valid for an enumeration (use G, D, X or F)");
    }
}

void append_floating(std::string& out, double value, bool single, std::string_view spec, const Culture& c) {
    auto s = parse_standard(spec);
    char letter = s ? upper(s->letter) : '\0';
    // The format string is checked before the value, so a bad one throws even for NaN or infinity,
    // whose symbols otherwise ignore it.
    if (letter == 'D' || letter == 'X') bad_spec(spec, "is valid only for integers");
    if (s && letter != 'F' && letter != 'N' && letter != 'E' && letter != 'G' && letter != 'R')
        bad_spec(spec, "is not a known number format");

    if (std::isnan(value)) {
        out += c.nan_symbol;
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? c.positive_infinity : c.negative_infinity;
        return;
    }

    const int base_digits = single ? kFloatDigits : kDoubleDigits;
    const int extended_digits = single ? 9 : 17;
    if (letter == 'R') {
        Number n = single ? shortest_number(static_cast<float>(value)) : shortest_number(value);
        // The digits are already final; this count only decides when G switches to an exponent and
        // is large enough that nothing is rounded away.
        int digits = digit_count(n) <= base_digits ? base_digits : extended_digits;
        append_standard(out, n, StandardSpec{'G', digits}, digits, spec, c);
        return;
    }
    // Asking E or G for more digits than the type's usual count gets all of its digits.
    int precision = base_digits;
    // E's precision leaves out the digit before the point, hence the limit one lower than for G.
    if (letter == 'E' && s->precision > base_digits - 1) precision = extended_digits;
    if (letter == 'G' && s->precision > base_digits) precision = extended_digits;
    // F, N and custom patterns thus round twice: 2.675 is stored slightly below that value,
    // becomes exactly 2.675 at 15 digits, and then prints as 2.68 with two decimals.
    Number n = floating_number(value, precision);
    if (s) append_standard(out, n, *s, precision, spec, c);
    else append_custom(out, n, spec, c);
}

// Counts the bytes that are not UTF-8 continuation bytes, so a multi-byte character counts once
// towards the alignment width.
std::size_t code_points(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

[[noreturn]] void bad_pattern(std::string_view pattern, std::size_t pos, std::string_view why) {
    throw FormatException("format pattern \"" + std::string(pattern) + "\" is invalid at offset " +
                          std::to_string(pos) + ": " + std::string(why));
}

}  // namespace

// The format string matters only for numbers and enumerations; the other kinds ignore it without
// an error.
void append_formatted(std::string& out, const FormatArg& arg, std::string_view spec, const Culture& culture) {
    switch (arg.kind) {
        case FormatArg::Kind::Bool: out += arg.b ? "True" : "False"; return;
        case FormatArg::Kind::Char: out += arg.c; return;
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned:
            if (arg.is_enum) append_enum(out, arg, spec, culture);
            else append_integer(out, arg, spec, culture);
            return;
        case FormatArg::Kind::Float: append_floating(out, arg.f, true, spec, culture); return;
        case FormatArg::Kind::Double: append_floating(out, arg.d, false, spec, culture); return;
        case FormatArg::Kind::Text: out += arg.text; return;
        case FormatArg::Kind::Record:
            if (arg.append_record != nullptr) arg.append_record(out, arg.record);
            return;
    }
}

std::string vformat(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + args.size() * 8);
    // Reused from item to item and cleared before each one, which spares an allocation per item.
    std::string spec;
    const std::size_t len = pattern.size();
    std::size_t pos = 0;
    for (;;) {
        // Literal text up to the next item.
        while (pos < len) {
            char ch = pattern[pos++];
            if (ch == '}') {
                if (pos < len && pattern[pos] == '}') ++pos;
                else bad_pattern(pattern, pos - 1, "'}' without a matching '{' (write \"}}\" for a literal brace)");
            } else if (ch == '{') {
                if (pos < len && pattern[pos] == '{') {
                    ++pos;
                } else {
                    // Leaves `pos` on the '{'. That is how the check after the loop tells an item,
                    // even one opened by the last character, from the end of the pattern.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) break;

        const std::size_t item_start = pos++;
        if (pos == len || !is_digit(pattern[pos]))
            bad_pattern(pattern, pos, "expected an argument index after '{' (write \"{{\" for a literal brace)");
        std::size_t index = 0;
        while (pos < len && is_digit(pattern[pos])) {
            index = index * 10 + static_cast<std::size_t>(pattern[pos++] - '0');
            if (index >= kMaxIndex) bad_pattern(pattern, item_start, "argument index is too large");
        }
        if (index >= args.size())
            bad_pattern(pattern, item_start,
                        "argument index " + std::to_string(index) + " is out of range (" + std::to_string(args.size()) +
                            " argument" + (args.size() == 1 ? "" : "s") + " given)");
        while (pos < len && pattern[pos] == ' ') ++pos;

        bool left = false;
        std::size_t width = 0;
        if (pos < len && pattern[pos] == ',') {
            ++pos;
            while (pos < len && pattern[pos] == ' ') ++pos;
            // The minus must be followed directly by a digit; it selects left alignment.
            if (pos < len && pattern[pos] == '-') {
                left = true;
                ++pos;
            }
            if (pos == len || !is_digit(pattern[pos]))
                bad_pattern(pattern, pos, "expected an alignment width after ','");
            while (pos < len && is_digit(pattern[pos])) {
                width = width * 10 + static_cast<std::size_t>(pattern[pos++] - '0');
                if (width >= kMaxWidth) bad_pattern(pattern, item_start, "alignment width is too large");
            }
            while (pos < len && pattern[pos] == ' ') ++pos;
        }

        spec.clear();
        if (pos < len && pattern[pos] == ':') {
            ++pos;
            for (;;) {
                if (pos == len) bad_pattern(pattern, item_start, "format item is not closed with '}'");
                char ch = pattern[pos++];
                if (ch == '{') {
                    if (pos < len && pattern[pos] == '{') ++pos;
                    else bad_pattern(pattern, pos - 1, "'{' inside a format string (write \"{{\")");
                } else if (ch == '}') {
                    // A doubled brace is taken as a literal before a closing one is considered: in
                    // "{0:0}}}" the format string is "0}", and 5 prints as "5}".
                    if (pos < len && pattern[pos] == '}') {
                        ++pos;
                    } else {
                        // Stays on the closing brace, so items with and without a format string
                        // meet the same check below.
                        --pos;
                        break;
                    }
                }
                spec += ch;
            }
        }
        if (pos == len || pattern[pos] != '}') bad_pattern(pattern, pos, "expected '}' to close the format item");
        ++pos;

        // The item is written straight into the output; its start is kept so its length can be
        // measured and padding put in front of it.
        const std::size_t text_start = out.size();
        try {
            append_formatted(out, args[index], spec, culture);
        } catch (const FormatException& e) {
            // Adds the argument index and the pattern, which the number writers do not know.
            throw FormatException(e.message() + " (argument " + std::to_string(index) + " of format pattern \"" +
                                  std::string(pattern) + "\")");
        }
        std::size_t shown = code_points(std::string_view(out).substr(text_start));
        // The width is a minimum: longer text is never cut.
        if (width > shown) {
            if (left) out.append(width - shown, ' ');
            else out.insert(text_start, width - shown, ' ');
        }
    }
    return out;
}

}  // namespace plat
