#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// Installs the extra fonts a culture needs and takes them out again. The localization system
// calls its loaders in order after each load of a culture's translations; a loader never lets a
// failure reach it (it logs and keeps the fonts it had).
class IFontLoader {
public:
    virtual ~IFontLoader() = default;

    virtual plat::async::Task<> LoadFontsAsync(const plat::Culture& culture, plat::async::CancellationToken token) = 0;
    virtual void LoadFonts(const plat::Culture& culture) = 0;
    virtual void Unload() = 0;
};

}  // namespace zarn::localization
