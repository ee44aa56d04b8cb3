#pragma once

#include <vector>

namespace plat {
class FontAsset;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::localization {

// A font that texts are drawn with and the fonts it should fall back on for a culture.
struct CultureFont {
    plat::FontAsset* BaseFont = nullptr;
    std::vector<plat::FontAsset*> FallbackFonts;

    static void reflect(plat::TypeBuilder<CultureFont>& t);
};

}  // namespace zarn::localization
