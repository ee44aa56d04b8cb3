/*
 * Runs the game's own settings reader and localization loader over the content and collects what
 * fails as a list of problems. Run reads the settings first, for the plural delimiter, then the
 * culture list, then the translations, and last compares plural forms across the tables that
 * loaded. The steps share one problem list, filled through Report, while FileOf finds the file a
 * localization problem is reported against. An unreadable culture list ends the run, since the
 * later steps build on it; a bad setting or translation is recorded and the run goes on.
 */
#include "localization/system/localization_content_check.hpp"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/settings/settings_fields.hpp"
#include "core/settings/settings_io.hpp"
#include "core/settings/settings_manager.hpp"
#include "localization/cultures/culture_helper.hpp"
#include "localization/loaders/asset_catalog_localization_loader.hpp"
#include "localization/plurals/plural_forms.hpp"
#include "localization/plurals/pluralization_helper.hpp"
#include "localization/settings/localization_runtime_settings.hpp"
#include "localization/system/localization_bootstrapper.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::localization {
namespace {

using Loader = AssetCatalogLocalizationLoader;

// Meant for a single Run, which moves the problem list out of the object. The catalog is held by
// reference and has to outlive it.
class LocalizationCheck {
public:
    LocalizationCheck(plat::AssetCatalog& catalog, const std::filesystem::path& content_dir)
        : _catalog(catalog), _settings(content_dir / "package" / "settings") {}

    std::vector<plat::ContentProblem> Run() {
        const LocalizationRuntimeSettings settings = ReadSettings();
        Loader loader(common::Log::Null());
        std::vector<plat::Culture> cultures;
        try {
            cultures = loader.LoadCultures();
        } catch (const std::exception& e) {
            Report(FileOf(Loader::ManifestKey), "$", std::string("start-up cannot read the languages: ") + e.what());
            // The list is a member, so a plain return would copy it.
            return std::move(_problems);
        }
        const plat::Culture* asked =
            CultureHelper::GetCultureForLanguage(std::string(LocalizationBootstrapper::StartUpLanguage));
        // This can differ from the language asked for when the manifest does not offer that one,
        // so the loop compares with this culture and not with the requested one.
        const plat::Culture startUp = CultureHelper::OfferedCulture(asked, cultures);
        std::vector<std::pair<plat::Culture, Translations>> loaded;
        bool startUpListed = false;
        for (const plat::Culture& culture : cultures) {
            // Decides the wording of a failure and whether the start-up culture still needs a load
            // of its own after the loop.
            const bool atStartUp = culture.name == startUp.name;
            startUpListed |= atStartUp;
            // A translation that fails is reported inside Load and left out here, so the plural
            // check sees only tables that were read.
            if (std::optional<Translations> translations =
                    Load(loader, culture, atStartUp ? "start-up fails" : "a switch to it fails"))
                loaded.emplace_back(culture, std::move(*translations));
        }
        // Listing neither, the manifest leaves start-up to the fallback language.
        if (!startUpListed)
            if (std::optional<Translations> translations = Load(loader, startUp, "start-up fails"))
                loaded.emplace_back(startUp, std::move(*translations));
        // The delimiter gets the same UTF-8 conversion as in DefaultTranslationProvider, so the
        // check splits texts where the game does.
        CheckPlurals(loaded, common::Utf8Of(settings.PluralDelimiter));
        return std::move(_problems);
    }

private:
    // The settings as the game reads them: what does not read is a problem and keeps the defaults.
    LocalizationRuntimeSettings ReadSettings() {
        const auto serializer = std::make_shared<common::SettingsSerializerJson>();
        const auto reader = std::make_shared<common::SettingsReaderStreamingAssets>(serializer, _settings);
        const common::SettingsClass& type = common::SettingsClassOf<LocalizationRuntimeSettings>();
        // A missing settings record is not a problem; the defaults apply.
        if (!reader->HasContainer(type)) return {};
        const std::string file = "package/settings/" + type.Id + ".json";
        try {
            // Errors can arrive in the returned list or as an exception, and both ways end in
            // Report.
            const auto [read, errors] = reader->ReadWithExceptions(type);
            for (const std::exception_ptr& error : errors) Report(file, "$", plat::message_of(error));
        } catch (const std::exception& e) {
            Report(file, "$", e.what());
        }
        // The read above serves to gather errors; the values come from a manager over the same
        // reader. They are returned by value, so they do not depend on this local manager.
        common::SettingsManager manager(nullptr, {reader});
        return *manager.Fetch<LocalizationRuntimeSettings>();
    }

    // Turns a failed load into a reported problem and an empty result, so one broken language does
    // not keep the others from being checked.
    std::optional<Translations> Load(Loader& loader, const plat::Culture& culture, const std::string& consequence) {
        try {
            return loader.LoadTranslation(culture);
        } catch (const std::exception& e) {
            Report(FileOf(Loader::TranslationKeyPrefix + Loader::LowerCaseName(culture)), "$",
                   "the translation of " + culture.name + " does not load, so " + consequence + ": " + e.what());
            return std::nullopt;
        }
    }

    // A plural text of one language is one of every language.
    void CheckPlurals(const std::vector<std::pair<plat::Culture, Translations>>& loaded, const std::string& delimiter) {
        // First pass: a key is plural once any language's text holds the delimiter. If that were
        // "|", "coin|coins" in one language would mark the key, and a plain "coins" in another
        // would then count as 1 form and be reported if its rule has 2. A key whose text has no
        // delimiter in any loaded language is not examined.
        std::map<std::string, bool> plural;
        for (const auto& [culture, translations] : loaded)
            for (const auto& [key, text] : translations)
                if (text.find(delimiter) != std::string::npos) plural[key] = true;
        for (const auto& [culture, translations] : loaded) {
            const std::size_t forms = static_cast<std::size_t>(PluralizationHelper::Get(culture)->PluralForms());
            for (const auto& [key, is_plural] : plural) {
                const auto text = translations.find(key);
                // A language without the key is passed over: this pass compares numbers of forms
                // and does not look for missing translations.
                if (text == translations.end()) continue;
                const std::size_t found = SplitPluralForms(text->second, delimiter).size();
                if (found != forms)
                    Report(FileOf(Loader::TranslationKeyPrefix + Loader::LowerCaseName(culture)), key,
                           plat::format("the plural text has {0} form(s) and the plural rule of {1} has {2}: every "
                                        "count shows its first form",
                                        found, culture.name, forms));
            }
        }
    }

    // The text's file, else the catalogue file that indexes it, else the manifest's.
    std::string FileOf(const std::string& key) {
        // The file name is copied out before the handle is released, because the text belongs to
        // the asset that the handle holds.
        plat::LoadHandle<plat::TextAsset> handle = _catalog.load<plat::TextAsset>(plat::AssetKey(key));
        const plat::TextAsset* text = handle.wait_for_completion();
        std::string file = text ? text->file : std::string();
        _catalog.release(handle);
        if (!file.empty()) return file;
        // Reached when the text did not load or names no file, which is the usual case for a
        // translation that is being reported as missing.
        if (const auto info = _catalog.find(plat::AssetKey(key))) return info->file;
        if (const auto info = _catalog.find(plat::AssetKey(Loader::ManifestKey))) return info->file;
        return "(localization)";
    }

    void Report(std::string file, std::string where, std::string problem) {
        _problems.push_back(plat::ContentProblem{std::move(file), std::move(where), std::move(problem)});
    }

    plat::AssetCatalog& _catalog;
    plat::PackageFiles _settings;
    std::vector<plat::ContentProblem> _problems;
};

}  // namespace

std::vector<plat::ContentProblem> CheckLocalization(plat::Engine& engine, const std::filesystem::path& content_dir) {
    // The problems come back as lines; the console would only repeat them.
    const plat::ConsoleCapture quiet;
    plat::AssetCatalog& catalog = plat::assets(engine);
    // A catalog that already has a root keeps it, so translations then come from that root, while
    // the settings are still read below content_dir.
    if (catalog.content_root().empty()) catalog.mount(content_dir);
    return LocalizationCheck(catalog, content_dir).Run();
}

}  // namespace zarn::localization
