/*
 * Resolves what a theme shows and plays by falling back from a theme to its parent. Single values
 * look one level up or along the whole chain, depending on the getter, while themed templates are
 * looked up by tag in a lookup built from the reference list on first use. Taking a template
 * counts a use on the theme that supplied it, and releasing it searches for that supplier again to
 * lower the same count. The chain walks end at a theme without a parent, so parent links must not
 * form a cycle.
 */
#include "presentation/model/configs/theme_config.hpp"

#include <algorithm>
#include <unordered_set>

#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/template_root_codec.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/light.hpp"
#include "presentation/model/configs/global_shader_config.hpp"

namespace zarn::tubeway2 {

namespace {

// A template without a root counts as unset, just like a null pointer.
bool IsSet(const plat::Template* prefab) { return prefab && prefab->root(); }

// A value the root of a chain must set, read from a theme that neither sets it nor has a parent.
[[noreturn]] void ThrowUnset(const ThemeConfig& theme, const char* what) {
    throw plat::InvalidOperationException("The theme " + theme.name() + " sets no " + what +
                                          " and has no parent theme to take one from");
}

// The theme's own value when it has one, else its parent's own.
template <class T, class Own>
T OneLevel(const ThemeConfig& theme, Own own, const char* what) {
    if (T value = own(theme); value) return value;
    if (!theme._parentTheme) ThrowUnset(theme, what);
    return own(*theme._parentTheme);
}

}  // namespace

// The reader maps a template without a root to null, so such a template falls back to the parent
// instead of being returned.
plat::Template* ThemeConfig::LightPrefab() const {
    return OneLevel<plat::Template*>(
        *this, [](const ThemeConfig& t) { return IsSet(t._lightPrefab) ? t._lightPrefab : nullptr; }, "light template");
}

tubeway2::EnvironmentDistrict* ThemeConfig::EnvironmentDistrict() const {
    return OneLevel<tubeway2::EnvironmentDistrict*>(
        *this, [](const ThemeConfig& t) { return t._environmentDistrict.Get(); }, "environment district");
}

BaseLevelData* ThemeConfig::Skyline() const {
    return OneLevel<BaseLevelData*>(
        *this, [](const ThemeConfig& t) { return t._skyline.Get(); }, "skyline");
}

AudioEventReference ThemeConfig::InRunMusicReference() const {
    if (!_inRunMusicReference.IsNull()) return _inRunMusicReference;
    if (!_parentTheme) ThrowUnset(*this, "in-run music");
    // The parent's field is read as it stands, so the result can still be a null reference.
    return _parentTheme->_inRunMusicReference;
}

AudioEventReference ThemeConfig::BgMusicReference() const {
    if (!_bgMusicReference.IsNull()) return _bgMusicReference;
    if (!_parentTheme) ThrowUnset(*this, "background music");
    // This recursion makes the parent apply the same rule. When the whole chain lacks the music,
    // the exception therefore names the root theme, not the one first asked.
    return _parentTheme->BgMusicReference();
}

void ThemeConfig::ConstructDB() {
    // A finished build holds one entry per reference, because repeated tags throw, so equal sizes
    // mean the lookup is already filled. An empty list needs no build.
    if (_db.size() == _references.size()) return;
    // Filled locally and moved in only at the end, so a throw over a repeated tag leaves the
    // previous lookup untouched and the next call tries again.
    std::unordered_map<common::DataTag, plat::Template*> db;
    for (const ThemedReference& reference : _references) {
        if (!db.emplace(reference.ReferenceTag, reference.Prefab).second)
            throw plat::InvalidOperationException("The theme " + name() + " lists the tag " +
                                                  reference.ReferenceTag.ToString() + " twice");
    }
    _db = std::move(db);
}

// A tag listed with a null template, or with one that has no root, gives null just like an
// unlisted tag, so the search moves on to the parent.
plat::SceneObject* ThemeConfig::OwnPrefab(common::DataTag referenceTag) {
    ConstructDB();
    const auto found = _db.find(referenceTag);
    return found != _db.end() && found->second ? found->second->root() : nullptr;
}

// Starts at this theme, so the nearest theme with a usable template wins over its ancestors. Each
// theme visited may build its lookup here, and may throw while doing so.
ThemeConfig* ThemeConfig::SupplierOf(common::DataTag referenceTag) {
    for (ThemeConfig* theme = this; theme; theme = theme->_parentTheme)
        if (theme->OwnPrefab(referenceTag)) return theme;
    return nullptr;
}

plat::SceneObject* ThemeConfig::FindReferencedPrefab(common::DataTag referenceTag) {
    ThemeConfig* supplier = SupplierOf(referenceTag);
    return supplier ? supplier->OwnPrefab(referenceTag) : nullptr;
}

plat::SceneObject* ThemeConfig::GetReferencedPrefab(common::DataTag referenceTag) {
    ThemeConfig* supplier = SupplierOf(referenceTag);
    if (!supplier) return nullptr;
    // The count goes to the supplier, not to the theme asked. If only the parent has tag 7, a
    // request through the child raises the parent's count from 0 to 1, and the child's count for 7
    // stays 0.
    supplier->IncrementReferenceCount(referenceTag);
    return supplier->OwnPrefab(referenceTag);
}

// Only the supplier counted the use, so only it releases it; releasing on the ancestors too
// would take uses that copies of their own templates still hold.
void ThemeConfig::DespawnReferencedPrefab(common::DataTag referenceTag) {
    ThemeConfig* supplier = SupplierOf(referenceTag);
    if (!supplier) return;
    // An entry that drops to 0 stays in the list, so the tag keeps its place in the order if it is
    // used again.
    if (std::int32_t* count = supplier->FindCount(referenceTag); count && *count > 0) *count -= 1;
}

void ThemeConfig::IncrementReferenceCount(common::DataTag referenceTag) {
    if (std::int32_t* count = FindCount(referenceTag)) *count += 1;
    else _activeReferences.emplace_back(referenceTag, 1);
}

// Reads this theme's own counts only; uses counted on an ancestor do not show up here.
std::int32_t ThemeConfig::GetReferenceCount(common::DataTag referenceTag) const {
    for (const auto& [tag, count] : _activeReferences)
        if (tag == referenceTag) return count;
    return 0;
}

// The pointer leads into the vector of counts, so use it before another tag is added, which may
// move the entries.
std::int32_t* ThemeConfig::FindCount(common::DataTag referenceTag) {
    const auto found = std::find_if(_activeReferences.begin(), _activeReferences.end(),
                                    [&](const auto& entry) { return entry.first == referenceTag; });
    return found == _activeReferences.end() ? nullptr : &found->second;
}

std::vector<ThemedReference> ThemeConfig::GetReferencedPrefabs() const { return _references; }

std::vector<ThemedReference> ThemeConfig::GetReferencedPrefabsInUse() {
    ConstructDB();
    std::vector<ThemedReference> inUse;
    for (const auto& [tag, count] : _activeReferences) {
        // Fully released tags remain in the list with a count of 0 and are skipped here.
        if (count <= 0) continue;
        const auto found = _db.find(tag);
        // A tag can be counted without being listed, since IncrementReferenceCount does not check
        // the references; it is then reported with a null template.
        inUse.push_back(ThemedReference{tag, found == _db.end() ? nullptr : found->second});
    }
    return inUse;
}

// With a child and a root that both lack tag 5, the child asks the root, which answers with its
// own tag 0 set. A tag 0 set on the child is not used for that request, only when tag 0 itself is
// asked for.
GlobalShaderConfig* ThemeConfig::GetGlobalShaderConfig(common::DataTag tag) const {
    auto own = [this](common::DataTag wanted) -> GlobalShaderConfig* {
        for (const GlobalShaderConfigReference& set : _globalShaderConfigs)
            if (set.Tag == wanted) return set.Config;
        return nullptr;
    };
    if (GlobalShaderConfig* config = own(tag)) return config;
    if (_parentTheme) return _parentTheme->GetGlobalShaderConfig(tag);
    return own(common::DataTag(0));
}

std::vector<std::string> ThemeConfig::GetBanks() const {
    std::vector<std::string> banks;
    for (const ThemeConfig* theme = this; theme; theme = theme->_parentTheme)
        banks.insert(banks.end(), theme->_audioBanks.begin(), theme->_audioBanks.end());
    return banks;
}

// The checks run in order and the first failure is the one reported. The exception for a missing
// light template is turned into its message, so that case reaches the caller as text too.
std::string ThemeConfig::ActivationProblem() const {
    const plat::Template* lightPrefab = nullptr;
    try {
        lightPrefab = LightPrefab();
    } catch (const plat::InvalidOperationException& e) {
        return e.message();
    }
    // LightPrefab can return null without throwing when the parent has no light template either.
    // This check also guards the root used further down.
    if (!IsSet(lightPrefab)) return "The theme " + name() + " and its parent set no light template";
    if (!GetGlobalShaderConfig(common::DataTag(0)))
        return "The theme " + name() + " has no base shader values (tag 0) in its chain";
    if (!lightPrefab->root()->get_component_in_children<plat::Light>(true))
        return "The light template " + lightPrefab->name() + " of the theme " + name() + " holds no light";
    return {};
}

// Reads the raw fields instead of the getters, so one pass can gather several problems without
// throwing. Objects of other types are ignored.
void ThemeConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                               std::vector<std::string>&) {
    const auto* theme = dynamic_cast<const ThemeConfig*>(&instance);
    if (!theme) return;
    std::unordered_set<common::DataTag> seen;
    for (const ThemedReference& reference : theme->_references) {
        const std::string tag = reference.ReferenceTag.ToString();
        // Each repeat after the first is reported, so a tag listed three times gives two problems.
        if (!seen.insert(reference.ReferenceTag).second)
            problems.push_back("the theme " + theme->name() + " lists the tag " + tag + " twice");
        if (!reference.Prefab || !reference.Prefab->root())
            problems.push_back("the theme " + theme->name() + " names no template for the tag " + tag);
    }
    // A theme with a parent may leave the values below unset, so they are required only at the
    // root of a chain.
    if (theme->_parentTheme) return;
    auto require = [&](bool set, const char* what) {
        if (!set) problems.push_back("the theme " + theme->name() + " has no parent theme and no " + what);
    };
    require(IsSet(theme->_lightPrefab), "light template");
    require(static_cast<bool>(theme->_environmentDistrict), "environment district");
    require(static_cast<bool>(theme->_skyline), "skyline");
    require(!theme->_bgMusicReference.IsNull(), "background music");
    require(!theme->_inRunMusicReference.IsNull(), "in-run music");
}

void ThemedReference::reflect(plat::TypeBuilder<ThemedReference>& t) {
    t.field("ReferenceTag", &ThemedReference::ReferenceTag).field("Prefab", &ThemedReference::Prefab);
}

void GlobalShaderConfigReference::reflect(plat::TypeBuilder<GlobalShaderConfigReference>& t) {
    t.field("Tag", &GlobalShaderConfigReference::Tag).field("Config", &GlobalShaderConfigReference::Config);
}

void ThemeConfig::reflect(plat::TypeBuilder<ThemeConfig>& t) {
    // The tag lookup and the use counts are not registered, as they are state built up at run
    // time.
    t.field("_parentTheme", &ThemeConfig::_parentTheme)
        .field("_references", &ThemeConfig::_references)
        .field("_globalShaderConfigs", &ThemeConfig::_globalShaderConfigs)
        .field("_lightPrefab", &ThemeConfig::_lightPrefab)
        .field("_environmentDistrict", &ThemeConfig::_environmentDistrict)
        .field("_skyline", &ThemeConfig::_skyline)
        .field("_bgMusicReference", &ThemeConfig::_bgMusicReference)
        .field("_inRunMusicReference", &ThemeConfig::_inRunMusicReference)
        .field("_audioBanks", &ThemeConfig::_audioBanks);
}

}  // namespace zarn::tubeway2
