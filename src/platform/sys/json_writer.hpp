#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sys/json_limits.hpp"

namespace plat::sys {

// Writes JSON text directly into one string, byte for byte the same on every platform.
// Misuse (a value in an object without a key, unbalanced ends, a second top-level value)
// throws InvalidOperationException and leaves the output as it was.
class JsonWriter {
public:
    enum class Style { Compact, Indented };

    // Opt-in forms of strings, keys and values alike. replace_invalid_utf8: each sequence of
    // bytes that is not valid UTF-8 is written as one U+FFFD (its longest start that could have
    // been valid counts as one). escape_not_sign: U+00AC is written as \u00ac, so its raw bytes
    // never appear inside a string (readers see the same text).
    struct StringRules {
        bool replace_invalid_utf8 = false;
        bool escape_not_sign = false;
    };

    static constexpr std::size_t kMaxDepth = kMaxJsonDepth;

    explicit JsonWriter(Style style = Style::Compact) : style_(style) {}
    JsonWriter(Style style, StringRules rules) : style_(style), rules_(rules) {}

    JsonWriter& begin_object();
    JsonWriter& end_object();
    JsonWriter& begin_array();
    JsonWriter& end_array();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(bool v);
    JsonWriter& value(std::int32_t v);
    JsonWriter& value(std::int64_t v);
    JsonWriter& value(std::uint32_t v);
    JsonWriter& value(std::uint64_t v);
    // NaN and infinities have no JSON form: ArgumentException.
    JsonWriter& value(float v);
    JsonWriter& value(double v);
    JsonWriter& value(std::string_view v);
    JsonWriter& value(const char* v);
    JsonWriter& null_value();
    // Text that already is one JSON value, written as it stands (a value kept as it was read).
    // Anything else throws ArgumentException.
    JsonWriter& raw_value(std::string_view json);

    // Only a complete text (one top-level value, every container closed) is handed out.
    const std::string& str() const;
    std::string take();

private:
    void before_value();
    void after_value();
    void begin(bool object, char open);
    void end(bool object, char close);
    void newline_indent(std::size_t depth);
    void write_string(std::string_view s);
    // The sequence at s[i] (a byte at or above 0x80) under the rules; returns where the next
    // one starts. run: the start of the pending stretch, moved past what was written.
    std::size_t write_by_rules(std::string_view s, std::size_t& run, std::size_t i);
    void write_raw_number(const char* first, const char* last);
    void check_complete() const;

    std::string out_;
    std::bitset<kMaxDepth> is_object_;  // per open level; a fixed set so writing never allocates elsewhere
    std::size_t depth_ = 0;
    Style style_;
    StringRules rules_;
    bool first_ = true;     // no element yet in the innermost open container
    bool has_key_ = false;  // a key was written and waits for its value
    bool done_ = false;     // the top-level value is complete
};

}  // namespace plat::sys
