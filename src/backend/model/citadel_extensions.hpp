#pragma once

#include <string>
#include <string_view>

#include "backend/model/citadel/client_manifest.hpp"

namespace zarn::common {

// Lookups in a client manifest (which may be absent) with a fallback. The manifest is downloaded
// content and its addresses receive tokens or open in a browser, so only an absolute https
// address with a host is taken from it; anything else gives the fallback.
struct CitadelExtensions {
    static std::string GetServiceURI(const citadel::ClientManifest* manifest, std::string_view key,
                                     std::string fallback);
    static std::string GetMetadata(const citadel::ClientManifest* manifest, std::string_view key, std::string fallback);
    static std::string GetMetadataURI(const citadel::ClientManifest* manifest, std::string_view key,
                                      std::string fallback);

    // An absolute https address with a host and nothing that cannot stand in one (white space,
    // controls, a backslash).
    static bool IsAbsoluteHttps(std::string_view text);
};

}  // namespace zarn::common
