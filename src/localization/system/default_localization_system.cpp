/*
 * Loads one culture at a time and publishes its texts as a translation provider. A load returns
 * early if the current provider already answers for the request; otherwise it fetches the culture
 * list if none is held, matches the request against it, loads the texts and builds a provider. The
 * fonts and the remembered preference follow the same culture. The synchronous path publishes the
 * provider after the fonts, the asynchronous one before them.
 */
#include "localization/system/default_localization_system.hpp"

#include "core/settings/settings.hpp"
#include "localization/cultures/culture_helper.hpp"
#include "localization/fonts/catalog_culture_font_loader.hpp"
#include "localization/fonts/catalog_global_culture_font_loader.hpp"
#include "localization/loaders/asset_catalog_localization_loader.hpp"
#include "localization/model/null_translation_provider.hpp"
#include "localization/plurals/pluralization_helper.hpp"
#include "localization/preferences/localization_preferences.hpp"
#include "localization/settings/localization_runtime_settings.hpp"
#include "localization/system/default_translation_provider.hpp"
#include "localization/transformers/transformer_helper.hpp"

namespace zarn::localization {

DefaultLocalizationSystem::DefaultLocalizationSystem(common::Log logger, std::unique_ptr<ILocalizationLoader> loader,
                                                     FontLoaders fontLoaders,
                                                     std::unique_ptr<ILocalizationPreferences> preferences,
                                                     char16_t pluralDelimiter)
    : _logger(std::move(logger)),
      _loader(std::move(loader)),
      _fontLoaders(std::move(fontLoaders)),
      _preferences(std::move(preferences)),
      _pluralDelimiter(pluralDelimiter) {}

std::shared_ptr<DefaultLocalizationSystem> DefaultLocalizationSystem::LoadFromSettings(const common::Log& logger,
                                                                                       bool force) {
    return FromSettings(logger, *common::Settings::Fetch<LocalizationRuntimeSettings>(force));
}

std::shared_ptr<DefaultLocalizationSystem> DefaultLocalizationSystem::FromSettings(
    const common::Log& logger, const LocalizationRuntimeSettings& settings) {
    FontLoaders fontLoaders;
    // The order of this list is the order in which fonts are loaded and unloaded: the global
    // loader goes first.
    fontLoaders.push_back(
        std::make_unique<CatalogGlobalCultureFontLoader>(logger, settings.GlobalFontFallbacksByLanguage));
    fontLoaders.push_back(std::make_unique<CatalogCultureFontLoader>(logger, settings.FontFallbacksByLanguage));
    return std::make_shared<DefaultLocalizationSystem>(
        logger, std::make_unique<AssetCatalogLocalizationLoader>(logger), std::move(fontLoaders),
        std::make_unique<LocalizationPreferences>(logger), settings.PluralDelimiter);
}

std::shared_ptr<const ITranslationProvider> DefaultLocalizationSystem::TranslationProvider() const {
    // The result is never null. A load replaces the pointer and leaves the old provider alone, so
    // a caller that kept it can go on reading the old texts.
    if (_provider) return _provider;
    return std::make_shared<NullTranslationProvider>();
}

plat::async::Task<std::vector<plat::Culture>> DefaultLocalizationSystem::GetCultures(
    plat::async::CancellationToken token) {
    // Keeps the system alive across the wait when a shared_ptr owns it; without such an owner,
    // lock() yields null instead of throwing.
    const std::shared_ptr<DefaultLocalizationSystem> keep = weak_from_this().lock();
    // Until a load has filled the list, the loader is not asked and the answer is empty; the
    // synchronous overload reports the same state as nullopt. After that, each call fetches the
    // list anew.
    if (!_cultures) co_return std::vector<plat::Culture>{};
    _cultures = co_await _loader->LoadCulturesAsync(std::move(token));
    co_return *_cultures;
}

std::optional<std::vector<plat::Culture>> DefaultLocalizationSystem::GetCultures() {
    if (!_cultures) return std::nullopt;
    // The fresh list also replaces the held one, so the next load matches its request against it.
    _cultures = _loader->LoadCultures();
    return _cultures;
}

plat::async::Task<> DefaultLocalizationSystem::LoadAsync(plat::async::CancellationToken token) {
    // A null preference is passed on as no request, which leaves the choice to Offered.
    return LoadAsync(_preferences->GetCulture(), std::move(token));
}

void DefaultLocalizationSystem::Load() { Load(_preferences->GetCulture()); }

// _cultures must hold a list, since it is dereferenced unchecked; both load paths fill it just
// before they call this.
plat::Culture DefaultLocalizationSystem::Offered(const plat::Culture* requested) const {
    return CultureHelper::OfferedCulture(requested, *_cultures);
}

// Only builds the provider and does not publish it, so each load path chooses when the texts
// change.
std::shared_ptr<const ITranslationProvider> DefaultLocalizationSystem::MakeProvider(const plat::Culture& culture,
                                                                                    Translations translations) const {
    return std::make_shared<DefaultTranslationProvider>(_logger, culture, std::move(translations),
                                                        PluralizationHelper::Get(culture), _pluralDelimiter,
                                                        TransformerHelper::Get(culture));
}

void DefaultLocalizationSystem::Load(const plat::Culture* requested) {
    // Tests the culture as requested, before Offered maps it to a listed one. Returning here
    // leaves the fonts and the preference untouched.
    if (_provider && _provider->IsCulture(requested)) return;
    if (!_cultures) _cultures = _loader->LoadCultures();
    const plat::Culture culture = Offered(requested);
    // The texts are loaded and the provider is built before anything visible changes: an exception
    // in either step leaves the fonts, the current provider and the preference as they were. A
    // list fetched above is kept for the next attempt.
    Translations translations = _loader->LoadTranslation(culture);
    std::shared_ptr<const ITranslationProvider> provider = MakeProvider(culture, std::move(translations));
    // The fonts go in while the old texts still show.
    for (const std::unique_ptr<IFontLoader>& fonts : _fontLoaders) fonts->LoadFonts(culture);
    // Reached only once every font loader has returned without throwing; until then
    // TranslationProvider() gives the earlier texts.
    _provider = std::move(provider);
    // Remembers the culture that was offered, which may differ from the requested one.
    _preferences->SetCulture(&culture);
}

plat::async::Task<> DefaultLocalizationSystem::LoadAsync(const plat::Culture* culture,
                                                         plat::async::CancellationToken token) {
    // The caller's culture is copied before anything waits.
    return LoadCultureAsync(culture ? std::optional<plat::Culture>(*culture) : std::nullopt, std::move(token));
}

plat::async::Task<> DefaultLocalizationSystem::LoadCultureAsync(std::optional<plat::Culture> requested,
                                                                plat::async::CancellationToken token) {
    // Members are used after each wait below, so the system has to stay alive until the last one.
    const std::shared_ptr<DefaultLocalizationSystem> keep = weak_from_this().lock();
    // Points into the coroutine's own copy, so it stays valid across the waits; null still means
    // no request.
    const plat::Culture* asked = requested ? &*requested : nullptr;
    if (_provider && _provider->IsCulture(asked)) co_return;
    if (!_cultures) _cultures = co_await _loader->LoadCulturesAsync(token);
    const plat::Culture culture = Offered(asked);
    // If this wait ends in an exception, the earlier provider stays published and the preference
    // is not written.
    Translations translations = co_await _loader->LoadTranslationAsync(culture, token);
    // The new texts show while the fonts load.
    _provider = MakeProvider(culture, std::move(translations));
    // The loaders are awaited one after another, in list order. An exception here ends the load
    // with the new texts already published and the preference not yet written.
    for (const std::unique_ptr<IFontLoader>& fonts : _fontLoaders) co_await fonts->LoadFontsAsync(culture, token);
    co_await _preferences->SetCultureAsync(&culture, token);
}

// Releases only the fonts: the provider and the culture list stay, so texts can still be read
// afterwards.
void DefaultLocalizationSystem::Unload() {
    for (const std::unique_ptr<IFontLoader>& fonts : _fontLoaders) fonts->Unload();
}

}  // namespace zarn::localization
