/*
 * Turns each player's hits and lane state into stumbles, forced lane changes or death. For each
 * player, run refills one shared buffer, first from the lane bounds, then from the rules for each
 * hit, and Resolve takes the entries in that order until one kills. Order therefore matters: the
 * first entry that starts a stumble fixes its side, depth and height against later normal hits.
 * The results are components set on the player or a transition asked of the movement helper.
 */
#include "player/collision/player_collision_analyze_step.hpp"

#include <algorithm>
#include <utility>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/scene_object.hpp"
#include "player/collision/player_collision_gather_step.hpp"

namespace zarn::tubeway2 {

using common::EcsPoolExtensions::GetOrAdd;
using Facing = CharacterCollision::Facing;
using Height = CharacterCollision::Height;
using Offset = CharacterCollision::FrontalImpactOffset;
using Depth = CharacterCollision::SideImpactDepth;
using Kind = PlayerCollisionAnalyzeStep::CollisionKind;

namespace {

PlayerCollisionAnalyzeStep::Collision Entry(const HitData& hit, Kind kind, StumbleSide side, StumbleDepth depth,
                                            StumbleHeight height) {
    return {hit, kind, side, depth, height};
}

}  // namespace

std::string PlayerCollisionAnalyzeStep::Collision::ToString() const {
    // The handle may resolve to nothing, as for an entry from AddLaneBounds, which has no hit.
    const plat::SceneObject* object = Hit.SceneObject.try_get();
    return plat::format("Collision(kind={0}, side={1}, depth={2}, height={3} object={4})", Kind, Side, Depth, Height,
                        object ? std::string_view(object->name()) : std::string_view("none"));
}

void PlayerCollisionAnalyzeStep::CollisionBuffer::Add(const Collision& collision) {
    if (!_entries) {
        _entries = std::make_unique<Collision[]>(InitialCapacity);
        _capacity = InitialCapacity;
    }
    // Grows while one slot is still free: with a capacity of 8, the eighth entry doubles it to 16.
    // Doubling needs a starting capacity above zero.
    if (_entriesLast >= _capacity - 1) {
        auto grown = std::make_unique<Collision[]>(static_cast<std::size_t>(_capacity) * 2);
        std::move(_entries.get(), _entries.get() + _entriesLast, grown.get());
        _entries = std::move(grown);
        _capacity *= 2;
    }
    _entries[_entriesLast++] = collision;
}

void PlayerCollisionAnalyzeStep::CollisionBuffer::Clear() {
    // Lets go of the hit objects but keeps the array for the next use; entries past _entriesLast
    // are leftovers and must not be read.
    for (std::int32_t i = 0; i < _entriesLast; ++i) _entries[i].Hit.SceneObject = {};
    _entriesLast = 0;
}

common::EcsSystemOrdering PlayerCollisionAnalyzeStep::RunOrder() {
    // The hits read in run are those the gather step has collected, so it has to run first.
    return {{}, {common::EcsRunAfter::Of<PlayerCollisionGatherStep>()}};
}

PlayerCollisionAnalyzeStep::PlayerCollisionAnalyzeStep(common::Log log, const PlayerMovementConfig& config)
    : _log(std::move(log)), _config(&config) {}

void PlayerCollisionAnalyzeStep::AddLaneBounds(CollisionBuffer& buffer, Lanes::Direction direction, std::int32_t target,
                                               float progress, float laneThresholdOutOfBounds) {
    // The negated comparison also turns away a NaN progress. With a threshold of 0.5, progress 0.5
    // adds nothing and 0.6 adds a flinch.
    if (direction == Lanes::Direction::None || !Lanes::IsOutsideBounds(target) ||
        !(progress > laneThresholdOutOfBounds))
        return;
    const StumbleSide side = direction == Lanes::Direction::Left ? StumbleSide::Left : StumbleSide::Right;
    // A side without a depth makes Resolve send the player back to its current lane.
    buffer.Add(Entry(HitData{}, Kind::Flinch, side, StumbleDepth::None, StumbleHeight::Middle));
}

void PlayerCollisionAnalyzeStep::AddHitRules(CollisionBuffer& buffer, const HitData& hit, Lanes::Direction direction) {
    const bool left = direction == Lanes::Direction::Left;
    const bool right = direction == Lanes::Direction::Right;
    // Bottom is left out, so a low frontal hit trips the player instead of killing outright.
    const bool frontal = hit.Facing == Facing::Front && (hit.Height == Height::Center || hit.Height == Height::Top);
    const bool sideMiddle = hit.SideImpactDepth == Depth::Middle || hit.SideImpactDepth == Depth::FrontCorner;
    const bool backCorner = hit.SideImpactDepth == Depth::BackCorner;

    // The rules are not exclusive: a Left hit at Bottom with BackCorner adds both the low front
    // and the low back entry.
    if (frontal && hit.FrontalImpactOffset == Offset::Middle)
        buffer.Add(Entry(hit, Kind::Fatal, StumbleSide::None, StumbleDepth::None, StumbleHeight::Middle));
    // The side is opposite to the move here, unlike the side hits below. A frontal corner hit
    // without the matching move adds nothing.
    if (frontal && right && hit.FrontalImpactOffset == Offset::RightCorner)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::Left, StumbleDepth::Front, StumbleHeight::Middle));
    if (frontal && left && hit.FrontalImpactOffset == Offset::LeftCorner)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::Right, StumbleDepth::Front, StumbleHeight::Middle));
    if (hit.Height == Height::Bottom)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::None, StumbleDepth::Front, StumbleHeight::Low));
    // Counts only while moving in the direction the facing names; having no depth, it also sends
    // the player back in Resolve.
    if (hit.Facing == Facing::Left && sideMiddle && left)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::Left, StumbleDepth::None, StumbleHeight::Middle));
    if (hit.Facing == Facing::Right && sideMiddle && right)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::Right, StumbleDepth::None, StumbleHeight::Middle));
    const bool side = hit.Facing == Facing::Left || hit.Facing == Facing::Right;
    if (side && hit.Height == Height::Bottom && backCorner)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::None, StumbleDepth::Back, StumbleHeight::Low));
    // Depth Back does not interrupt the lane change: Resolve forces a lane only for depth None.
    if (hit.Facing == Facing::Left && hit.Height == Height::Center && left && backCorner)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::Left, StumbleDepth::Back, StumbleHeight::Middle));
    if (hit.Facing == Facing::Right && hit.Height == Height::Center && right && backCorner)
        buffer.Add(Entry(hit, Kind::Normal, StumbleSide::Right, StumbleDepth::Back, StumbleHeight::Middle));
}

void PlayerCollisionAnalyzeStep::run(plat::ecs::Systems&) {
    const MovementHelper& movement = *_movement;
    for (const plat::ecs::Entity e : _players) {
        // Hits on a player already dying or rewinding are ignored.
        if (movement.IsDying(e) || movement.IsRewinding(e)) continue;

        // Without a lane component, the lane comes from the position and the direction stays None,
        // so only rules that need no direction can fire.
        std::int32_t currentLane = Lanes::FromPosition(_positions->get(e).X);
        std::int32_t target = currentLane;
        Lanes::Direction direction = Lanes::Direction::None;
        float progress = 0.0f;
        if (const PlayerLaneComponent* lane = _lanes->try_get(e)) {
            target = lane->Target;
            direction = lane->Direction;
            progress = lane->Progress;
            currentLane = lane->Current;
        }

        // Shared between players, so the entries of the one before must go first.
        _buffer.Clear();
        AddLaneBounds(_buffer, direction, target, progress, _config->LaneThresholdOutOfBounds());
        for (const HitData& hit : _collisions->get(e).Hits) AddHitRules(_buffer, hit, direction);

        // Stopping at the first death keeps this loop from asking for the dying transition twice.
        for (std::int32_t i = 0; i < _buffer.Count(); ++i)
            if (!Resolve(e, _buffer[i], currentLane)) break;
    }
}

bool PlayerCollisionAnalyzeStep::Resolve(plat::ecs::Entity e, const Collision& collision, std::int32_t currentLane) {
    // A sideways hit sends the player back to the lane it was leaving, whatever follows.
    if (collision.Depth == StumbleDepth::None && collision.Side != StumbleSide::None)
        GetOrAdd(*_forceLane, e).Lane = currentLane;

    bool dies = collision.Kind == Kind::Fatal;
    // A flinch never kills and restarts a running stumble from zero. For a normal hit with an
    // ignore duration of 0.3, a stumble at 0.2 goes on unchanged and one at 0.3 ends in death.
    if (collision.Kind == Kind::Flinch) {
        Stumble(e, collision);
    } else if (collision.Kind == Kind::Normal) {
        // A second hit soon after the first is forgiven; a later one while still stumbling kills.
        if (const Stumbling* stumbling = _stumbling->try_get(e))
            dies = stumbling->Duration >= _config->StumbleIgnoreDuration();
        else Stumble(e, collision);
    }
    if (!dies) return true;
    _movement->ForceTransitionToDying(e, collision.Hit, true, false);
    return false;
}

void PlayerCollisionAnalyzeStep::Stumble(plat::ecs::Entity e, const Collision& collision) {
    Stumbling& stumbling = GetOrAdd(*_stumbling, e);
    // The component may already exist when a flinch comes in, so its timer and details are
    // overwritten.
    stumbling.Duration = 0.0f;
    stumbling.IsFlinch = collision.Kind == Kind::Flinch;
    stumbling.TotalDuration = _config->StumbleDuration();
    stumbling.Side = collision.Side;
    stumbling.Depth = collision.Depth;
    stumbling.Height = collision.Height;
    // Only low hits throw the player up; a flinch is Middle and never does.
    if (collision.Height == StumbleHeight::Low)
        GetOrAdd(*_forceJump, e).Velocity = _config->InitialLowStumbleVelocity();
}

// Drops the handles to hit objects, which would otherwise stay in the buffer after the last run.
void PlayerCollisionAnalyzeStep::destroy(plat::ecs::Systems&) { _buffer.Clear(); }

}  // namespace zarn::tubeway2
