/*
 * Builds each service address in one place: the URL functions differ only in the segments they
 * pass to Address and in whether "/manifest.json" follows. Address puts the host in unchanged and
 * sends every segment through Segment, so a bad segment surfaces as an exception from whichever
 * function was called.
 */
#include "backend/model/citadel/url.hpp"

#include <initializer_list>

#include "backend/model/citadel/citadel_exception.hpp"

namespace zarn::citadel {

namespace {

// RFC 3986 pchar without pct-encoded: unreserved, sub-delims, ":" and "@".
bool StaysAsIs(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
        case ':':
        case '@': return true;
        default: return false;
    }
}

std::string Address(std::string_view host, std::initializer_list<std::string_view> segments, bool manifest) {
    std::string out = "https://";
    out += host;
    out += "/v1.0";
    for (const std::string_view segment : segments) {
        out += '/';
        out += URL::Segment(segment);
    }
    if (manifest) out += "/manifest.json";
    return out;
}

}  // namespace

std::string URL::Segment(std::string_view text) {
    // Encoding cannot defuse these two: "." is an unreserved character, and "%2E" is equivalent to
    // it, so a URL parser may still resolve the segment as a step in the path. Hence the refusal.
    if (text == "." || text == "..")
        throw ValidationException("A gamedata address segment cannot be \"" + std::string(text) + "\"");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // char may be signed; without the cast, a byte from 0x80 up could turn negative and index
        // outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (StaysAsIs(c)) {
            out += ch;
        } else {
            // "/" is 0x2F: the high half gives '2', the low half 'F', so "a/b" becomes "a%2Fb".
            // "%" is encoded as well, so pass raw text: "%2F" would come out as "%252F".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string URL::ForClientManifest(std::string_view host, std::string_view game, std::string_view version,
                                   std::string_view platform, std::string_view secret) {
    return Address(host, {game, version, platform, secret}, true);
}

std::string URL::ForClientManifestVariant(std::string_view host, std::string_view game, std::string_view version,
                                          std::string_view platform, std::string_view secret,
                                          std::string_view variant) {
    return Address(host, {game, version, platform, secret, variant}, true);
}

std::string URL::ForGamedataManifest(std::string_view host, std::string_view game, std::string_view key) {
    return Address(host, {game, key}, true);
}

std::string URL::ForGamedataObject(std::string_view host, std::string_view game, std::string_view key,
                                   std::string_view file) {
    return Address(host, {game, key, file}, false);
}

// Has the same shape as a gamedata manifest's address without the "/manifest.json" ending, with
// the reference name where the key would stand.
std::string URL::ForGamedataReference(std::string_view host, std::string_view game, std::string_view reference) {
    return Address(host, {game, reference}, false);
}

}  // namespace zarn::citadel
