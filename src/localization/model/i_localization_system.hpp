#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "localization/model/i_translation_provider.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// Loads cultures and hands out the provider of the loaded one. A culture argument is a culture
// or none (null); it is read at the call and not kept.
class ILocalizationSystem {
public:
    virtual ~ILocalizationSystem() = default;

    virtual std::shared_ptr<const ITranslationProvider> TranslationProvider() const = 0;
    // Empty while nothing has been loaded.
    virtual plat::async::Task<std::vector<plat::Culture>> GetCultures(plat::async::CancellationToken token) = 0;
    // None while nothing has been loaded.
    virtual std::optional<std::vector<plat::Culture>> GetCultures() = 0;
    // The stored language.
    virtual plat::async::Task<> LoadAsync(plat::async::CancellationToken token) = 0;
    virtual void Load() = 0;
    virtual plat::async::Task<> LoadAsync(const plat::Culture* culture, plat::async::CancellationToken token) = 0;
    virtual void Load(const plat::Culture* culture) = 0;
    // Takes the cultures' fonts out; the texts stay.
    virtual void Unload() = 0;
};

}  // namespace zarn::localization
