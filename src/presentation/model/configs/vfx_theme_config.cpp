#include "presentation/model/configs/vfx_theme_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

const VfxThemedReference* VfxThemeConfig::GetReferencedPrefab(common::DataTag referenceTag) const {
    for (const VfxThemeConfig* theme = this; theme; theme = theme->_parentConfig)
        for (const VfxThemedReference& reference : theme->_references)
            if (reference.ReferenceTag == referenceTag) return &reference;
    return nullptr;
}

void VfxThemedReference::reflect(plat::TypeBuilder<VfxThemedReference>& t) {
    t.field("ReferenceTag", &VfxThemedReference::ReferenceTag)
        .field("Prefab", &VfxThemedReference::Prefab)
        .field("AttachTag", &VfxThemedReference::AttachTag)
        .field("Offset", &VfxThemedReference::Offset)
        .field("Rotation", &VfxThemedReference::Rotation)
        .field("UseEnable", &VfxThemedReference::UseEnable);
}

void VfxThemeConfig::reflect(plat::TypeBuilder<VfxThemeConfig>& t) {
    t.field("_themeTag", &VfxThemeConfig::_themeTag)
        .field("_parentConfig", &VfxThemeConfig::_parentConfig)
        .field("_references", &VfxThemeConfig::_references);
}

}  // namespace zarn::tubeway2
