/*
 * Builds client settings in layers: Defaults gives the base, and MergeSettings lays further
 * settings over it, where blank text means "not set". The Make methods then turn the merged result
 * into identifiers, so they belong after the last merge.
 */
#include "backend/citadel/default_citadel_settings.hpp"

#include <algorithm>
#include <cctype>

#include "backend/citadel/default_hosts.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::citadel {

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Gives an empty version when no engine is running, so settings can be built without one.
std::string ApplicationVersion() {
    plat::Engine* engine = plat::Engine::try_current();
    return engine ? engine->application().version() : std::string();
}

}  // namespace

std::string DefaultCitadelSettingsPlatform::ToString(Kind kind) {
    switch (kind) {
        case Kind::Android: return "android";
        case Kind::IOS: return "ios";
        case Kind::Amazon: return "amazon";
        // Any kind not named above counts as standalone.
        default: return "standalone";
    }
}

DefaultCitadelSettings DefaultCitadelSettings::Defaults(std::string version) {
    DefaultCitadelSettings settings;
    settings.Version = std::move(version);
    settings.PersistantPath = std::string(DefaultPath);
    settings.BuiltinPath = std::string(DefaultPath);
    settings.HostnameManifests = std::string(DefaultHosts::Manifests);
    settings.HostnameGamedata = std::string(DefaultHosts::Gamedata);
    settings.HostnameGamedataReferences = std::string(DefaultHosts::GamedataReferences);
    return settings;
}

DefaultCitadelSettings DefaultCitadelSettings::Defaults() { return Defaults(ApplicationVersion()); }

// A blank value never erases an earlier one: "1.0" merged with "  " stays "1.0", while "2.0"
// replaces it. The winning text is taken as it is, without trimming.
std::string DefaultCitadelSettings::Merge(const std::string& current, const std::string& other) {
    return IsBlank(other) ? current : other;
}

// Later settings win field by field, so the order of the merges decides the result.
void DefaultCitadelSettings::MergeSettings(const DefaultCitadelSettings& other) {
    Game = Merge(Game, other.Game);
    Secret = Merge(Secret, other.Secret);
    Version = Merge(Version, other.Version);
    ForcedGamedataReference = Merge(ForcedGamedataReference, other.ForcedGamedataReference);
    PersistantPath = Merge(PersistantPath, other.PersistantPath);
    BuiltinPath = Merge(BuiltinPath, other.BuiltinPath);
    // Taken over without a test, unlike the texts: the last settings merged decide it, even if all
    // their texts are blank.
    UseEncryption = other.UseEncryption;
    HostnameManifests = Merge(HostnameManifests, other.HostnameManifests);
    HostnameGamedata = Merge(HostnameGamedata, other.HostnameGamedata);
    HostnameGamedataReferences = Merge(HostnameGamedataReferences, other.HostnameGamedataReferences);
}

ClientIdentifier DefaultCitadelSettings::MakeClientIdentifier() const {
    return ClientIdentifier(Game, Version, DefaultCitadelSettingsPlatform::ToString(Platform), Secret,
                            ClientIdentifier::DefaultVariant);
}

// Blank text, spaces included, means nothing is forced and gives no identifier, rather than one
// with an empty key.
std::optional<GamedataIdentifier> DefaultCitadelSettings::MakeForcedGamedataIdentifier() const {
    if (IsBlank(ForcedGamedataReference)) return std::nullopt;
    return GamedataIdentifier{Game, ForcedGamedataReference};
}

}  // namespace zarn::citadel
