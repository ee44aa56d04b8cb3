/*
 * Reads values from a manifest's Services and Metadata maps and gives the caller's fallback when
 * the manifest is null or the key is absent. The two URI lookups also pass the value through
 * IsAbsoluteHttps, and a value that fails gives the fallback too. GetMetadata skips that check, so
 * its result is plain text, not a vetted address.
 */
#include "backend/model/citadel_extensions.hpp"

#include <cctype>

namespace zarn::common {

namespace {

const std::string* Find(const std::map<std::string, std::string>& map, std::string_view key) {
    // The map's default comparison takes only std::string keys, hence the copy. The pointer
    // returned points into the map and holds only while that entry exists.
    const auto found = map.find(std::string(key));
    return found == map.end() ? nullptr : &found->second;
}

bool IsHostCharacter(unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_' || c == '~' || c == ':' || c == '[' || c == ']' ||
           c == '%';
}

}  // namespace

bool CitadelExtensions::IsAbsoluteHttps(std::string_view text) {
    constexpr std::string_view scheme = "https://";
    if (text.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\' || u >= 0x80) return false;
    }
    const std::string_view rest = text.substr(scheme.size());
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    // No user information: "https://good@evil" must not read as a link to "good".
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    for (const char c : authority)
        if (!IsHostCharacter(static_cast<unsigned char>(c))) return false;
    const std::size_t colon = authority.rfind(':');
    const bool bracketed = authority.front() == '[';
    // In a bracketed IPv6 host, only a colon after the "]" starts a port. "[::1]" has its last
    // colon inside the brackets, so no port is read; "[::1]:443" gives port "443".
    if (colon != std::string_view::npos && (!bracketed || colon > authority.rfind(']'))) {
        const std::string_view host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        // The limit of five characters and the digit check must come before std::stoi, which
        // throws on text without a number or on overflow. "65535" passes and "65536" is refused.
        if (host.empty() || port.empty() || port.size() > 5) return false;
        for (const char c : port)
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
        if (std::stoi(std::string(port)) > 65535) return false;
    }
    return true;
}

std::string CitadelExtensions::GetServiceURI(const citadel::ClientManifest* manifest, std::string_view key,
                                             std::string fallback) {
    if (!manifest) return fallback;
    const std::string* value = Find(manifest->Services, key);
    return value && IsAbsoluteHttps(*value) ? *value : fallback;
}

std::string CitadelExtensions::GetMetadata(const citadel::ClientManifest* manifest, std::string_view key,
                                           std::string fallback) {
    if (!manifest) return fallback;
    const std::string* value = Find(manifest->Metadata, key);
    // An entry that exists but is empty is returned as it is; the fallback covers only a missing
    // one.
    return value ? *value : fallback;
}

std::string CitadelExtensions::GetMetadataURI(const citadel::ClientManifest* manifest, std::string_view key,
                                              std::string fallback) {
    if (!manifest) return fallback;
    const std::string* value = Find(manifest->Metadata, key);
    return value && IsAbsoluteHttps(*value) ? *value : fallback;
}

}  // namespace zarn::common
