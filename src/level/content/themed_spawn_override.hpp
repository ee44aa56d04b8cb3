#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Replaces a themed spawn's tag while it applies. The base never applies.
class ThemedSpawnOverride : public plat::Component {
public:
    virtual common::DataTag GetOverrideDataTag() const { return {}; }
    virtual bool IsUseOverride() const { return false; }
};

// Applies at the unique repetition of the nearest repeater above it, so that one repetition
// places another template.
class UniqueRepeaterThemedSpawnOverride : public ThemedSpawnOverride {
public:
    common::DataTag _overrideDataTag;

    common::DataTag GetOverrideDataTag() const override { return _overrideDataTag; }
    bool IsUseOverride() const override;

    static void reflect(plat::TypeBuilder<UniqueRepeaterThemedSpawnOverride>& t);
};

}  // namespace zarn::tubeway2
