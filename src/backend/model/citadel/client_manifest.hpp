/*
 * Holds a client manifest as plain data and maps it to JSON by a table of key and member pairs. A
 * default-built manifest is not valid: IsValid has to be asked after the fields are filled, and it
 * looks at the identity fields and the lifecycle only.
 */
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "backend/model/citadel/content_version.hpp"
#include "backend/model/citadel/manifest_lifecycle.hpp"
#include "core/json/json_record.hpp"

namespace zarn::citadel {

// What the service tells one client version: who it is, its release state, the gamedata it
// should use and the addresses of the other services.
struct ClientManifest {
    std::string Game;
    std::string Secret;
    std::string Version;
    std::string Platform;
    // Starts as unknown, which IsValid refuses, so a lifecycle that was never set cannot pass for
    // a real release state.
    ManifestLifecycle Lifecycle = ManifestLifecycle::unknown;
    std::string Gamedata;
    std::vector<ContentVersion> ContentVersions;
    std::map<std::string, std::string> Services;
    std::map<std::string, std::string> Metadata;

    // Gamedata, ContentVersions, Services and Metadata may all be empty in a valid manifest, so
    // code that reads them must cope with that. A manifest with the four identity texts and
    // `retired` is valid too: the check asks whether the state is known, not whether the client
    // may still run.
    bool IsValid() const {
        return !Game.empty() && !Secret.empty() && !Version.empty() && !Platform.empty() &&
               Lifecycle != ManifestLifecycle::unknown;
    }

    friend bool operator==(const ClientManifest&, const ClientManifest&) = default;
};

}  // namespace zarn::citadel

namespace zarn::common {

template <>
struct JsonRecord<citadel::ClientManifest> {
    using M = citadel::ClientManifest;
    static constexpr auto Fields = std::tuple{JsonMember("game", &M::Game),
                                              JsonMember("secret", &M::Secret),
                                              JsonMember("version", &M::Version),
                                              JsonMember("platform", &M::Platform),
                                              JsonMember("lifecycle", &M::Lifecycle),
                                              JsonMember("gamedata", &M::Gamedata),
                                              JsonMember("addressables", &M::ContentVersions),
                                              JsonMember("services", &M::Services),
                                              JsonMember("metadata", &M::Metadata)};
};

}  // namespace zarn::common
