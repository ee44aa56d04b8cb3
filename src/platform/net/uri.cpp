#include "platform/net/uri.hpp"

#include <optional>

#include "platform/base/errors.hpp"

namespace plat::net {

namespace {

// The five components of a URI reference (RFC 3986 appendix B); a missing component is empty
// and not merely blank.
struct UriParts {
    std::optional<std::string> scheme, authority, query, fragment;
    std::string path;
};

// ALPHA *( ALPHA / DIGIT / "+" / "-" / "." )
bool is_scheme(std::string_view text) {
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (text.empty() || !alpha(text.front())) return false;
    for (char c : text)
        if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    return true;
}

UriParts split(std::string_view text) {
    UriParts parts;
    // A first colon that does not follow a valid scheme belongs to the path: "a/b:c" has no scheme
    // because "a/b" holds a slash.
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos && is_scheme(text.substr(0, colon))) {
        parts.scheme = std::string(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.substr(0, 2) == "//") {
        text.remove_prefix(2);
        const std::size_t end = text.find_first_of("/?#");
        parts.authority = std::string(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    // The fragment is cut before the query because it may itself hold a "?": "p#a?b" has the
    // fragment "a?b" and no query.
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos) {
        parts.fragment = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    const std::size_t question = text.find('?');
    if (question != std::string_view::npos) {
        parts.query = std::string(text.substr(question + 1));
        text = text.substr(0, question);
    }
    parts.path = std::string(text);
    return parts;
}

// Section 5.2.4.
std::string remove_dot_segments(std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            // Removes two of the three characters; the last slash stays to lead the next segment.
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            // Steps up one level: the slash after the dots stays in the input and the last segment
            // leaves the output. With "/a/b" written and "/../c" to come, the output becomes "/a"
            // and then "/a/c". At the root there is nothing left to drop, so surplus steps vanish.
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            const std::size_t last = output.rfind('/');
            output.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The first segment, with its leading "/" if any, up to the next "/".
            const std::size_t next = input.find('/', 1);
            const std::size_t n = next == std::string_view::npos ? input.size() : next;
            output.append(input.substr(0, n));
            input.remove_prefix(n);
        }
    }
    return output;
}

// Section 5.2.3.
std::string merge(const UriParts& base, const std::string& reference_path) {
    if (base.authority && base.path.empty()) return "/" + reference_path;
    const std::size_t last = base.path.rfind('/');
    if (last == std::string::npos) return reference_path;
    // Replaces what follows the base's last slash: "/a/b" with "c" gives "/a/c".
    return base.path.substr(0, last + 1) + reference_path;
}

// Section 5.3.
std::string recompose(const UriParts& parts) {
    std::string out;
    if (parts.scheme) out += *parts.scheme + ":";
    if (parts.authority) out += "//" + *parts.authority;
    out += parts.path;
    if (parts.query) out += "?" + *parts.query;
    if (parts.fragment) out += "#" + *parts.fragment;
    return out;
}

}  // namespace

std::string resolve_relative(std::string_view base_text, std::string_view reference_text) {
    const UriParts base = split(base_text);
    if (!base.scheme) throw FormatException("The base URI is not absolute: it has no scheme.");
    const UriParts ref = split(reference_text);

    UriParts target;
    if (ref.scheme) {
        target.scheme = ref.scheme;
        target.authority = ref.authority;
        target.path = remove_dot_segments(ref.path);
        target.query = ref.query;
    } else {
        if (ref.authority) {
            target.authority = ref.authority;
            target.path = remove_dot_segments(ref.path);
            target.query = ref.query;
        } else {
            if (ref.path.empty()) {
                target.path = base.path;
                // An empty path means the same document, so the base's query carries over unless
                // the reference brings its own, even an empty one.
                target.query = ref.query ? ref.query : base.query;
            } else {
                target.path = remove_dot_segments(ref.path.front() == '/' ? ref.path : merge(base, ref.path));
                target.query = ref.query;
            }
            target.authority = base.authority;
        }
        target.scheme = base.scheme;
    }
    // The base's fragment is never inherited, even for an empty reference.
    target.fragment = ref.fragment;
    return recompose(target);
}

}  // namespace plat::net
