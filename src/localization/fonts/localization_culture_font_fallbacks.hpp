#pragma once

#include <vector>

#include "localization/fonts/culture_font.hpp"
#include "platform/engine/asset.hpp"

namespace zarn::localization {

// Authored: the base fonts of a culture with the fallback fonts each one gets.
class LocalizationCultureFontFallbacks final : public plat::Asset {
public:
    std::vector<CultureFont> CultureFonts;

    static void reflect(plat::TypeBuilder<LocalizationCultureFontFallbacks>& t);
};

}  // namespace zarn::localization
