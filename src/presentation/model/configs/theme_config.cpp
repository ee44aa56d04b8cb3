#include "presentation/model/configs/theme_config.hpp"

#include <algorithm>
#include <unordered_set>

#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/template_root_codec.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

tubeway2::EnvironmentDistrict* ThemeConfig::EnvironmentDistrict() const {
    if (tubeway2::EnvironmentDistrict* own = _environmentDistrict.Get()) return own;
    return _parentTheme ? _parentTheme->_environmentDistrict.Get() : nullptr;
}

BaseLevelData* ThemeConfig::Skyline() const {
    if (BaseLevelData* own = _skyline.Get()) return own;
    return _parentTheme ? _parentTheme->_skyline.Get() : nullptr;
}

void ThemeConfig::ConstructDB() {
    if (_db.size() == _references.size()) return;
    std::unordered_map<common::DataTag, plat::Template*> db;
    for (const ThemedReference& reference : _references) {
        if (!db.emplace(reference.ReferenceTag, reference.Prefab).second)
            throw plat::InvalidOperationException("The theme " + name() + " lists the tag " +
                                                  reference.ReferenceTag.ToString() + " twice");
    }
    _db = std::move(db);
}

plat::SceneObject* ThemeConfig::GetReferencedPrefab(common::DataTag referenceTag) {
    ConstructDB();
    if (const auto found = _db.find(referenceTag); found != _db.end() && found->second && found->second->root()) {
        IncrementReferenceCount(referenceTag);
        return found->second->root();
    }
    return _parentTheme ? _parentTheme->GetReferencedPrefab(referenceTag) : nullptr;
}

void ThemeConfig::DespawnReferencedPrefab(common::DataTag referenceTag) {
    for (ThemeConfig* theme = this; theme; theme = theme->_parentTheme)
        if (std::int32_t* count = theme->FindCount(referenceTag)) *count -= 1;
}

void ThemeConfig::IncrementReferenceCount(common::DataTag referenceTag) {
    if (std::int32_t* count = FindCount(referenceTag)) *count += 1;
    else _activeReferences.emplace_back(referenceTag, 1);
}

std::int32_t ThemeConfig::GetReferenceCount(common::DataTag referenceTag) const {
    for (const auto& [tag, count] : _activeReferences)
        if (tag == referenceTag) return count;
    return 0;
}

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
        if (count <= 0) continue;
        const auto found = _db.find(tag);
        inUse.push_back(ThemedReference{tag, found == _db.end() ? nullptr : found->second});
    }
    return inUse;
}

void ThemeConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                               std::vector<std::string>&) {
    const auto* theme = dynamic_cast<const ThemeConfig*>(&instance);
    if (!theme) return;
    std::unordered_set<common::DataTag> seen;
    for (const ThemedReference& reference : theme->_references) {
        const std::string tag = reference.ReferenceTag.ToString();
        if (!seen.insert(reference.ReferenceTag).second)
            problems.push_back("the theme " + theme->name() + " lists the tag " + tag + " twice");
        if (!reference.Prefab || !reference.Prefab->root())
            problems.push_back("the theme " + theme->name() + " names no template for the tag " + tag);
    }
}

void ThemedReference::reflect(plat::TypeBuilder<ThemedReference>& t) {
    t.field("ReferenceTag", &ThemedReference::ReferenceTag).field("Prefab", &ThemedReference::Prefab);
}

void ThemeConfig::reflect(plat::TypeBuilder<ThemeConfig>& t) {
    t.field("_parentTheme", &ThemeConfig::_parentTheme)
        .field("_references", &ThemeConfig::_references)
        .field("_environmentDistrict", &ThemeConfig::_environmentDistrict)
        .field("_skyline", &ThemeConfig::_skyline);
}

}  // namespace zarn::tubeway2
