#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/log/log.hpp"
#include "localization/fonts/i_font_loader.hpp"
#include "localization/model/i_localization_loader.hpp"
#include "localization/model/i_localization_system.hpp"
#include "localization/preferences/i_localization_preferences.hpp"

namespace zarn::localization {

struct LocalizationRuntimeSettings;

// The game's localization system: the culture list and translations from its loader, the plural
// rule and transformer of the culture, the culture's fonts from its font loaders (in order), and
// the language remembered in its preferences. A culture the translations do not offer loads the
// device's culture instead. A failed load keeps the provider it had, unless the failure came
// from a font loader or the preference after an asynchronous load had replaced it.
class DefaultLocalizationSystem final : public ILocalizationSystem,
                                        public std::enable_shared_from_this<DefaultLocalizationSystem> {
public:
    using FontLoaders = std::vector<std::unique_ptr<IFontLoader>>;

    DefaultLocalizationSystem(common::Log logger, std::unique_ptr<ILocalizationLoader> loader, FontLoaders fontLoaders,
                              std::unique_ptr<ILocalizationPreferences> preferences, char16_t pluralDelimiter);

    // From the settings record "zarn.localization"; force reads it anew instead of the cached
    // copy.
    static std::shared_ptr<DefaultLocalizationSystem> LoadFromSettings(const common::Log& logger, bool force);
    // The asset-catalog loader, the two catalog font loaders and the engine's stored
    // preferences. InvalidOperationException without a running engine.
    static std::shared_ptr<DefaultLocalizationSystem> FromSettings(const common::Log& logger,
                                                                   const LocalizationRuntimeSettings& settings);

    // A null provider, made anew, while nothing is loaded.
    std::shared_ptr<const ITranslationProvider> TranslationProvider() const override;
    plat::async::Task<std::vector<plat::Culture>> GetCultures(plat::async::CancellationToken token) override;
    std::optional<std::vector<plat::Culture>> GetCultures() override;
    plat::async::Task<> LoadAsync(plat::async::CancellationToken token) override;
    void Load() override;
    plat::async::Task<> LoadAsync(const plat::Culture* culture, plat::async::CancellationToken token) override;
    void Load(const plat::Culture* culture) override;
    void Unload() override;

private:
    plat::async::Task<> LoadCultureAsync(std::optional<plat::Culture> culture, plat::async::CancellationToken token);
    // The requested culture when the translations offer it, else the device's.
    plat::Culture Offered(const plat::Culture* requested) const;
    std::shared_ptr<const ITranslationProvider> MakeProvider(const plat::Culture& culture,
                                                             Translations translations) const;

    common::Log _logger;
    std::unique_ptr<ILocalizationLoader> _loader;
    FontLoaders _fontLoaders;
    std::unique_ptr<ILocalizationPreferences> _preferences;
    char16_t _pluralDelimiter;
    std::optional<std::vector<plat::Culture>> _cultures;
    std::shared_ptr<const ITranslationProvider> _provider;
};

}  // namespace zarn::localization
