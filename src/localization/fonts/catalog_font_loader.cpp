/*
 * Checks a mapped font address against the asset catalog and throws the same error for any it does
 * not accept.
 */
#include "localization/fonts/catalog_font_loader.hpp"

#include "platform/assets/asset_catalog.hpp"

namespace zarn::localization::detail {

std::string IndexedFontAddress(const std::string& address) {
    const std::optional<plat::AssetInfo> info = plat::current_assets().find(plat::AssetKey(address));
    // A hit alone is not enough: an entry whose own address differs from the key is refused too.
    if (!info || info->address != address) ThrowMissingFontAsset(address);
    return address;
}

void ThrowMissingFontAsset(const std::string& address) {
    throw plat::AssetLoadException("Failed loading addressable font asset: " + address);
}

}  // namespace zarn::localization::detail
