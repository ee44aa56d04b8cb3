/*
 * Appends JSON text to one string while a few flags track what may come next. A value goes through
 * before_value(), which checks the position and writes the separator, then its own text, then
 * after_value(), which updates the flags. Containers spread that sequence out: begin() runs the
 * first step on the outer level, and end() runs the last one after dropping back to it. The state
 * checks come before the first append, so a refused call leaves text and flags alone.
 */
#include "platform/sys/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/base/errors.hpp"
#include "platform/sys/byte_order_mark.hpp"
#include "platform/sys/json_error.hpp"
#include "platform/sys/json_reader.hpp"

namespace plat::sys {

namespace {

template <typename Float>
void check_finite(Float v) {
    if (!std::isfinite(v)) throw ArgumentException("JSON cannot represent NaN or infinity.", "v");
}

// Holds any int64/uint64 and the shortest round-trip form of any double.
constexpr std::size_t kNumberBuffer = 32;

// The length of the valid UTF-8 sequence at s[i] (a byte at or above 0x80), or, for an invalid
// one, minus the length of its longest start that could have been valid (at least one byte).
int utf8_sequence(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // 0x80 to 0xC1 and 0xF5 upward start no valid sequence: they are continuation bytes, leads of
    // overlong two-byte forms, or beyond the range of Unicode.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return -1;
    // The second byte alone rules out overlong forms (E0, F0), surrogates (ED) and code points
    // above U+10FFFF (F4). So ED A0 80 fails at its second byte and gives -1, while E2 82 41
    // passes one continuation byte and gives -2.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    for (int k = 1; k < length; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        if (at >= s.size() || byte(at) < low || byte(at) > high) return -k;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// Plain to_chars is locale-free and, for floating point, the shortest text that reads back
// to the same value.
template <typename T>
const char* format_number(char (&buf)[kNumberBuffer], T v) {
    return std::to_chars(buf, buf + kNumberBuffer, v).ptr;
}

}  // namespace

void JsonWriter::before_value() {
    if (done_) throw InvalidOperationException("The JSON text already has its top-level value.");
    if (depth_ == 0) return;
    if (is_object_[depth_ - 1]) {
        if (!has_key_) throw InvalidOperationException("A value inside a JSON object needs a key first.");
        return;  // key() already wrote the separator
    }
    if (!first_) out_ += ',';
    if (style_ == Style::Indented) newline_indent(depth_);
}

void JsonWriter::after_value() {
    if (depth_ == 0) {
        done_ = true;
    } else {
        first_ = false;
        has_key_ = false;
    }
}

void JsonWriter::begin(bool object, char open) {
    // Tested ahead of before_value() so that no comma is left behind, and ahead of
    // is_object_[depth_], which has no slot at kMaxDepth.
    if (depth_ == kMaxDepth) throw InvalidOperationException("JSON nesting is too deep.");
    before_value();
    out_ += open;
    is_object_[depth_] = object;
    ++depth_;
    // One flag serves all levels. Overwriting the outer level's is fine because end() calls
    // after_value(), which sets it to false: the outer level then holds at least this container.
    first_ = true;
    has_key_ = false;
}

void JsonWriter::end(bool object, char close) {
    if (depth_ == 0 || is_object_[depth_ - 1] != object)
        throw InvalidOperationException(object ? "end_object without a matching begin_object."
                                               : "end_array without a matching begin_array.");
    if (has_key_) throw InvalidOperationException("A JSON object key has no value.");
    --depth_;
    // depth_ is already the outer level, so the bracket lines up with the line that opened it. An
    // empty container still has first_ set and stays [] or {}.
    if (!first_ && style_ == Style::Indented) newline_indent(depth_);
    out_ += close;
    after_value();
}

void JsonWriter::newline_indent(std::size_t depth) {
    out_ += '\n';
    out_.append(depth * 2, ' ');
}

JsonWriter& JsonWriter::begin_object() {
    begin(true, '{');
    return *this;
}

JsonWriter& JsonWriter::end_object() {
    end(true, '}');
    return *this;
}

JsonWriter& JsonWriter::begin_array() {
    begin(false, '[');
    return *this;
}

JsonWriter& JsonWriter::end_array() {
    end(false, ']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    if (depth_ == 0 || !is_object_[depth_ - 1]) throw InvalidOperationException("A JSON key belongs inside an object.");
    if (has_key_) throw InvalidOperationException("A JSON object key has no value.");
    // first_ is left for the value to clear, so a key's comma depends on the members completed
    // before it.
    if (!first_) out_ += ',';
    if (style_ == Style::Indented) newline_indent(depth_);
    write_string(name);
    out_ += ':';
    if (style_ == Style::Indented) out_ += ' ';
    has_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(bool v) {
    before_value();
    out_ += v ? "true" : "false";
    after_value();
    return *this;
}

JsonWriter& JsonWriter::null_value() {
    before_value();
    out_ += "null";
    after_value();
    return *this;
}

JsonWriter& JsonWriter::raw_value(std::string_view json) {
    // The text is checked in full before before_value() touches the output. It is then copied
    // without reindenting and without applying the StringRules.
    try {
        if (byte_order_mark_length(json) > 0) throw JsonSyntaxError("a byte-order mark inside a document", 0);
        JsonReader check(json);
        check.skip_value();
        check.read_end_of_document();
    } catch (const JsonSyntaxError& e) {
        throw ArgumentException(std::string("Not one JSON value: ") + e.what(), "json");
    }
    before_value();
    out_ += json;
    after_value();
    return *this;
}

void JsonWriter::write_raw_number(const char* first, const char* last) {
    before_value();
    out_.append(first, last);
    after_value();
}

JsonWriter& JsonWriter::value(std::int32_t v) {
    char buf[kNumberBuffer];
    write_raw_number(buf, format_number(buf, v));
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t v) {
    char buf[kNumberBuffer];
    write_raw_number(buf, format_number(buf, v));
    return *this;
}

JsonWriter& JsonWriter::value(std::uint32_t v) {
    char buf[kNumberBuffer];
    write_raw_number(buf, format_number(buf, v));
    return *this;
}

JsonWriter& JsonWriter::value(std::uint64_t v) {
    char buf[kNumberBuffer];
    write_raw_number(buf, format_number(buf, v));
    return *this;
}

JsonWriter& JsonWriter::value(float v) {
    check_finite(v);
    char buf[kNumberBuffer];
    write_raw_number(buf, format_number(buf, v));
    return *this;
}

JsonWriter& JsonWriter::value(double v) {
    check_finite(v);
    char buf[kNumberBuffer];
    write_raw_number(buf, format_number(buf, v));
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view v) {
    before_value();
    write_string(v);
    after_value();
    return *this;
}

// Without this overload a string literal would pick value(bool), as pointer to bool is a standard
// conversion and beats the one to string_view.
JsonWriter& JsonWriter::value(const char* v) {
    if (v == nullptr) throw ArgumentNullException("v");
    return value(std::string_view(v));
}

void JsonWriter::write_string(std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    const bool rules = rules_.replace_invalid_utf8 || rules_.escape_not_sign;
    out_ += '"';
    std::size_t run = 0;  // start of the pending stretch that needs no escaping
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && (c < 0x80 || !rules)) continue;
        if (c >= 0x80) {
            // The loop's ++i makes up for the - 1.
            i = write_by_rules(s, run, i) - 1;
            continue;
        }
        // Flush what is pending, then restart the run after this byte: for a"b that writes a, then
        // the escaped quote, and the b goes out after the loop.
        out_.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default: {
                const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0x0f]};
                out_.append(esc, sizeof esc);
            }
        }
    }
    out_.append(s.data() + run, s.size() - run);
    out_ += '"';
}

std::size_t JsonWriter::write_by_rules(std::string_view s, std::size_t& run, std::size_t i) {
    const int n = utf8_sequence(s, i);
    const std::size_t length = static_cast<std::size_t>(n < 0 ? -n : n);
    // n == 2 comes first because it guarantees that s[i + 1] exists.
    const bool not_sign =
        n == 2 && static_cast<unsigned char>(s[i]) == 0xC2 && static_cast<unsigned char>(s[i + 1]) == 0xAC;
    // When no rule applies, run stays put and the raw bytes go out with the pending stretch. For
    // E2 82 41 with replacement on, n is -2: one U+FFFD is written, and both run and the result
    // point at the 41.
    if (n < 0 ? rules_.replace_invalid_utf8 : not_sign && rules_.escape_not_sign) {
        out_.append(s.data() + run, i - run);
        out_ += n < 0 ? "\xEF\xBF\xBD" : "\\u00ac";
        run = i + length;
    }
    return i + length;
}

void JsonWriter::check_complete() const {
    if (!done_) throw InvalidOperationException("The JSON text is incomplete.");
}

const std::string& JsonWriter::str() const {
    check_complete();
    return out_;
}

std::string JsonWriter::take() {
    check_complete();
    // A moved-from string has unspecified content, hence the clear(). is_object_ needs no reset,
    // since begin() writes a level's bit before it is read.
    std::string out = std::move(out_);
    out_.clear();
    depth_ = 0;
    first_ = true;
    has_key_ = false;
    done_ = false;
    return out;
}

}  // namespace plat::sys
