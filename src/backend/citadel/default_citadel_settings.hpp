#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/citadel/default_citadel_settings_platform.hpp"
#include "backend/model/citadel/client_identifier.hpp"
#include "backend/model/citadel/gamedata_identifier.hpp"
#include "core/settings/settings_fields.hpp"

namespace zarn::citadel {

// The gamedata-service client's settings, "zarn.citadel.default.json" in the settings folders.
// A record read from a file holds blanks (and false) for the keys the file lacks, so the
// defaults are not member initializers: Defaults() holds them and the files are merged into it.
// The platform is the build's and never comes from a file.
struct DefaultCitadelSettings {
    static constexpr std::string_view SettingsId = "zarn.citadel.default";
    static constexpr std::string_view DefaultPath = "citadel";

    std::string Game;
    std::string Secret;
    std::string Version;
    DefaultCitadelSettingsPlatform::Kind Platform = DefaultCitadelSettingsPlatform::Current;
    std::string ForcedGamedataReference;
    std::string PersistantPath;
    std::string BuiltinPath;
    bool UseEncryption = false;
    std::string HostnameManifests;
    std::string HostnameGamedata;
    std::string HostnameGamedataReferences;

    static void Describe(common::SettingsFields<DefaultCitadelSettings>& f) {
        f.Member("Game", &DefaultCitadelSettings::Game)
            .Member("Secret", &DefaultCitadelSettings::Secret)
            .Member("Version", &DefaultCitadelSettings::Version)
            .Member("ForcedGamedataReference", &DefaultCitadelSettings::ForcedGamedataReference)
            .Member("PersistantPath", &DefaultCitadelSettings::PersistantPath)
            .Member("BuiltinPath", &DefaultCitadelSettings::BuiltinPath)
            .Member("UseEncryption", &DefaultCitadelSettings::UseEncryption)
            .Member("HostnameManifests", &DefaultCitadelSettings::HostnameManifests)
            .Member("HostnameGamedata", &DefaultCitadelSettings::HostnameGamedata)
            .Member("HostnameGamedataReferences", &DefaultCitadelSettings::HostnameGamedataReferences);
    }

    // The defaults: the application's version (or `version`), the paths "citadel", the default
    // hosts; no game, secret or forced reference.
    static DefaultCitadelSettings Defaults(std::string version);
    static DefaultCitadelSettings Defaults();

    // Texts are taken when not blank, the encryption switch always, the platform never.
    void MergeSettings(const DefaultCitadelSettings& other);
    // `other` when it is not blank (absent, empty or white space only), else `current`.
    static std::string Merge(const std::string& current, const std::string& other);

    ClientIdentifier MakeClientIdentifier() const;
    // None when the forced reference is blank.
    std::optional<GamedataIdentifier> MakeForcedGamedataIdentifier() const;
};

}  // namespace zarn::citadel
