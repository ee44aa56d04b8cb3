#pragma once

#include <vector>

#include "localization/fonts/culture_font.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// A loaded font set: the culture it was loaded for and its culture fonts, ready to install.
class ICultureFontAsset {
public:
    virtual ~ICultureFontAsset() = default;

    plat::Culture Culture;
    std::vector<CultureFont> CultureFonts;
};

}  // namespace zarn::localization
