#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/byte_order_mark.hpp"

namespace plat::sys {

enum class JsonToken { None, BeginObject, EndObject, BeginArray, EndArray, String, Number, True, False, Null };

// A pull reader over JSON text for hand-written record formatters: members in any order,
// unknown members skipped whatever their shape. Malformed text, tokens of the wrong kind and
// arrays and objects nested deeper than kMaxJsonDepth throw JsonSyntaxError with the byte offset.
//
//     reader.read_begin_object();
//     int count = 0;
//     while (!reader.read_is_end_object(count)) {
//         const std::string key = reader.read_property_name();
//         if (key == "version") record.Version = reader.read_nullable_string();
//         else reader.skip_value();
//     }
class JsonReader {
public:
    // A leading byte-order mark is skipped; offsets count from the start of text all the same.
    explicit JsonReader(std::string_view text) : text_(text), pos_(byte_order_mark_length(text)) {}

    // The kind of the next token (None at the end of the text). Consumes nothing.
    JsonToken peek();

    // Consumes a null and returns true, or returns false and consumes nothing.
    bool read_is_null();

    void read_begin_object();
    // At '}' consumes it and returns true; otherwise consumes the ',' before every member
    // after the first and returns false. count counts the members seen.
    bool read_is_end_object(int& count);
    // A member name and its ':'.
    std::string read_property_name();

    void read_begin_array();
    bool read_is_end_array(int& count);

    std::string read_string();
    std::optional<std::string> read_nullable_string();
    bool read_bool();
    std::int32_t read_int32();
    std::int64_t read_int64();
    std::uint32_t read_uint32();
    std::uint64_t read_uint64();
    float read_float();
    double read_double();

    // Skips the next value: a scalar, or a whole object or array.
    void skip_value();
    // Fails unless only whitespace remains.
    void read_end_of_document();

    std::size_t offset() const { return pos_; }

private:
    void skip_whitespace();
    [[noreturn]] void fail(std::string_view what) const;
    void expect(char c, std::string_view what);
    std::string_view number_text();
    void literal(std::string_view word);
    void append_code_point(std::string& out, std::uint32_t cp);
    std::uint32_t hex4();
    // Counts the level just opened, its bracket at pos_ - 1.
    void enter_level();

    std::string_view text_;
    std::size_t pos_;
    std::size_t depth_ = 0;  // levels opened by read_begin_* and not yet closed
};

}  // namespace plat::sys
