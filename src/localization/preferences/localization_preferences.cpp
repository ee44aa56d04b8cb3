/*
 * Keeps the current language in a shared record, filled from the stored preferences at
 * construction, and answers reads from that record. A change updates the record first and then
 * posts a write to the main context. Both the setter and the posted write catch their own
 * exceptions and log them.
 */
#include "localization/preferences/localization_preferences.hpp"

#include <exception>
#include <functional>

#include "localization/cultures/culture_helper.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/prefs/stored_preferences.hpp"

namespace zarn::localization {
namespace {

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

// The main context and the preferences are taken from the engine current at construction, and
// later writes keep using them.
LocalizationPreferences::LocalizationPreferences(common::Log logger)
    : _logger(std::move(logger)),
      _stored(std::make_shared<Stored>()),
      _scheduler(&plat::async::Runtime::current().main()) {
    _stored->Preferences = &plat::stored_preferences();
    _stored->Language = _stored->Preferences->get_string(LanguageKey);
}

// Looks the culture up from memory at each call, so a change shows here before its write has run.
const plat::Culture* LocalizationPreferences::GetCulture() {
    return CultureHelper::GetCultureForLanguage(_stored->Language);
}

plat::async::Task<> LocalizationPreferences::SetCultureAsync(const plat::Culture* culture,
                                                             plat::async::CancellationToken) {
    SetCulture(culture);
    return plat::async::completed();
}

void LocalizationPreferences::SetCulture(const plat::Culture* culture) {
    try {
        if (!culture) {
            _stored->Language.clear();
            (void)SetLanguageAsync({});
            return;
        }
        // The name is folded before comparing because the record is kept in lower case: "de-DE"
        // against a held "de-de" counts as unchanged and posts nothing.
        std::string language = LowerCase(culture->name);
        if (language == _stored->Language) return;
        _stored->Language = std::move(language);
        (void)SetLanguageAsync(_stored->Language);
    } catch (...) {
        _logger.Error("Failed setting language preference:");
        _logger.Exception(std::current_exception());
    }
}

plat::async::Task<> LocalizationPreferences::SetLanguageAsync(const std::string& language) {
    // The engine's dispatcher runs nothing after the engine's preferences are gone.
    std::function<void()> write = [stored = _stored, logger = _logger, clear = language.empty()] {
        try {
            if (clear) stored->Preferences->delete_key(LanguageKey);
            else stored->Preferences->set_string(LanguageKey, stored->Language);
        } catch (...) {
            logger.Error("Failed setting language preference:");
            logger.Exception(std::current_exception());
        }
    };
    if (!_scheduler.try_post(write))
        throw plat::InvalidOperationException("The main thread has stopped: the language preference is not stored.");
    return plat::async::completed();
}

}  // namespace zarn::localization
