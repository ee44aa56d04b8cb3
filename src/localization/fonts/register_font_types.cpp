/*
 * Describes the font fallback types to the type registry: each reflect names the fields of its
 * type, and register_font_types enters the types under their names. The text types go in first, as
 * the fields here point to font assets, and the CultureFont record precedes the asset that holds a
 * list of it.
 */
#include "localization/fonts/register_font_types.hpp"

#include "localization/fonts/localization_culture_font_fallbacks.hpp"
#include "localization/fonts/localization_global_culture_font_fallbacks.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"

namespace zarn::localization {

void CultureFont::reflect(plat::TypeBuilder<CultureFont>& t) {
    t.field("BaseFont", &CultureFont::BaseFont).field("FallbackFonts", &CultureFont::FallbackFonts);
}

void LocalizationCultureFontFallbacks::reflect(plat::TypeBuilder<LocalizationCultureFontFallbacks>& t) {
    t.field("CultureFonts", &LocalizationCultureFontFallbacks::CultureFonts);
}

void LocalizationGlobalCultureFontFallbacks::reflect(plat::TypeBuilder<LocalizationGlobalCultureFontFallbacks>& t) {
    t.field("FontAssets", &LocalizationGlobalCultureFontFallbacks::FontAssets);
}

void register_font_types(plat::TypeRegistry& registry) {
    plat::register_text_types(registry);
    registry.record<CultureFont>("CultureFont");
    // CheckFontFallbackMaps spells this name and the next one as the expected asset types, so a
    // rename has to be made there too.
    registry.asset<LocalizationCultureFontFallbacks>("LocalizationCultureFontFallbacks");
    registry.asset<LocalizationGlobalCultureFontFallbacks>("LocalizationGlobalCultureFontFallbacks");
}

}  // namespace zarn::localization
