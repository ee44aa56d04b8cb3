/*
 * Resolves tags to templates by walking a theme and its parents, nearest first, and fills the pool
 * ahead of use. Lookup, prepooling and the content check share Chain, which collects the ancestors
 * in a list and throws on a loop. Prepool does its work once per theme object and covers that
 * theme's own entries; parents contribute counts alone.
 */
#include "level/legacy/themes/theme_config_old.hpp"

#include <algorithm>

#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

std::vector<const ThemeConfig_Old*> ThemeConfig_Old::Chain() const {
    std::vector<const ThemeConfig_Old*> chain;
    for (const ThemeConfig_Old* theme = this; theme; theme = theme->_parentTheme) {
        // The search covers every theme met so far, so a loop that does not include the starting
        // theme is caught too, such as a parent that is its own grandparent.
        if (std::find(chain.begin(), chain.end(), theme) != chain.end())
            throw LevelDesignException("the parent chain of the theme " + name() + " leads back to the theme " +
                                       theme->name());
        chain.push_back(theme);
    }
    return chain;
}

const ThemedReference* ThemeConfig_Old::Find(const gamecore::DataTag_Old& tag) const {
    for (const ThemedReference& reference : _references)
        if (reference.ReferenceTag == tag) return &reference;
    return nullptr;
}

const plat::SceneObject* ThemeConfig_Old::GetReferencedPrefab(const gamecore::DataTag_Old& tag) const {
    // The nearest theme that has the tag decides: an entry without a template yields null there,
    // and the parents are not asked.
    for (const ThemeConfig_Old* theme : Chain())
        if (const ThemedReference* reference = theme->Find(tag))
            return reference->Prefab ? reference->Prefab->root() : nullptr;
    return nullptr;
}

void ThemeConfig_Old::Prepool(gamecore::DataContainer& data) {
    if (_hasPrepooled) return;
    _hasPrepooled = true;
    const std::vector<const ThemeConfig_Old*> chain = Chain();
    for (const ThemedReference& reference : _references) {
        // An own count of 0 with 5 in the parent and 8 in the grandparent gives 8, since later
        // ancestors overwrite earlier ones; with no positive count it stays 0 and nothing is
        // pooled.
        std::int32_t count = reference.PreloadCount;
        if (count == 0) {
            // The farthest ancestor with a count wins.
            for (auto ancestor = chain.begin() + 1; ancestor != chain.end(); ++ancestor)
                if (const ThemedReference* inherited = (*ancestor)->Find(reference.ReferenceTag);
                    inherited && inherited->PreloadCount > 0)
                    count = inherited->PreloadCount;
        }
        const plat::SceneObject* prefab = reference.Prefab ? reference.Prefab->root() : nullptr;
        if (!prefab)
            throw LevelDesignException("the theme " + name() + " maps the tag " + reference.ReferenceTag.ToString() +
                                       " to no template");
        // All copies are held before one is returned; returning each at once would let the pool
        // hand the same copy out again.
        for (std::int32_t i = 0; i < count; ++i) _tempInstances.push_back(&gamecore::PoolManager::Spawn(*prefab, data));
        for (plat::SceneObject* instance : _tempInstances) gamecore::PoolManager::Despawn(*instance);
        // The list is shared by all themes, so it is emptied before the next entry.
        _tempInstances.clear();
    }
}

void ThemeConfig_Old::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                   std::vector<std::string>& /*warnings*/) {
    const auto* theme = dynamic_cast<const ThemeConfig_Old*>(&instance);
    if (!theme) return;
    try {
        (void)theme->Chain();
    } catch (const LevelDesignException& loop) {
        problems.push_back(loop.message());
    }
}

void ThemedReference::reflect(plat::TypeBuilder<ThemedReference>& t) {
    t.field("ReferenceTag", &ThemedReference::ReferenceTag)
        .field("Prefab", &ThemedReference::Prefab)
        .field("PreloadCount", &ThemedReference::PreloadCount);
}

void ThemeConfig_Old::reflect(plat::TypeBuilder<ThemeConfig_Old>& t) {
    t.field("_references", &ThemeConfig_Old::_references).field("_parentTheme", &ThemeConfig_Old::_parentTheme);
}

}  // namespace zarn::runner
