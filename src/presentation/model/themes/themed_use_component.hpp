#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/object.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

// A use of a theme's template that an entity holds: given back to the theme that lent it when
// the component goes (with its entity, which returns the copy to its pool). A theme unloaded by
// then is skipped.
struct ThemedUseComponent {
    plat::Handle<ThemeConfig> Theme;
    common::DataTag Tag;

    void AutoReset() {
        if (ThemeConfig* theme = Theme.try_get()) theme->DespawnReferencedPrefab(Tag);
        Theme.reset();
    }
};

}  // namespace zarn::tubeway2
