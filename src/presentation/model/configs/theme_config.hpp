#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "level/model/template_root.hpp"
#include "platform/engine/asset.hpp"
#include "presentation/model/audio/audio_event_reference.hpp"
#include "presentation/model/themes/global_shader_config_reference.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class BaseLevelData;
class EnvironmentDistrict;
class GlobalShaderConfig;

// The template that stands for a tag in one theme.
struct ThemedReference {
    common::DataTag ReferenceTag;
    plat::Template* Prefab = nullptr;

    static void reflect(plat::TypeBuilder<ThemedReference>& t);
};

// The look and sound of a stretch of track: its skyline, its roadside district, the themed
// variants of level objects, its shader value sets, its light, its music and audio banks.
// Themes form a chain in which a child sets what differs from its parent.
//
// The use counts live in the loaded asset and last as long as it stays loaded, so the theme's
// owner can tell which templates the track still shows.
class ThemeConfig : public plat::Asset {
public:
    ThemeConfig* _parentTheme = nullptr;
    std::vector<ThemedReference> _references;
    std::vector<GlobalShaderConfigReference> _globalShaderConfigs;
    plat::Template* _lightPrefab = nullptr;
    TemplateRoot<tubeway2::EnvironmentDistrict> _environmentDistrict;
    TemplateRoot<BaseLevelData> _skyline;
    AudioEventReference _bgMusicReference;
    AudioEventReference _inRunMusicReference;
    std::vector<std::string> _audioBanks;

    // The theme's own value, else its parent's own (one level only: the parent's parent is never
    // asked, and a parent without one gives none or the empty reference). A theme without a
    // parent and without the value throws InvalidOperationException.
    plat::Template* LightPrefab() const;
    tubeway2::EnvironmentDistrict* EnvironmentDistrict() const;
    // The skyline template's root node.
    BaseLevelData* Skyline() const;
    AudioEventReference InRunMusicReference() const;
    // The theme's own, else its parent's BgMusicReference, so the whole chain is searched;
    // InvalidOperationException when no theme of the chain sets one.
    AudioEventReference BgMusicReference() const;

    // The root of the tag's template in this theme, else in its ancestors; the use is counted on
    // the theme that supplies it, and only there. None when no theme of the chain has it.
    // InvalidOperationException when a theme lists a tag twice.
    plat::SceneObject* GetReferencedPrefab(common::DataTag referenceTag);
    // The same lookup without counting a use.
    plat::SceneObject* FindReferencedPrefab(common::DataTag referenceTag);
    // The theme of the chain that supplies the tag's template (the one GetReferencedPrefab counts
    // the use on); none when no theme of the chain has it.
    ThemeConfig* SupplierOf(common::DataTag referenceTag);
    // Releases one use of the tag on the theme of the chain that supplies it; a count never goes
    // below 0.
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

    // The first own set of the tag, else the parent's answer; the root of the chain answers a tag
    // it lacks with its base set (tag 0). None when the root has no base set either.
    GlobalShaderConfig* GetGlobalShaderConfig(common::DataTag tag) const;
    // The theme's own bank names, then its parent's, and so on up the chain; repeats are kept.
    std::vector<std::string> GetBanks() const;
    // Why the theme cannot become the active one, as the theme system says it: no light template
    // (as LightPrefab finds it), no base shader values in its chain, or a light template that
    // holds no light.
    // Empty when it can.
    std::string ActivationProblem() const;

    static void reflect(plat::TypeBuilder<ThemeConfig>& t);
    // The content check's rules: every reference names a template and no tag twice; a theme
    // without a parent has a light template, a district, a skyline and both music references.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

private:
    std::int32_t* FindCount(common::DataTag referenceTag);
    // The root of the tag's template in this theme's own lookup, or none.
    plat::SceneObject* OwnPrefab(common::DataTag referenceTag);

    std::unordered_map<common::DataTag, plat::Template*> _db;
    // In first-count order.
    std::vector<std::pair<common::DataTag, std::int32_t>> _activeReferences;
};

}  // namespace zarn::tubeway2
