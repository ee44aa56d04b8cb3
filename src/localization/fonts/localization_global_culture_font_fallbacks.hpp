#pragma once

#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {
class FontAsset;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::localization {

// Authored: the fonts a culture adds to the text settings' global fallback list.
class LocalizationGlobalCultureFontFallbacks final : public plat::Asset {
public:
    std::vector<plat::FontAsset*> FontAssets;

    static void reflect(plat::TypeBuilder<LocalizationGlobalCultureFontFallbacks>& t);
};

}  // namespace zarn::localization
