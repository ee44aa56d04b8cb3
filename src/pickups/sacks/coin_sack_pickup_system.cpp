/*
 * Handles a touched sack in two steps: run pushes the pickup event and the sound, then calls
 * Release for each level entity. Release turns pooled instances into entities and gives each an
 * ExplosionCoinComponent with its path and timing; it does not move them itself. A sack whose
 * scene object is gone still counts and sounds, but releases nothing.
 */
#include "pickups/sacks/coin_sack_pickup_system.hpp"

#include <glm/common.hpp>

#include "bootstrap/model/cleanup_component.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/pool/pool.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/sacks/explosion_coin_component.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/model/fx/fx_event_object.hpp"
#include "presentation/model/fx/fx_event_object_helper.hpp"

namespace zarn::tubeway2 {

CoinSackPickupSystem::CoinSackPickupSystem(const AudioConfig& audio) : _audio(&audio) {}

void CoinSackPickupSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _touched) {
        _shared->Events.Push(CoinSackPickedUp{});
        FxEventObjectHelper::PushAudioEvent(_shared->Events, _audio->PickUpCoinSackEventObject, false);
        const plat::SceneObject* object = _triggers->get(e).PickupObject.try_get();
        if (!object) continue;  // nothing to burst from
        for (const plat::ecs::Entity level : _levels) {
            // A copy: converting the released coins may grow the sack's pool.
            const CoinSackPickupComponent sack = _sacks->get(e);
            Release(sack, object->transform().position(), _levelPool->get(level));
        }
    }
}

void CoinSackPickupSystem::Release(const CoinSackPickupComponent& sack, const plat::Vec3& p,
                                   LevelGenerationComponent& level) {
    // A sack without a coin to release, or a level without a pool, bursts empty; the content
    // check reports such a sack.
    const plat::SceneObject* coin = sack.ExplosionCoin ? sack.ExplosionCoin->root() : nullptr;
    // The loop uses each instance's ConvertToEntity without a test, so the source coin is checked
    // for it here.
    if (!coin || !level.Pool || !coin->get_component<ConvertToEntity>()) return;
    const plat::Bounds box(p + sack.Bounds.center, sack.Bounds.size());
    plat::GlobalRandom& random = plat::Engine::current().random();
    plat::ecs::World& world = *_world;
    for (int j = 0; j < sack.Count; ++j) {
        plat::SceneObject& instance = level.Pool->Spawn(*coin);
        const plat::ecs::Entity entity = instance.get_component<ConvertToEntity>()->Convert(world, level.Pool);
        // Drawn before the direction; swapping the two draws would change the bursts a seeded
        // engine gives.
        const float r = random.range(-sack.ExplosionVariance, sack.ExplosionVariance);
        const plat::Vec3 u = random.unit_vector();
        plat::Vec3 end = p + u * sack.ExplosionDistance;
        // Clamping works per axis: in a box from -1 to 1 on every axis, (1.5, 0.2, 0) becomes (1,
        // 0.2, 0).
        if (!box.contains(end)) end = glm::clamp(end, box.min(), box.max());
        ExplosionCoinComponent& flying = world.pool<ExplosionCoinComponent>().add(entity);
        flying.StartPosition = p;
        flying.EndPosition = end;
        // Later coins take longer: with ExplosionDuration 1 and ExplosionVariance 0.1, j = 3 gives
        // 1.3, which r shifts to between 1.2 and 1.4.
        flying.Duration = r + (sack.ExplosionDuration + sack.ExplosionVariance * static_cast<float>(j));
        flying.CurveDuration = sack.ExplosionDuration;
        flying.ExplosionCurve = sack.ExplosionCurve;
        flying.YMin = sack.Bounds.min().y;
        flying.YOffset = sack.YTargetOffset;
        flying.CoinWorth = sack.CoinWorth;
        flying.T = 0.0f;
        world.pool<CleanupComponent>().add(entity);
    }
}

}  // namespace zarn::tubeway2
