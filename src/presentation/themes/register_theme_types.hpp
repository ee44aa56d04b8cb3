#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::tubeway2::presentation {

// The authored types of themes and global shader values whose code lives beside the theme
// system: the two theme triggers with their events, and SetShaderFloatPreview.
void register_theme_types(plat::TypeRegistry& registry);

}  // namespace zarn::tubeway2::presentation
