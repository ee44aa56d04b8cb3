/*
 * Turns each piece found under _prefabRoot into an entity with this affector's movement settings,
 * and rescales the pieces' colliders to suit the speed. Spawn validates the pieces, records their
 * starting transforms, creates the entities and then runs AdjustColliders over the records in
 * order. Events from a piece delete its entity or mark it cancelled, found through
 * _packedEntities. Despawn deletes what is left, while the listeners stay in place for the next
 * spawn.
 */
#include "level/model/affectors/relative_graphics_collider_position_affector.hpp"

#include <algorithm>

#include "level/model/affectors/affector_entities.hpp"
#include "level/model/affectors/relative_graphics_collider_position_child_data.hpp"
#include "level/model/affectors/relative_graphics_collider_position_component.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_data.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::tubeway2 {

void RelativeGraphicsColliderPositionAffector::Spawn(const plat::Vec3&, const LevelGenerationData& levelGenerationData,
                                                     LevelGenerationComponent&) {
    Show();
    _graphicsChildren.clear();
    const plat::SceneObject* root = _prefabRoot.try_get();
    if (!root)
        throw plat::InvalidOperationException("The relative graphics affector " + owner().name() +
                                              " has no _prefabRoot");
    const std::vector<RelativeGraphicsColliderPositionChildData*> children =
        root->get_components_in_children<RelativeGraphicsColliderPositionChildData>(false);
    // All pieces are checked before the first entity is made, so a bad piece leaves no partial set
    // behind.
    for (const RelativeGraphicsColliderPositionChildData* child : children) {
        if (!child->Transform() || !child->Collider())
            throw plat::InvalidOperationException("The relative graphics piece " + child->owner().name() + " under " +
                                                  owner().name() + " lacks its _transform or _collider");
    }

    // Every piece takes the first one's reference, so they all move as one body.
    float referenceZ = 0.0f;
    plat::Vec3 referenceLocal(0.0f);
    if (!children.empty()) {
        // A world z and a local position are both taken from the first piece's graphics; with no
        // pieces the zeros are never used.
        referenceZ = children.front()->Transform()->position().z;
        referenceLocal = children.front()->Transform()->local_position();
    }

    plat::ecs::World& world = GenerationWorldFor(levelGenerationData, *this);
    for (RelativeGraphicsColliderPositionChildData* child : children) {
        Subscribe(*child);
        const plat::ecs::Entity entity = world.new_entity();
        plat::Transform& graphics = *child->Transform();
        plat::Transform& collider = child->Collider()->transform();
        RelativeGraphicsChildData record;
        record.GraphicTransform = plat::Handle<plat::Transform>(graphics);
        record.Collider = plat::Handle<plat::Collider>(child->Collider());
        // Read from the piece itself, unlike the next field, which reads its graphics transform;
        // AdjustColliders measures the spacing of pieces with this one.
        record.InitialLocalPosition = child->transform().local_position();
        record.InitialGraphicLocalPosition = graphics.local_position();
        record.InitialColliderScale = collider.local_scale();
        record.InitialColliderPosition = collider.position();
        _graphicsChildren.push_back(record);
        // The component gets the collider's scale and position as they are before AdjustColliders
        // changes them below.
        world.pool<RelativeGraphicsColliderPositionComponent>().add(entity).Setup(
            _transformType, _axis, record.GraphicTransform, record.Collider, _speed, referenceZ, referenceLocal,
            collider.local_scale(), collider.local_position());
        _packedEntities.emplace_back(plat::Handle<RelativeGraphicsColliderPositionChildData>(child),
                                     world.pack_with_world(entity));
    }
    AdjustColliders();
}

// Divides each collider's z scale by s = _speed + 1 and moves it to match. With _speed 1 and a z
// scale of 4, s is 2, the new scale is 2 and half is 1, so the first piece's collider lands at
// local z 1. Since s is a divisor, _speed must not be -1.
void RelativeGraphicsColliderPositionAffector::AdjustColliders() {
    const float s = _speed + 1.0f;
    for (std::size_t k = 0; k < _graphicsChildren.size(); ++k) {
        RelativeGraphicsChildData& current = _graphicsChildren[k];
        const float scaleZ = current.InitialColliderScale.z;
        const float half = scaleZ / s * 0.5f;
        float adjustedZ = half;
        if (k > 0) {
            // Needs the previous piece's adjusted position, hence the front-to-back order.
            // Continuing with pieces at z 0 and 10, both of scale 4: (0 + 1 - 10) + ((10 - 0) - (1
            // + 1)) / 2 + 1 = -9 + 4 + 1 = -4, which counted from the piece's own z of 10 is 6.
            const RelativeGraphicsChildData& previous = _graphicsChildren[k - 1];
            adjustedZ =
                (previous.InitialLocalPosition.z + previous.AdjustedPosition.z - current.InitialLocalPosition.z) +
                ((current.InitialLocalPosition.z - previous.InitialLocalPosition.z) -
                 (half + 0.25f * previous.InitialColliderScale.z)) /
                    s +
                half;
        }
        plat::Transform& collider = current.Collider->transform();
        collider.set_local_scale({current.InitialColliderScale.x, current.InitialColliderScale.y, scaleZ / s});
        const plat::Vec3 position = collider.local_position();
        collider.set_local_position({position.x, position.y, adjustedZ});
        current.AdjustedScale = collider.local_scale();
        current.AdjustedPosition = collider.local_position();
    }
}

void RelativeGraphicsColliderPositionAffector::Despawn(plat::ecs::World& world,
                                                       LevelGenerationComponent& levelGenerationComponent) {
    // Pieces destroyed earlier have already left the list, and a record whose entity is gone is
    // skipped by DeleteAffectorEntity.
    for (const auto& [child, packed] : _packedEntities) DeleteAffectorEntity(packed);
    _packedEntities.clear();
    BaseLevelData::Despawn(world, levelGenerationComponent);
}

void RelativeGraphicsColliderPositionAffector::Subscribe(RelativeGraphicsColliderPositionChildData& child) {
    const plat::Handle<RelativeGraphicsColliderPositionChildData> handle(child);
    // Dropping dead handles keeps the list from growing over repeated spawns with new pieces.
    std::erase_if(_subscribed, [](const auto& h) { return !h; });
    // A piece met again at a respawn already has both listeners; adding them again would run each
    // handler twice per event.
    if (std::find(_subscribed.begin(), _subscribed.end(), handle) != _subscribed.end()) return;
    _subscribed.push_back(handle);
    // The listeners hold a handle instead of this, because a piece may outlive the affector; they
    // then do nothing.
    const plat::Handle<RelativeGraphicsColliderPositionAffector> self(this);
    child.EntityDestroyed.add_listener([self](RelativeGraphicsColliderPositionChildData* c) {
        if (auto* affector = self.try_get()) affector->OnChildDestroyed(c);
    });
    child.AffectorCancelled.add_listener([self](RelativeGraphicsColliderPositionChildData* c) {
        if (auto* affector = self.try_get()) affector->OnChildCancelled(c);
    });
}

RelativeGraphicsColliderPositionAffector::PieceEntities::iterator RelativeGraphicsColliderPositionAffector::FindEntity(
    const RelativeGraphicsColliderPositionChildData* child) {
    return std::find_if(_packedEntities.begin(), _packedEntities.end(),
                        [child](const auto& entry) { return entry.first.try_get() == child; });
}

void RelativeGraphicsColliderPositionAffector::OnChildDestroyed(RelativeGraphicsColliderPositionChildData* child) {
    const auto found = FindEntity(child);
    // A piece may report after Despawn has cleared the list, as its listeners remain, so a missing
    // entry is simply ignored.
    if (found == _packedEntities.end()) return;
    DeleteAffectorEntity(found->second);
    _packedEntities.erase(found);
}

// Marks the component but keeps the entity and its entry, so Despawn still deletes it later.
void RelativeGraphicsColliderPositionAffector::OnChildCancelled(RelativeGraphicsColliderPositionChildData* child) {
    const auto found = FindEntity(child);
    if (found == _packedEntities.end()) return;
    plat::ecs::World* world = nullptr;
    plat::ecs::Entity entity = plat::ecs::kNoEntity;
    if (found->second.unpack(world, entity))
        if (auto* component = world->pool<RelativeGraphicsColliderPositionComponent>().try_get(entity))
            component->Cancelled = true;
}

void RelativeGraphicsColliderPositionAffector::CheckContent(const plat::Object& instance,
                                                            std::vector<std::string>& problems,
                                                            std::vector<std::string>&) {
    const auto* affector = dynamic_cast<const RelativeGraphicsColliderPositionAffector*>(&instance);
    // Reports the same missing root that makes Spawn throw; objects of other types add no problem.
    if (affector && !affector->_prefabRoot) problems.push_back("no _prefabRoot: the pieces to move are not named");
}

void RelativeGraphicsColliderPositionAffector::reflect(plat::TypeBuilder<RelativeGraphicsColliderPositionAffector>& t) {
    t.field("_transformType", &RelativeGraphicsColliderPositionAffector::_transformType)
        .field("_axis", &RelativeGraphicsColliderPositionAffector::_axis)
        .field("_speed", &RelativeGraphicsColliderPositionAffector::_speed)
        .field("_prefabRoot", &RelativeGraphicsColliderPositionAffector::_prefabRoot);
}

}  // namespace zarn::tubeway2
