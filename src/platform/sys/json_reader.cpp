/*
 * Reads JSON text one token at a time by moving a single cursor, pos_, forward over a view, so
 * nothing is built beyond the strings handed back. Token reads skip leading whitespace, check the
 * bytes at the cursor and step past them; fail turns the cursor into the reported offset, which is
 * why several steps move it back before failing. The caller drives the grammar: begin, then the
 * end test before each member or element, then a name or value. depth_ rises in enter_level and
 * falls in the two end tests, so each begin needs its loop run until the end test returns true.
 */
#include "platform/sys/json_reader.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/sys/json_error.hpp"
#include "platform/sys/json_limits.hpp"

namespace plat::sys {

void JsonReader::skip_whitespace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        ++pos_;
    }
}

// Reports whatever pos_ holds at the call, so callers place the cursor on the offending byte
// first. With the cursor at the end the suffix is added, which tells a cut-off text from a wrong
// byte.
void JsonReader::fail(std::string_view what) const {
    std::string message = "Invalid JSON at byte " + std::to_string(pos_) + ": " + std::string(what);
    if (pos_ >= text_.size()) message += " (unexpected end of text)";
    throw JsonSyntaxError(std::move(message), pos_);
}

// On a mismatch the cursor stays on the unexpected byte, past any whitespace, so the offset names
// that byte.
void JsonReader::expect(char c, std::string_view what) {
    skip_whitespace();
    if (pos_ >= text_.size() || text_[pos_] != c) fail(what);
    ++pos_;
}

// Judges by the first byte alone: 'n' gives Null even if the word turns out to be "nil", and the
// read that follows rejects it. None stands for an unknown byte as well as for the end, so callers
// that must tell them apart need offset().
JsonToken JsonReader::peek() {
    skip_whitespace();
    if (pos_ >= text_.size()) return JsonToken::None;
    switch (text_[pos_]) {
        case '{': return JsonToken::BeginObject;
        case '}': return JsonToken::EndObject;
        case '[': return JsonToken::BeginArray;
        case ']': return JsonToken::EndArray;
        case '"': return JsonToken::String;
        case 't': return JsonToken::True;
        case 'f': return JsonToken::False;
        case 'n': return JsonToken::Null;
        default: {
            const char c = text_[pos_];
            if (c == '-' || (c >= '0' && c <= '9')) return JsonToken::Number;
            return JsonToken::None;
        }
    }
}

void JsonReader::literal(std::string_view word) {
    skip_whitespace();
    // substr clips at the end of the text, so a cut-off "tru" compares unequal and fails here.
    // What follows a matched word is left to the next read: "nullx" passes, then fails on the x.
    if (text_.substr(pos_, word.size()) != word) fail("expected " + std::string(word));
    pos_ += word.size();
}

bool JsonReader::read_is_null() {
    if (peek() != JsonToken::Null) return false;
    literal("null");
    return true;
}

void JsonReader::enter_level() {
    if (depth_ >= kMaxJsonDepth) {
        // Steps back onto the bracket that expect has consumed, so the error names the bracket
        // that opened the level too many.
        --pos_;
        fail(too_deep_reason());
    }
    ++depth_;
}

void JsonReader::read_begin_object() {
    expect('{', "expected '{'");
    enter_level();
}

// count must start at 0 for each object and be left to this method. For two members the calls see
// 0, 1 and 2: no comma is asked for at 0, one is consumed at 1, and at 2 the '}' is met before a
// comma is wanted. A comma followed by '}' returns false, and read_property_name then fails on the
// brace.
bool JsonReader::read_is_end_object(int& count) {
    skip_whitespace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        --depth_;
        return true;
    }
    if (count++ > 0) expect(',', "expected ',' or '}'");
    return false;
}

std::string JsonReader::read_property_name() {
    std::string name = read_string();
    expect(':', "expected ':'");
    return name;
}

void JsonReader::read_begin_array() {
    expect('[', "expected '['");
    enter_level();
}

// Same protocol as read_is_end_object. After "[1," it returns false, so a ']' right there is met
// by the element read, which fails on it.
bool JsonReader::read_is_end_array(int& count) {
    skip_whitespace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        --depth_;
        return true;
    }
    if (count++ > 0) expect(',', "expected ',' or ']'");
    return false;
}

// Reads exactly four digits, the first ending up highest: "00e9" gives 0xE9. The length test up
// front lets the loop index without checking each byte.
std::uint32_t JsonReader::hex4() {
    if (pos_ + 4 > text_.size()) fail("truncated \\u escape");
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[pos_++];
        v <<= 4;
        if (c >= '0' && c <= '9') v |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
        else fail("bad hex digit in \\u escape");
    }
    return v;
}

// Writes cp as UTF-8 in one to four bytes. Surrogates must be ruled out before the call, since the
// three-byte branch would encode them like any other value. U+00E9 becomes C3 A9: 0xC0 | 3, then
// 0x80 | 0x29.
void JsonReader::append_code_point(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string JsonReader::read_string() {
    expect('"', "expected a string");
    std::string out;
    for (;;) {
        if (pos_ >= text_.size()) fail("unterminated string");
        const char c = text_[pos_++];
        if (c == '"') return out;
        // The cast matters where char is signed: bytes of 0x80 and up would be negative there and
        // be refused as control characters. As it is, they are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
            --pos_;
            fail("control character in string");
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos_ >= text_.size()) fail("unterminated escape");
        const char e = text_[pos_++];
        switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (text_.substr(pos_, 2) != "\\u") fail("lone high surrogate");
                    pos_ += 2;
                    const std::uint32_t low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) fail("bad low surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    fail("lone low surrogate");
                }
                append_code_point(out, cp);
                break;
            }
            default: --pos_; fail("bad escape");
        }
    }
}

std::optional<std::string> JsonReader::read_nullable_string() {
    if (read_is_null()) return std::nullopt;
    return read_string();
}

bool JsonReader::read_bool() {
    switch (peek()) {
        case JsonToken::True: literal("true"); return true;
        case JsonToken::False: literal("false"); return false;
        default: fail("expected true or false");
    }
}

// Checks the JSON number grammar before any conversion, since from_chars takes forms JSON forbids,
// such as "007". The result is a view into text_, with the cursor just past it; range and type are
// left to the callers.
std::string_view JsonReader::number_text() {
    skip_whitespace();
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    const std::size_t int_start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    if (pos_ == int_start) {
        pos_ = start;
        fail("expected a number");
    }
    // int_start is a valid index, because at least one digit was read. A lone "0" or "0.5" passes;
    // "01" fails.
    if (text_[int_start] == '0' && pos_ - int_start > 1) {
        pos_ = int_start;
        fail("leading zero in number");
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        const std::size_t frac = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ == frac) fail("expected digits after '.'");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        const std::size_t exp = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ == exp) fail("expected exponent digits");
    }
    return text_.substr(start, pos_ - start);
}

namespace {

template <class I>
bool parse_integer(std::string_view s, I& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole token must be used up: from_chars stops at the '.' of "1.0" or the 'e' of "1e3",
    // so both are refused as integers. A minus sign is refused for unsigned types, and a value
    // outside I's range sets ec.
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::int32_t JsonReader::read_int32() {
    // Whitespace is skipped before start is taken, so a later rewind lands on the number. For "
    // 3000000000" the error is at byte 2, not at the end of the token.
    const std::size_t start = (skip_whitespace(), pos_);
    std::int32_t v = 0;
    if (!parse_integer(number_text(), v)) {
        pos_ = start;
        fail("expected a 32-bit integer");
    }
    return v;
}

std::int64_t JsonReader::read_int64() {
    const std::size_t start = (skip_whitespace(), pos_);
    std::int64_t v = 0;
    if (!parse_integer(number_text(), v)) {
        pos_ = start;
        fail("expected a 64-bit integer");
    }
    return v;
}

std::uint32_t JsonReader::read_uint32() {
    const std::size_t start = (skip_whitespace(), pos_);
    std::uint32_t v = 0;
    if (!parse_integer(number_text(), v)) {
        pos_ = start;
        fail("expected an unsigned 32-bit integer");
    }
    return v;
}

std::uint64_t JsonReader::read_uint64() {
    const std::size_t start = (skip_whitespace(), pos_);
    std::uint64_t v = 0;
    if (!parse_integer(number_text(), v)) {
        pos_ = start;
        fail("expected an unsigned 64-bit integer");
    }
    return v;
}

double JsonReader::read_double() {
    const std::size_t start = (skip_whitespace(), pos_);
    const std::string_view s = number_text();
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        pos_ = start;
        fail("number out of range");
    }
    return v;
}

// Parses straight to float rather than narrowing a double, which would round twice and could be
// off in the last bit.
float JsonReader::read_float() {
    const std::size_t start = (skip_whitespace(), pos_);
    const std::string_view s = number_text();
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        pos_ = start;
        fail("number out of range");
    }
    return v;
}

// Keeps its own stack instead of recursing, so nesting uses no call stack. Skipped text is still
// checked in full, escapes and number forms included. In {"a":[1,2]} open goes from {object} to
// {object, array}, the comma leads back for the 2, then ']' and '}' empty it and the method
// returns.
void JsonReader::skip_value() {
    // Containers still open, innermost last: true for an object.
    std::vector<bool> open;
    const auto open_level = [&](bool object) {
        // Levels entered by the caller count too, so the limit is the same for skipped and read
        // values. Checked before the bracket is consumed, which leaves pos_ on it for the error;
        // depth_ itself is not changed here.
        if (depth_ + open.size() >= kMaxJsonDepth) fail(too_deep_reason());
        ++pos_;
        open.push_back(object);
    };
    for (;;) {
        switch (peek()) {
            case JsonToken::BeginObject:
                open_level(true);
                if (peek() == JsonToken::EndObject) {
                    ++pos_;
                    open.pop_back();
                    // Leaves the switch, not the loop: an empty container is a complete value and
                    // goes on to the closing step. The continue below goes back for the first
                    // member's value instead.
                    break;
                }
                read_property_name();
                continue;
            case JsonToken::BeginArray:
                open_level(false);
                if (peek() == JsonToken::EndArray) {
                    ++pos_;
                    open.pop_back();
                    break;
                }
                continue;
            case JsonToken::String: read_string(); break;
            case JsonToken::Number: number_text(); break;
            case JsonToken::True: literal("true"); break;
            case JsonToken::False: literal("false"); break;
            case JsonToken::Null: literal("null"); break;
            // Also catches the ']' after a trailing comma, as in "[1,]", since the closing step
            // has already moved past the comma.
            default: fail("expected a value");
        }
        // A value is complete: close finished containers, or step to the next element.
        for (;;) {
            if (open.empty()) return;
            skip_whitespace();
            if (pos_ >= text_.size()) fail("unterminated container");
            const char c = text_[pos_];
            if (c == (open.back() ? '}' : ']')) {
                ++pos_;
                open.pop_back();
                continue;
            }
            if (c != ',') fail(open.back() ? "expected ',' or '}'" : "expected ',' or ']'");
            ++pos_;
            // In an object the name and ':' come before the next value, so the outer loop again
            // starts where a value is due.
            if (open.back()) read_property_name();
            break;
        }
    }
}

// Call it after the top-level value; without it trailing text such as the second 1 in "1 1" goes
// unnoticed.
void JsonReader::read_end_of_document() {
    skip_whitespace();
    if (pos_ != text_.size()) fail("unexpected text after the JSON value");
}

}  // namespace plat::sys
