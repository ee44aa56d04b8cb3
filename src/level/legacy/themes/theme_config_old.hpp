#pragma once

#include <string>
#include <vector>

#include "level/legacy/data/base_data.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"
#include "level/legacy/themes/themed_reference.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::gamecore {
class DataContainer;
}

namespace zarn::runner {

// A legacy theme: reference tags mapped to templates, inheriting every tag it lacks from its
// parent theme. Themes are shared assets: one prepools once for the life of the program.
class ThemeConfig_Old : public gamecore::MappedDataConfig {
public:
    std::vector<ThemedReference> _references;
    ThemeConfig_Old* _parentTheme = nullptr;

    // This theme's template for the tag, else its ancestors'; none when no theme of the chain
    // maps it. LevelDesignException when the chain leads back to a theme already met.
    const plat::SceneObject* GetReferencedPrefab(const gamecore::DataTag_Old& tag) const;
    // Takes and returns the preload count of each of this theme's own entries once.
    // LevelDesignException for an entry mapped to no template, naming the theme and the tag.
    void Prepool(gamecore::DataContainer& data);
    bool HasPrepooled() const { return _hasPrepooled; }

    static void reflect(plat::TypeBuilder<ThemeConfig_Old>& t);
    // The content check's rule: a chain that loops would never end a lookup.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

private:
    // The parent chain from this theme; LevelDesignException at a theme met twice.
    std::vector<const ThemeConfig_Old*> Chain() const;
    const ThemedReference* Find(const gamecore::DataTag_Old& tag) const;

    bool _hasPrepooled = false;
    static inline std::vector<plat::SceneObject*> _tempInstances;
};

// The theme in force for a data container.
class ThemeConfigData : public gamecore::BaseDataOf<ThemeConfig_Old*> {
public:
    void Prepool(gamecore::DataContainer& data) {
        if (Value) Value->Prepool(data);
    }
};

}  // namespace zarn::runner
