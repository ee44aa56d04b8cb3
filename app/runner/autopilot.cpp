/*
 * Plays the game by looking at the world and sending touches. Frame lets Tick decide on every
 * _framesPerTick-th call and sends the chosen gesture some frames later. Tick reads the player's
 * lane and position, asks Look what stands ahead, and leaves at most one gesture pending, with a
 * cooldown counted in ticks.
 */
#include "autopilot.hpp"

#include <algorithm>

#include "pickups/model/boards/player_board_charge_component.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"

namespace zarn::app {

namespace {

constexpr float kLookAhead = 9.0f;
// Cooldowns in ticks: after a jump or a roll, a lane change, a tap.
constexpr int kVerticalCooldown = 13;
constexpr int kLaneCooldown = 10;
constexpr int kTapCooldown = 5;

}  // namespace

Autopilot::Autopilot(plat::Engine& engine, plat::ecs::World& world, int framesPerTick)
    : _engine(engine), _world(world), _input(engine), _framesPerTick(std::max(1, framesPerTick)) {
    const auto& layers = engine.layers();
    // Rays must not hit the floor, ramps or the character itself. A name without a layer gives a
    // negative number, which must not reach the shift.
    for (const char* name : {"Ground", "Ramp", "Character"})
        if (const int layer = layers.name_to_layer(name); layer >= 0) _mask &= ~(plat::LayerMask{1} << layer);
}

void Autopilot::Frame() {
    if (_frames++ % _framesPerTick == 0) Tick();
    if (!_pending || _pending->FramesLeft-- > 0) return;
    if (_pending->Tap) _input.tap(_engine.screen().centre());
    else _input.swipe(_engine.screen().centre(), _pending->Direction, kSwipeDistance, 1);
    _pending.reset();
}

void Autopilot::Decide(bool tap, const plat::Vec2& direction, int cooldownTicks) {
    // Counts whole frames: a FramesLeft of 2 passes over this Frame call and the next, and the
    // gesture goes out in the third.
    _pending = Pending{tap, direction, 2 * _framesPerTick - (tap ? kTapLead : kSwipeLead)};
    _cooldown = cooldownTicks;
}

void Autopilot::Tick() {
    using namespace tubeway2;
    if (_cooldown > 0) --_cooldown;
    const plat::ecs::Entity player = _world.filter(plat::ecs::Mask().inc<Player>().inc<Position>()).first();
    if (player == plat::ecs::kNoEntity || _pending || _input.finger_busy(0) || _cooldown > 0) return;
    if (const auto* charge = _world.pool<PlayerBoardChargeComponent>().try_get(player);
        charge && charge->State == ChargeState::Full) {
        return Decide(true, plat::Vec2(0.0f), kTapCooldown);
    }
    const plat::Vec3 p = _world.pool<Position>().get(player).ToVector();
    const std::int32_t lane = Lanes::FromPosition(p);
    const Ahead here = Look(lane, p);
    if (!here.low && !here.high) return;
    if (here.low && !here.high) return Swipe(plat::Vec2(0, 1), kVerticalCooldown);
    if (here.high && !here.low) return Swipe(plat::Vec2(0, -1), kVerticalCooldown);
    // Tries lane - 1 first, and only a lane clear at both heights will do; the sideways direction
    // is then -1 or 1.
    for (const std::int32_t side : {lane - 1, lane + 1}) {
        if (!Lanes::IsWithinBounds(side)) continue;
        const Ahead there = Look(side, p);
        if (!there.low && !there.high) return Swipe(plat::Vec2(static_cast<float>(side - lane), 0), kLaneCooldown);
    }
    Swipe(plat::Vec2(0, 1), kVerticalCooldown);  // nowhere to go: try jumping it
}

Autopilot::Ahead Autopilot::Look(std::int32_t lane, const plat::Vec3& p) const {
    using tubeway2::Lanes;
    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(_engine);
    auto blocked = [&](float y) {
        return physics
            .raycast(plat::Vec3(Lanes::Center(lane), y, p.z + 0.5f), plat::Vec3(0, 0, 1), kLookAhead, _mask,
                     plat::QueryTriggers::Ignore)
            .has_value();
    };
    // Low is 0.4 and high 1.6 above the player's position: low alone leads to a jump, high alone
    // to a roll, both to a search for another lane.
    return {blocked(p.y + 0.4f), blocked(p.y + 1.6f)};
}

}  // namespace zarn::app
