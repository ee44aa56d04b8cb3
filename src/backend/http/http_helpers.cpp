#include "backend/http/http_helpers.hpp"

#include <array>
#include <optional>

#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/net/http_headers.hpp"
#include "platform/net/uri.hpp"

namespace zarn::http {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return plat::net::header_name_equals(a, b); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The charset parameter of a Content-Type value, without quotes; none when it names none.
std::optional<std::string_view> CharsetOf(std::string_view contentType) {
    std::size_t at = contentType.find(';');
    while (at != std::string_view::npos) {
        contentType.remove_prefix(at + 1);
        at = contentType.find(';');
        const std::string_view parameter = Trim(contentType.substr(0, at));
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos || !EqualsIgnoringCase(Trim(parameter.substr(0, equals)), "charset"))
            continue;
        std::string_view value = Trim(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

}  // namespace

void Bearer(plat::net::HttpRequest& request, std::string_view token) {
    request.headers.set("Authorization", "Bearer " + std::string(token));
}

void ThrowIfMethodRefusesBody(const plat::net::HttpRequest& request) {
    static constexpr std::array<std::string_view, 4> kWithoutBody{"GET", "HEAD", "OPTIONS", "TRACE"};
    for (const std::string_view method : kWithoutBody)
        if (EqualsIgnoringCase(request.method, method))
            throw plat::InvalidOperationException("Method " + request.method + " does not allow content body");
}

std::string ReadBodyText(const plat::net::HttpResponse& response) {
    std::string_view body = response.body;
    const std::optional<std::string> contentType = response.headers.get("Content-Type");
    const std::optional<std::string_view> charset = contentType ? CharsetOf(*contentType) : std::nullopt;
    if (charset && (EqualsIgnoringCase(*charset, "iso-8859-1") || EqualsIgnoringCase(*charset, "latin1")))
        return Latin1ToUtf8(body);
    if (charset && !EqualsIgnoringCase(*charset, "utf-8") && !EqualsIgnoringCase(*charset, "utf8") &&
        !EqualsIgnoringCase(*charset, "us-ascii"))
        throw plat::InvalidOperationException("The response's character set \"" + plat::excerpt(*charset) +
                                              "\" is not UTF-8, US-ASCII or ISO-8859-1.");
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    return std::string(body);
}

std::string RelativeFromPath(std::string_view baseUri, std::string_view path) {
    return plat::net::resolve_relative(baseUri, path);
}

}  // namespace zarn::http
