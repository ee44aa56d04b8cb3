#include "platform/sys/json.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/base/excerpt.hpp"
#include "platform/sys/byte_order_mark.hpp"

namespace plat::sys {

namespace {

// Validating pass run only after a failed parse or on too deep text: the DOM parser's overflow
// error carries no position, but every error reaches the SAX handler with one.
class ErrorLocator final : public nlohmann::json_sax<JsonValue> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }

    bool parse_error(std::size_t position, const std::string& last_token, const JsonValue::exception& ex) override {
        found = true;
        // The lexer counts the byte it stopped on (or the end of input) as read. An overflowing
        // number is only noticed once the whole token is read, so point at its start instead.
        if (dynamic_cast<const JsonValue::out_of_range*>(&ex) && last_token.size() <= position)
            offset = position - last_token.size();
        else offset = position > 0 ? position - 1 : 0;
        reason = ex.what();
        // The message quotes the token read so far, which may be a whole long string.
        if (last_token.size() > kExcerptBytes) {
            const auto at = reason.find(last_token);
            if (at != std::string::npos) reason.replace(at, last_token.size(), excerpt(last_token));
        }
        return false;
    }

    bool found = false;
    bool too_deep = false;
    std::size_t offset = 0;
    std::string reason;

private:
    bool enter() {
        if (++depth_ <= kMaxJsonDepth) return true;
        too_deep = true;
        return false;
    }
    bool leave() {
        --depth_;
        return true;
    }

    std::size_t depth_ = 0;
};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the id helps nobody.
std::string strip_id(std::string reason) {
    if (!reason.empty() && reason.front() == '[') {
        auto end = reason.find("] ");
        if (end != std::string::npos) reason.erase(0, end + 2);
    }
    return reason;
}

[[noreturn]] void fail(std::size_t offset, const std::string& reason) {
    throw JsonSyntaxError("Invalid JSON at byte " + std::to_string(offset) + ": " + reason, offset);
}

// Where the first '[' or '{' outside a string opens a level deeper than kMaxJsonDepth. Exact
// as far as the text is well-formed, which is all that is asked of it: the SAX pass decides.
std::optional<std::size_t> too_deep_at(std::string_view text) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// Appends v's compact text to out until out is longer than limit; stops walking there, so the
// recursion is no deeper than limit whatever v holds.
void append_prefix(const JsonValue& v, std::string& out, std::size_t limit) {
    const auto string_prefix = [&](const std::string& s) {
        // Cut before escaping: a cut inside a UTF-8 sequence is replaced, not thrown on.
        const JsonValue cut(s.substr(0, limit + 1 - std::min(out.size(), limit + 1)));
        out += cut.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    };
    if (v.is_object()) {
        out += '{';
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (out.size() > limit) return;
            if (it != v.begin()) out += ',';
            string_prefix(it.key());
            out += ':';
            append_prefix(it.value(), out, limit);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (out.size() > limit) return;
            if (it != v.begin()) out += ',';
            append_prefix(*it, out, limit);
        }
        out += ']';
    } else if (v.is_string()) {
        string_prefix(v.get_ref<const std::string&>());
    } else {
        out += v.dump();
    }
}

}  // namespace

JsonValue parse_json(std::string_view whole) {
    // The offsets below count from the start of whole.
    const std::size_t skipped = byte_order_mark_length(whole);
    const std::string_view text = whole.substr(skipped);
    // The library would skip a second mark too; the pull reader does not, nor does this.
    if (skipped > 0 && byte_order_mark_length(text) > 0) fail(skipped, "unexpected second byte-order mark");
    if (const auto deep = too_deep_at(text)) {
        // Malformed text before the deep level is the first error; else the level is.
        ErrorLocator locator;
        JsonValue::sax_parse(text.begin(), text.end(), &locator);
        if (locator.found) fail(skipped + std::min(locator.offset, text.size()), strip_id(locator.reason));
        if (locator.too_deep) fail(skipped + *deep, too_deep_reason());
    }
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& first) {
        ErrorLocator locator;
        JsonValue::sax_parse(text.begin(), text.end(), &locator);
        fail(skipped + std::min(locator.offset, text.size()),
             strip_id(locator.found ? locator.reason : std::string(first.what())));
    }
}

std::string json_excerpt(const JsonValue& v) {
    std::string out;
    append_prefix(v, out, kExcerptBytes);
    return excerpt(out);
}

}  // namespace plat::sys
