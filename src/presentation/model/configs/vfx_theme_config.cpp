/*
 * Finds the effect entry for a tag by walking from an effect theme up through its parents, and
 * checks that authored entries can be used. The walk ends at a theme without a parent, so parent
 * links must not form a cycle.
 */
#include "presentation/model/configs/vfx_theme_config.hpp"

#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/fx/vfx_handler.hpp"

namespace zarn::tubeway2 {

// An entry matches by tag alone, so one with a null template still hides the parent's entry for
// that tag. The pointer leads into the list of the theme that had the match and must not outlive a
// change to it.
const VfxThemedReference* VfxThemeConfig::GetReferencedPrefab(common::DataTag referenceTag) const {
    for (const VfxThemeConfig* theme = this; theme; theme = theme->_parentConfig)
        for (const VfxThemedReference& reference : theme->_references)
            if (reference.ReferenceTag == referenceTag) return &reference;
    return nullptr;
}

void VfxThemeConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                  std::vector<std::string>&) {
    const auto* theme = dynamic_cast<const VfxThemeConfig*>(&instance);
    if (!theme) return;
    for (const VfxThemedReference& reference : theme->_references) {
        const std::string tag = reference.ReferenceTag.ToString();
        const plat::SceneObject* root = reference.Prefab ? reference.Prefab->root() : nullptr;
        // Each entry gives at most one problem: the handler is looked for only once a root is
        // known to exist. Only the root itself is asked for it.
        if (!root) problems.push_back("the effect theme " + theme->name() + " names no template for the tag " + tag);
        else if (!root->get_component<VfxHandler>())
            problems.push_back("the effect template " + reference.Prefab->name() + " of the tag " + tag +
                               " in the effect theme " + theme->name() + " has no VfxHandler at its root");
    }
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
