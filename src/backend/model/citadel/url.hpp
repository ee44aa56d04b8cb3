#pragma once

#include <string>
#include <string_view>

namespace zarn::citadel {

// The addresses of the gamedata service. The host comes from the settings and stands as it is;
// every other argument is one path segment: "%" and every character outside RFC 3986's pchar
// (such as "/", "?", "#", white space, controls and non-ASCII bytes) is percent-encoded, so a
// name from a manifest cannot change which address is asked for. A segment "." or ".." fails
// with ValidationException.
struct URL {
    static std::string ForClientManifest(std::string_view host, std::string_view game, std::string_view version,
                                         std::string_view platform, std::string_view secret);
    static std::string ForClientManifestVariant(std::string_view host, std::string_view game, std::string_view version,
                                                std::string_view platform, std::string_view secret,
                                                std::string_view variant);
    static std::string ForGamedataManifest(std::string_view host, std::string_view game, std::string_view key);
    static std::string ForGamedataObject(std::string_view host, std::string_view game, std::string_view key,
                                         std::string_view file);
    static std::string ForGamedataReference(std::string_view host, std::string_view game, std::string_view reference);

    // One path segment, encoded as above.
    static std::string Segment(std::string_view text);
};

}  // namespace zarn::citadel
