#pragma once

#include "localization/fonts/i_culture_font_asset.hpp"
#include "platform/assets/load_handle.hpp"

namespace zarn::localization {

// A font set read from one asset of the catalog; the handle holds the asset while installed.
template <class T>
class FontCatalogAsset final : public ICultureFontAsset {
public:
    plat::LoadHandle<T> LoadOperation;
};

}  // namespace zarn::localization
