#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/utils/axis.hpp"
#include "level/model/affectors/relative_graphics_collider_position_transform_type.hpp"
#include "level/model/content/base_level_data.hpp"
#include "platform/ecs/entity.hpp"

namespace plat {
class Collider;
}

namespace zarn::tubeway2 {

class RelativeGraphicsColliderPositionChildData;

// Makes its pieces travel towards the player: while spawned, each piece's graphics stand ahead
// of their authored place by (reference z - player z) x _speed along _axis, and its collider is
// shortened to 1 / (_speed + 1) of its length, laid out so the pieces still meet the player
// where their graphics will be.
class RelativeGraphicsColliderPositionAffector final : public BaseLevelData {
public:
    struct RelativeGraphicsChildData {
        plat::Handle<plat::Transform> GraphicTransform;
        plat::Handle<plat::Collider> Collider;
        plat::Vec3 InitialLocalPosition{0.0f};
        plat::Vec3 InitialGraphicLocalPosition{0.0f};
        plat::Vec3 InitialColliderScale{0.0f};
        plat::Vec3 InitialColliderPosition{0.0f};
        plat::Vec3 AdjustedScale{0.0f};
        plat::Vec3 AdjustedPosition{0.0f};
    };

    RelativeGraphicsColliderPositionTransformType _transformType =
        RelativeGraphicsColliderPositionTransformType::Player;
    Axis _axis = Axis::Z;
    float _speed = 1.0f;
    plat::Handle<plat::SceneObject> _prefabRoot;
    std::vector<RelativeGraphicsChildData> _graphicsChildren;
    using PieceEntities = std::vector<
        std::pair<plat::Handle<RelativeGraphicsColliderPositionChildData>, plat::ecs::PackedEntityWithWorld>>;
    // Each piece's entity, in spawn order, so that entities always go in the same order.
    PieceEntities _packedEntities;

    // InvalidOperationException naming the node for a missing prefab root, or a piece without
    // its graphics or collider.
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    // Deleting the entities puts every piece back as authored.
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<RelativeGraphicsColliderPositionAffector>& t);
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

private:
    PieceEntities::iterator FindEntity(const RelativeGraphicsColliderPositionChildData* child);
    void OnChildDestroyed(RelativeGraphicsColliderPositionChildData* child);
    void OnChildCancelled(RelativeGraphicsColliderPositionChildData* child);
    void Subscribe(RelativeGraphicsColliderPositionChildData& child);
    void AdjustColliders();

    // Pieces listened to, so that a pooled chunk spawned again does not pile up listeners.
    std::vector<plat::Handle<RelativeGraphicsColliderPositionChildData>> _subscribed;
};

}  // namespace zarn::tubeway2
