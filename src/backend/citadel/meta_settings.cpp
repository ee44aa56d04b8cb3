/*
 * Reads and writes the endpoint setting as JSON, and gathers the meta settings from the package's
 * two settings folders. Fetch without arguments passes the shipped files to the other overload,
 * which returns the member defaults when there is no package. MergeSettings defines how another
 * settings object is laid over this one.
 */
#include "backend/citadel/meta_settings.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "bootstrap/framework/shipped_files.hpp"
#include "core/settings/settings_io.hpp"
#include "core/settings/settings_manager.hpp"

namespace zarn::common {

void SettingsJson<tubeway2::MetaEndpoint>::Read(plat::sys::JsonReader& r, tubeway2::MetaEndpoint& v) {
    if (r.peek() != plat::sys::JsonToken::String) {
        std::int32_t raw = 0;
        SettingsJson<std::int32_t>::Read(r, raw);
        // The number is not matched against the named endpoints; Write keeps such a value intact
        // by emitting the number when there is no name.
        v = static_cast<tubeway2::MetaEndpoint>(raw);
        return;
    }
    // Taken before the string is consumed, so the error points at the start of the name and not
    // behind it.
    const std::size_t at = r.offset();
    const std::string name = r.read_string();
    const std::optional<tubeway2::MetaEndpoint> endpoint = plat::parse_enum<tubeway2::MetaEndpoint>(name);
    if (!endpoint) throw plat::sys::JsonSyntaxError("expected Dev, Stage or Prod", at);
    v = *endpoint;
}

void SettingsJson<tubeway2::MetaEndpoint>::Write(plat::sys::JsonWriter& w, const tubeway2::MetaEndpoint& v) {
    const std::string_view name = plat::enum_name(v);
    if (name.empty()) w.value(static_cast<std::int64_t>(v));
    else w.value(name);
}

}  // namespace zarn::common

namespace zarn::tubeway2 {

MetaSettings MetaSettings::Fetch() { return Fetch(ShippedFiles()); }

MetaSettings MetaSettings::Fetch(const std::optional<plat::PackageFiles>& package) {
    if (!package) return {};
    auto serializer = std::make_shared<common::SettingsSerializerJson>();
    // The first source wins.
    std::vector<std::shared_ptr<common::ISettingsReader>> sources{
        std::make_shared<common::SettingsReaderStreamingAssets>(serializer, package->scoped("settings/generated")),
        std::make_shared<common::SettingsReaderStreamingAssets>(serializer, package->scoped("settings")),
    };
    common::SettingsManager manager(nullptr, std::move(sources));
    return *manager.Fetch<MetaSettings>();
}

void MetaSettings::MergeSettings(const MetaSettings& other) {
    Endpoint = other.Endpoint;
    // all_of is true for an empty range, so both "" and "  " count as blank and keep the current
    // address.
    const bool blank = std::all_of(other.EndpointFallbackURL.begin(), other.EndpointFallbackURL.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) EndpointFallbackURL = other.EndpointFallbackURL;
}

}  // namespace zarn::tubeway2
