#include "platform/sys/json.hpp"

#include <algorithm>
#include <string>

namespace plat::sys {

namespace {

// Validating pass run only after a failed parse: the DOM parser's overflow error carries no
// position, but every error reaches the SAX handler with one.
class ErrorLocator final : public nlohmann::json_sax<JsonValue> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t position, const std::string& last_token, const JsonValue::exception& ex) override {
        found = true;
        // The lexer counts the byte it stopped on (or the end of input) as read. An overflowing
        // number is only noticed once the whole token is read, so point at its start instead.
        if (dynamic_cast<const JsonValue::out_of_range*>(&ex) && last_token.size() <= position)
            offset = position - last_token.size();
        else
            offset = position > 0 ? position - 1 : 0;
        reason = ex.what();
        return false;
    }

    bool found = false;
    std::size_t offset = 0;
    std::string reason;
};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the id helps nobody.
std::string strip_id(std::string reason) {
    if (!reason.empty() && reason.front() == '[') {
        auto end = reason.find("] ");
        if (end != std::string::npos) reason.erase(0, end + 2);
    }
    return reason;
}

}  // namespace

JsonValue parse_json(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& first) {
        ErrorLocator locator;
        JsonValue::sax_parse(text.begin(), text.end(), &locator);
        std::string reason = strip_id(locator.found ? locator.reason : std::string(first.what()));
        const std::size_t offset = std::min(locator.offset, text.size());
        throw JsonSyntaxError("Invalid JSON at byte " + std::to_string(offset) + ": " + reason, offset);
    }
}

}  // namespace plat::sys
