/*
 * Stores header fields as a flat vector of name and value pairs, so order and repeated names
 * survive, and finds them by scanning from the front with a case-blind comparison. add and set
 * pass their arguments through check_field before they touch the vector, so a refused field leaves
 * the list as it was. add_received goes straight to the vector.
 */
#include "platform/net/http_headers.hpp"

#include <algorithm>

#include "platform/base/errors.hpp"

namespace plat::net {

namespace {
// Folds only A to Z, whatever the locale; bytes above 0x7F come back unchanged.
char lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_token_char(char c) noexcept {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    constexpr std::string_view kSpecials = "!#$%&'*+-.^_`|~";
    return kSpecials.find(c) != std::string_view::npos;
}

void check_field(const std::string& name, const std::string& value) {
    if (!is_http_token(name)) throw ArgumentException("Invalid header field name.", "name");
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
    // would end before it.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw ArgumentException("Invalid value for the header field " + name + ".", "value");
}
}  // namespace

bool header_name_equals(std::string_view a, std::string_view b) noexcept {
    // The size test must come first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool is_http_token(std::string_view text) noexcept {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_token_char);
}

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> fields) {
    for (const HttpHeader& field : fields) add(field.name, field.value);
}

void HttpHeaders::add(std::string name, std::string value) {
    check_field(name, value);
    fields_.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::add_received(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::set(std::string name, std::string value) {
    check_field(name, value);
    auto first = std::find_if(fields_.begin(), fields_.end(),
                              [&](const HttpHeader& f) { return header_name_equals(f.name, name); });
    // With no field of that name yet, set acts like add and appends at the end.
    if (first == fields_.end()) {
        fields_.push_back({std::move(name), std::move(value)});
        return;
    }
    *first = {std::move(name), std::move(value)};
    // Compares with first->name because name has been moved from by now. The scan starts after
    // first, so the new field is kept: A, B, a with set("A") leaves the new A, then B.
    fields_.erase(std::remove_if(std::next(first), fields_.end(),
                                 [&](const HttpHeader& f) { return header_name_equals(f.name, first->name); }),
                  fields_.end());
}

std::size_t HttpHeaders::remove(std::string_view name) {
    const std::size_t before = fields_.size();
    fields_.erase(std::remove_if(fields_.begin(), fields_.end(),
                                 [&](const HttpHeader& f) { return header_name_equals(f.name, name); }),
                  fields_.end());
    return before - fields_.size();
}

bool HttpHeaders::contains(std::string_view name) const noexcept {
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const HttpHeader& f) { return header_name_equals(f.name, name); });
}

std::optional<std::string> HttpHeaders::get(std::string_view name) const {
    for (const HttpHeader& f : fields_)
        if (header_name_equals(f.name, name)) return f.value;
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::get_all(std::string_view name) const {
    std::vector<std::string> values;
    for (const HttpHeader& f : fields_)
        if (header_name_equals(f.name, name)) values.push_back(f.value);
    return values;
}

}  // namespace plat::net
