#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::localization {

// "CultureFont", "LocalizationCultureFontFallbacks", "LocalizationGlobalCultureFontFallbacks",
// and the text platform's font types they refer to.
void register_font_types(plat::TypeRegistry& registry);

}  // namespace zarn::localization
