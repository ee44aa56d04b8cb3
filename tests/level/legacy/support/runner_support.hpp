#pragma once

#include <glm/geometric.hpp>

#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/runner/runner_effects.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner::testing {

// A magnet that reaches every candidate within _radius of it. The library leaves shapes to
// its users.
class SphereMagnetShape final : public MagnetShape {
public:
    float _radius = 1.0f;

    bool Evaluate(const plat::Vec3& pos1, const plat::Vec3& pos2) const override {
        return glm::distance(pos1, pos2) <= _radius;
    }
    static void reflect(plat::TypeBuilder<SphereMagnetShape>& t) { t.field("_radius", &SphereMagnetShape::_radius); }
};

class AddSphereMagnetizerEffect final : public AddMagnetizerEffect<SphereMagnetShape> {
public:
    static void reflect(plat::TypeBuilder<AddSphereMagnetizerEffect>& t) {
        AddMagnetizerEffect<SphereMagnetShape>::reflect(t);
    }
};

// Places the theme's template for _pickupTag from the pool under the object in the entry under
// _parentTag (the scene root for none) at the vector under _offsetTag: the spawn context a
// pickup spawn scheduler writes. Content authors combine effects like this one.
class PlacePickupEffect final : public gamecore::Effect {
public:
    gamecore::DataTag_Old _pickupTag, _parentTag, _offsetTag;

    void Apply(gamecore::DataContainer& data, float /*deltaTime*/) const override {
        const ThemeConfig_Old* theme = data.Get<ThemeConfigData>().Value;
        const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(_pickupTag) : nullptr;
        if (!prefab) return;
        plat::SceneObject* parent = data.Get<gamecore::SceneObjectData>(_parentTag.Id()).Value.try_get();
        plat::SceneObject& instance =
            gamecore::PoolManager::Spawn(*prefab, data, parent ? &parent->transform() : nullptr);
        instance.transform().set_local_position(data.Get<gamecore::Vector3Data>(_offsetTag.Id()).Value);
    }
    static void reflect(plat::TypeBuilder<PlacePickupEffect>& t) {
        t.field("_pickupTag", &PlacePickupEffect::_pickupTag)
            .field("_parentTag", &PlacePickupEffect::_parentTag)
            .field("_offsetTag", &PlacePickupEffect::_offsetTag);
    }
};

}  // namespace zarn::runner::testing
