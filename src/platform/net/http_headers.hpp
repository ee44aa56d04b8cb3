#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::net {

struct HttpHeader {
    std::string name;
    std::string value;
};

// Names of header fields compare without regard to ASCII case.
bool header_name_equals(std::string_view a, std::string_view b) noexcept;

// Header fields in the order they were added; look-ups ignore the case of names.
class HttpHeaders {
public:
    HttpHeaders() = default;
    // Each field through add().
    HttpHeaders(std::initializer_list<HttpHeader> fields);

    // Appends a field. A name that is not an HTTP token, or a value holding CR, LF or NUL, throws
    // ArgumentException naming the field (never quoting the value): no caller can split a
    // request or smuggle a field into it.
    void add(std::string name, std::string value);
    // Replaces every field of that name by this one (at the first one's place).
    void set(std::string name, std::string value);
    // Removes every field of that name; returns how many went.
    std::size_t remove(std::string_view name);

    bool contains(std::string_view name) const noexcept;
    // The first field of that name.
    std::optional<std::string> get(std::string_view name) const;
    // Every value of that name, in order.
    std::vector<std::string> get_all(std::string_view name) const;

    const std::vector<HttpHeader>& fields() const noexcept { return fields_; }
    std::size_t size() const noexcept { return fields_.size(); }
    bool empty() const noexcept { return fields_.empty(); }
    auto begin() const noexcept { return fields_.begin(); }
    auto end() const noexcept { return fields_.end(); }

    // A field as received from a server: only names and values of a single line are kept.
    // Appends without the checks of add(), for client code that parses responses.
    void add_received(std::string name, std::string value);

private:
    std::vector<HttpHeader> fields_;
};

// True for an HTTP token (the characters allowed in a method or a field name), not empty.
bool is_http_token(std::string_view text) noexcept;

}  // namespace plat::net
