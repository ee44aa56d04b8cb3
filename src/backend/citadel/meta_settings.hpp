#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/model/meta_endpoint.hpp"
#include "backend/model/meta_environment.hpp"
#include "core/settings/settings_fields.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::common {

// The endpoint is written by name ("Prod") and read by name or number; an unknown name does not
// fit.
template <>
struct SettingsJson<tubeway2::MetaEndpoint> {
    static void Read(plat::sys::JsonReader& r, tubeway2::MetaEndpoint& v);
    static void Write(plat::sys::JsonWriter& w, const tubeway2::MetaEndpoint& v);
};

}  // namespace zarn::common

namespace zarn::tubeway2 {

// Which meta service the game uses and its address when the client manifest names none,
// "meta.environment.json" in the package's settings folders only: a generated file in
// "settings/generated" wins over the one in "settings". A file without "Endpoint" selects Dev.
struct MetaSettings {
    static constexpr std::string_view SettingsId = "meta.environment";

    MetaEndpoint Endpoint = MetaEndpoint::Prod;
    std::string EndpointFallbackURL = MetaEnvironment::DefaultEndpointURL;

    static void Describe(common::SettingsFields<MetaSettings>& f) {
        f.Member("Endpoint", &MetaSettings::Endpoint).Member("EndpointFallbackURL", &MetaSettings::EndpointFallbackURL);
    }

    // The running application's package; the defaults without one.
    static MetaSettings Fetch();
    static MetaSettings Fetch(const std::optional<plat::PackageFiles>& package);

    // The endpoint is always taken; the address only when it is not blank.
    void MergeSettings(const MetaSettings& other);
};

}  // namespace zarn::tubeway2
