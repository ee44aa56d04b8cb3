#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/model/template_root.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class BaseLevelData;
class EnvironmentDistrict;

// The template that stands for a tag in one theme.
struct ThemedReference {
    common::DataTag ReferenceTag;
    plat::Template* Prefab = nullptr;

    static void reflect(plat::TypeBuilder<ThemedReference>& t);
};

// The look of a stretch of track: its skyline, its roadside district and the themed variants
// of level objects. Themes form a chain in which a child sets what differs from its parent.
//
// The use counts live in the loaded asset and last as long as it stays loaded, so the theme's
// owner can tell which templates the track still shows.
class ThemeConfig : public plat::Asset {
public:
    ThemeConfig* _parentTheme = nullptr;
    std::vector<ThemedReference> _references;
    TemplateRoot<tubeway2::EnvironmentDistrict> _environmentDistrict;
    TemplateRoot<BaseLevelData> _skyline;

    // The theme's own district, else its parent's own (one level only); none when neither has
    // one, and then no scenery is laid.
    tubeway2::EnvironmentDistrict* EnvironmentDistrict() const;
    // The skyline template's root node, the same way.
    BaseLevelData* Skyline() const;

    // The root of the tag's template in this theme, else in its ancestors; the use is counted on
    // the theme that supplies it, and only there. None when no theme of the chain has it.
    // InvalidOperationException when a theme lists a tag twice.
    plat::SceneObject* GetReferencedPrefab(common::DataTag referenceTag);
    // Releases one use of the tag on this theme and on each ancestor that counts it.
    void DespawnReferencedPrefab(common::DataTag referenceTag);
    // A tag without a count gets 1.
    void IncrementReferenceCount(common::DataTag referenceTag);
    std::int32_t GetReferenceCount(common::DataTag referenceTag) const;
    // Rebuilds the tag lookup when its size differs from the reference list's.
    void ConstructDB();
    // The theme's own references, in order.
    std::vector<ThemedReference> GetReferencedPrefabs() const;
    // The own templates counted in use on this theme, in the order their tags were first counted.
    std::vector<ThemedReference> GetReferencedPrefabsInUse();

    static void reflect(plat::TypeBuilder<ThemeConfig>& t);
    // The content check's rule: every reference names a template, and no tag twice.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

private:
    std::int32_t* FindCount(common::DataTag referenceTag);

    std::unordered_map<common::DataTag, plat::Template*> _db;
    // In first-count order.
    std::vector<std::pair<common::DataTag, std::int32_t>> _activeReferences;
};

}  // namespace zarn::tubeway2
