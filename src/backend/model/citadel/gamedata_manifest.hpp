#pragma once

#include <map>
#include <string>
#include <tuple>

#include "backend/model/citadel/gamedata_identifier.hpp"
#include "core/json/json_record.hpp"

namespace zarn::citadel {

// An object's entry in a gamedata manifest: its file name and its hash (SHA-1, lower-case hex).
struct GamedataManifestObject {
    std::string Filename;
    std::string Key;

    // "filename/key".
    std::string ToString() const { return Filename + "/" + Key; }

    friend bool operator==(const GamedataManifestObject&, const GamedataManifestObject&) = default;
};

// The list of objects of one gamedata set.
struct GamedataManifest {
    std::string Game;
    std::string Spec;
    std::string Version;
    std::string _variant;
    std::string _experiment;
    std::map<std::string, GamedataManifestObject> Objects;

    // The variant, else the experiment, else empty.
    const std::string& Variant() const { return !_variant.empty() ? _variant : _experiment; }
    bool IsValid() const { return !Game.empty() && !Version.empty(); }
};

// A set and its manifest.
struct GamedataSet {
    GamedataIdentifier Identifier;
    GamedataManifest Manifest;
};

}  // namespace zarn::citadel

namespace zarn::common {

template <>
struct JsonRecord<citadel::GamedataManifestObject> {
    using O = citadel::GamedataManifestObject;
    static constexpr auto Fields = std::tuple{JsonMember("filename", &O::Filename), JsonMember("key", &O::Key)};
};

template <>
struct JsonRecord<citadel::GamedataManifest> {
    using M = citadel::GamedataManifest;
    static constexpr auto Fields = std::tuple{JsonMember("game", &M::Game),
                                              JsonMember("spec", &M::Spec),
                                              JsonMember("version", &M::Version),
                                              JsonMember("variant", &M::_variant),
                                              JsonMember("experiment", &M::_experiment),
                                              JsonMember("objects", &M::Objects)};
};

}  // namespace zarn::common
