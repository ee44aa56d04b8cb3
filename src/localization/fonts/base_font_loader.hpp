#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/log/log.hpp"
#include "localization/fonts/i_font_loader.hpp"

namespace zarn::localization {

// The load, swap and unload of one installed font set of type TSet (an ICultureFontAsset), for
// the loaders that differ in where they read fonts and how they install them. Main thread only.
template <class TSet>
class BaseFontLoader : public IFontLoader {
public:
    plat::async::Task<> LoadFontsAsync(const plat::Culture& culture, plat::async::CancellationToken token) override;
    void LoadFonts(const plat::Culture& culture) override;
    void Unload() override {
        UnloadFontSet(_current.get());
        _current.reset();
    }

    // The set installed now; null when none is.
    const TSet* Current() const noexcept { return _current.get(); }

protected:
    // Keys and values are lower-cased; of two keys that lower-case alike, the later one wins.
    BaseFontLoader(const common::Log& logger, const std::map<std::string, std::string>& filenamesByLanguage)
        : _logger(logger) {
        for (const auto& [language, filename] : filenamesByLanguage)
            _filenamesByLanguage.insert_or_assign(Lowered(language), Lowered(filename));
    }

    // None when the culture is not mapped; may throw (the load then fails).
    virtual plat::async::Task<std::unique_ptr<TSet>> LoadTargetAsync(plat::Culture culture) = 0;
    virtual std::unique_ptr<TSet> LoadTarget(const plat::Culture& culture) = 0;
    // Uninstalls current (which may be null) and installs target (which may be null); the result
    // becomes the installed set.
    virtual std::unique_ptr<TSet> SwapCurrentToTarget(TSet* current, std::unique_ptr<TSet> target) = 0;
    // Uninstalls and releases one set; null does nothing.
    virtual void UnloadFontSet(TSet* set) = 0;

    // What the culture's lower-cased name maps to; none when it is not mapped.
    std::optional<std::string> MappedValue(const plat::Culture& culture) const {
        const auto it = _filenamesByLanguage.find(Lowered(culture.name));
        if (it == _filenamesByLanguage.end()) return std::nullopt;
        return it->second;
    }
    const common::Log& Logger() const noexcept { return _logger; }

    // For the destructors of the final loaders: what is installed goes, and nothing escapes.
    void UnloadOnDestruction() noexcept {
        try {
            Unload();
        } catch (...) {
            _current.reset();
        }
    }

    static std::string Lowered(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

private:
    bool IsInstalled(const plat::Culture& culture) const { return _current && _current->Culture == culture; }
    void LogFailure(const plat::Culture& culture, const std::exception_ptr& failure) const {
        _logger.ErrorFormat("Error while loading fonts for: {0}", culture.name);
        _logger.Exception(failure);
    }

    std::map<std::string, std::string> _filenamesByLanguage;
    common::Log _logger;
    std::unique_ptr<TSet> _current;
};

template <class TSet>
void BaseFontLoader<TSet>::LoadFonts(const plat::Culture& culture) {
    if (IsInstalled(culture)) return;
    try {
        std::unique_ptr<TSet> target = LoadTarget(culture);
        _current = SwapCurrentToTarget(_current.get(), std::move(target));
    } catch (...) {
        LogFailure(culture, std::current_exception());
    }
}

template <class TSet>
plat::async::Task<> BaseFontLoader<TSet>::LoadFontsAsync(const plat::Culture& culture, plat::async::CancellationToken) {
    // Copied before the first suspension: the caller's culture need not outlive the load.
    const plat::Culture requested = culture;
    if (IsInstalled(requested)) co_return;
    std::exception_ptr failure;
    try {
        std::unique_ptr<TSet> target = co_await LoadTargetAsync(requested);
        _current = SwapCurrentToTarget(_current.get(), std::move(target));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogFailure(requested, failure);
}

}  // namespace zarn::localization
