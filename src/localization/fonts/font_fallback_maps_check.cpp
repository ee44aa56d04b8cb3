/*
 * Compares the two font maps of the packaged settings with the catalog's index and collects each
 * mismatch as a content problem instead of throwing. CheckFontFallbackMaps mounts the catalog,
 * parses the settings and runs MapCheck once per map with the asset type that map must point to.
 * The problems land in one list in the order they are found, and an unreadable file ends the check
 * with a single entry.
 */
#include "localization/fonts/font_fallback_maps_check.hpp"

#include <string>

#include "platform/base/console.hpp"
#include "platform/package/package_files.hpp"
#include "platform/sys/json.hpp"

namespace zarn::localization {
namespace {

constexpr const char* kSettingsFile = "settings/zarn.localization.json";

// Looks at the letters A to Z alone: "de-DE" fails at its D, while "de-de", digits and bytes of
// non-ASCII letters pass.
bool IsLowerCase(const std::string& text) {
    for (const char c : text)
        if (c >= 'A' && c <= 'Z') return false;
    return true;
}

class MapCheck {
public:
    MapCheck(const plat::AssetCatalog& catalog, std::vector<plat::ContentProblem>& problems)
        : _catalog(catalog), _problems(problems) {}

    void Check(const plat::sys::JsonValue& settings, const char* member, const char* type) {
        const auto map = settings.find(member);
        // An absent or null map is valid and means that there is nothing to check.
        if (map == settings.end() || map->is_null()) return;
        if (!map->is_object()) {
            Report(member, "expected a map of languages to catalog addresses");
            return;
        }
        for (auto entry = map->begin(); entry != map->end(); ++entry) {
            const std::string where = std::string(member) + "." + entry.key();
            if (!entry->is_string()) {
                Report(where, "expected a catalog address");
                continue;
            }
            const std::string address = entry->get<std::string>();
            // A language in the wrong case does not end the entry, but an address in the wrong
            // case does, as a lookup would only add a second complaint about it. The entry
            // "de-DE": "Fonts/De" thus gives two problems and no lookup.
            if (!IsLowerCase(entry.key())) Report(where, "the language '" + entry.key() + "' is not lower-case");
            if (!IsLowerCase(address)) {
                Report(where, "the address '" + address + "' is not lower-case");
                continue;
            }
            const std::optional<plat::AssetInfo> info = _catalog.find(plat::AssetKey(address));
            // The asset found must carry this very address; one that the catalog finds by some
            // other key counts as missing.
            if (!info || info->address != address) Report(where, "no asset has the address '" + address + "'");
            else if (info->type != type)
                Report(where,
                       "the address '" + address + "' is a " + info->type + " (" + info->file + "), not a " + type);
        }
    }

    // The place is the map's name and the language, such as "FontFallbacksByLanguage.de", or "$"
    // for the settings as a whole.
    void Report(const std::string& where, std::string problem) {
        _problems.push_back(plat::ContentProblem{std::string("package/") + kSettingsFile, where, std::move(problem)});
    }

private:
    const plat::AssetCatalog& _catalog;
    std::vector<plat::ContentProblem>& _problems;
};

}  // namespace

std::vector<plat::ContentProblem> CheckFontFallbackMaps(plat::Engine& engine,
                                                        const std::filesystem::path& content_dir) {
    std::vector<plat::ContentProblem> problems;
    const plat::PackageFiles package(content_dir / "package");
    if (!package.exists(kSettingsFile)) return problems;
    // Only the index is read; its problems are the content check's own.
    const plat::ConsoleCapture quiet;
    plat::AssetCatalog catalog(engine);
    catalog.mount(content_dir);
    // Keeps references to the catalog and the problem list, so both have to outlive it.
    MapCheck check(catalog, problems);
    plat::sys::JsonValue settings;
    // A file that cannot be read or parsed becomes a problem at "$", so the caller gets a result
    // and not this exception.
    try {
        settings = plat::sys::parse_json(package.read_all_text(kSettingsFile));
    } catch (const std::exception& e) {
        check.Report("$", std::string("cannot read the settings: ") + e.what());
        return problems;
    }
    if (!settings.is_object()) {
        check.Report("$", "expected the settings' members");
        return problems;
    }
    check.Check(settings, "FontFallbacksByLanguage", "LocalizationCultureFontFallbacks");
    check.Check(settings, "GlobalFontFallbacksByLanguage", "LocalizationGlobalCultureFontFallbacks");
    return problems;
}

}  // namespace zarn::localization
