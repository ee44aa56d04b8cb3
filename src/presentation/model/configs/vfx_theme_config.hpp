#pragma once

#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// One effect of an effect theme: the template that plays for the tag, where it attaches and how
// it is placed there.
struct VfxThemedReference {
    common::DataTag ReferenceTag;
    plat::Template* Prefab = nullptr;
    common::DataTag AttachTag;
    plat::Vec3 Offset{0.0f};
    plat::Vec3 Rotation{0.0f};  // Euler angles, degrees
    bool UseEnable = false;

    static void reflect(plat::TypeBuilder<VfxThemedReference>& t);
};

// An effect theme: which effect template plays for each effect tag. Effect themes form a chain
// of their own, in which a child lists what differs from its parent.
class VfxThemeConfig : public plat::Asset {
public:
    using AssetReference = plat::AssetReference<VfxThemeConfig>;

    common::DataTag _themeTag;
    VfxThemeConfig* _parentConfig = nullptr;
    std::vector<VfxThemedReference> _references;

    common::DataTag ThemeTag() const { return _themeTag; }
    // The first own entry of the tag, else the parent's, and so on up the chain; none when no
    // theme of the chain has one. Counts nothing.
    const VfxThemedReference* GetReferencedPrefab(common::DataTag referenceTag) const;

    static void reflect(plat::TypeBuilder<VfxThemeConfig>& t);
    // The content check's rule: every entry names a template with a VfxHandler at its root.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

}  // namespace zarn::tubeway2
