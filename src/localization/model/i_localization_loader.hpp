#pragma once

#include <vector>

#include "localization/model/translations.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// Reads the list of shipped cultures (once, then from memory) and the translation of one
// culture (every time anew). Failures are logged and raised to the caller.
class ILocalizationLoader {
public:
    virtual ~ILocalizationLoader() = default;

    virtual plat::async::Task<std::vector<plat::Culture>> LoadCulturesAsync(plat::async::CancellationToken token) = 0;
    virtual std::vector<plat::Culture> LoadCultures() = 0;
    virtual plat::async::Task<Translations> LoadTranslationAsync(const plat::Culture& culture,
                                                                 plat::async::CancellationToken token) = 0;
    virtual Translations LoadTranslation(const plat::Culture& culture) = 0;
};

}  // namespace zarn::localization
