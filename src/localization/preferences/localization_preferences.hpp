#pragma once

#include <memory>
#include <string>

#include "core/log/log.hpp"
#include "localization/preferences/i_localization_preferences.hpp"
#include "platform/async/context.hpp"

namespace plat {
class Preferences;
}

namespace zarn::localization {

// Keeps the language in the current engine's stored preferences under
// "zarn_localization_language", as the culture's name in lower case. The value changes in
// memory at once; the stored one follows on the main thread, always the latest language, and is
// written to disk with the engine's preferences (on request, on pause, at quit). Errors are
// logged, never raised.
class LocalizationPreferences final : public ILocalizationPreferences {
public:
    static constexpr const char* LanguageKey = "zarn_localization_language";

    // Reads the stored language. InvalidOperationException without a running engine.
    explicit LocalizationPreferences(common::Log logger);

    const plat::Culture* GetCulture() override;
    // Completes at once; the token is not used.
    plat::async::Task<> SetCultureAsync(const plat::Culture* culture, plat::async::CancellationToken token) override;
    void SetCulture(const plat::Culture* culture) override;
    plat::async::Task<> SetLanguageAsync(const std::string& language);

private:
    // What a scheduled write reads when it runs, however long after.
    struct Stored {
        std::string Language;
        plat::Preferences* Preferences = nullptr;
    };

    common::Log _logger;
    std::shared_ptr<Stored> _stored;
    plat::async::detail::ContextRef _scheduler;
};

}  // namespace zarn::localization
