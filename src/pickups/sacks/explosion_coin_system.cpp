/*
 * Moves each burst coin once per frame by blending between a player's position and the coin's end
 * position, and turns it into a CoinPickedUp event when its time is over. Progress is kept in the
 * coin's own T, which advances inside the player loop, so with no player nothing moves or is
 * collected. ScoreSystem reads the event to add coins and score.
 */
#include "pickups/sacks/explosion_coin_system.hpp"

#include <algorithm>
#include <cstdint>

#include "pickups/model/events/coin_picked_up.hpp"

namespace zarn::tubeway2 {

void ExplosionCoinSystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    const float delta = _shared->Time.Delta;
    // The filter is locked while iterated, so deleting a collected coin as it goes is safe.
    for (const plat::ecs::Entity e : _coins) {
        for (const plat::ecs::Entity player : _players) {
            if (!world.is_alive(e) || !_flying->has(e)) break;  // collected for an earlier player
            ExplosionCoinComponent& coin = _flying->get(e);
            const float s = coin.T / coin.Duration;
            const float k = coin.ExplosionCurve.evaluate(coin.CurveDuration * std::clamp(s, 0.0f, 1.0f));
            // Negated so that a NaN time or duration also ends the flight; a Duration of 0
            // collects the coin before it is ever moved.
            if (!(coin.T < coin.Duration)) {
                const MultiplierComponent* multiplier = _multipliers->try_get(e);
                const std::int32_t m = multiplier ? multiplier->Multiplier : 1;
                _shared->Events.Push(CoinPickedUp{coin.CoinWorth * m, true});
                world.del_entity(e);
                continue;
            }
            const float c = std::clamp(k, 0.0f, 1.0f);
            if (plat::SceneObject* object = _triggers->get(e).PickupObject.try_get()) {
                const plat::Transform* target = _references->get(player).Transform.try_get();
                if (!target) {
                    object->transform().set_position(coin.StartPosition + (coin.EndPosition - coin.StartPosition) * c);
                } else {
                    const plat::Vec3 q = target->position();
                    // At c 0 the coin sits at this height over the player, at c 1 at EndPosition.
                    // A player at y 0 with YOffset 1 and YMin 2 gives h 2; with EndPosition.y 4
                    // and c 0.5 the coin is at 3.
                    const float h = std::max(q.y + coin.YOffset, coin.YMin);
                    object->transform().set_position(plat::Vec3(q.x + (coin.EndPosition.x - q.x) * c,
                                                                h + (coin.EndPosition.y - h) * c,
                                                                q.z + (coin.EndPosition.z - q.z) * c));
                }
            }
            coin.T += delta;
        }
    }
}

}  // namespace zarn::tubeway2
