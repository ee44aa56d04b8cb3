#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/collision/hit_data.hpp"
#include "player/model/collision/player_collisions_component.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/movement/commands/force_jump.hpp"
#include "player/model/movement/commands/force_lane.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/stumbling.hpp"

namespace zarn::tubeway2 {

// Turns the gathered hits of one step, with the lane change under way, into stumbles, forced
// hops, forced returns to the lane being left, and deaths, by a fixed table of rules.
class PlayerCollisionAnalyzeStep final : public common::EcsSystem<PlayerCollisionAnalyzeStep>,
                                         public plat::ecs::IRun,
                                         public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerCollisionAnalyzeStep";
    static common::EcsSystemOrdering RunOrder();

    enum class CollisionKind : std::int32_t { Normal = 0, Fatal = 1, Flinch = 2 };

    // One consequence of a hit; the lane-bounds entry has a hit with all fields All and no object.
    struct Collision {
        HitData Hit;
        CollisionKind Kind = CollisionKind::Normal;
        StumbleSide Side = StumbleSide::None;
        StumbleDepth Depth = StumbleDepth::None;
        StumbleHeight Height = StumbleHeight::Middle;

        // "Collision(kind=.., side=.., depth=.., height=.. object=..)", "none" without an object.
        std::string ToString() const;
    };

    // Entries of one analysis, reused from step to step: grows by doubling, never shrinks, and
    // always keeps one slot free.
    class CollisionBuffer {
    public:
        static constexpr std::int32_t InitialCapacity = 4;

        void Add(const Collision& collision);
        // Drops the entries' object references too.
        void Clear();
        std::int32_t Count() const { return _entriesLast; }
        std::int32_t Capacity() const { return _capacity; }
        const Collision& operator[](std::int32_t index) const { return _entries[index]; }

    private:
        std::unique_ptr<Collision[]> _entries;
        std::int32_t _capacity = 0;
        std::int32_t _entriesLast = 0;
    };

    // The log channel is accepted for the wiring's sake and not written to.
    PlayerCollisionAnalyzeStep(common::Log log, const PlayerMovementConfig& config);

    // The lane-bounds rule: a lane change heading outside the lanes that has gone far enough
    // towards the wall.
    static void AddLaneBounds(CollisionBuffer& buffer, Lanes::Direction direction, std::int32_t target, float progress,
                              float laneThresholdOutOfBounds);
    // The rules over one hit, in table order; each match adds one entry.
    static void AddHitRules(CollisionBuffer& buffer, const HitData& hit, Lanes::Direction direction);

    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    const CollisionBuffer& Buffer() const { return _buffer; }

private:
    // False once the player died: the remaining entries are not resolved.
    bool Resolve(plat::ecs::Entity e, const Collision& collision, std::int32_t currentLane);
    void Stumble(plat::ecs::Entity e, const Collision& collision);

    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Position, PlayerCollisionsComponent>> _players{this};
    plat::ecs::InjectPool<Position> _positions{this};
    plat::ecs::InjectPool<PlayerCollisionsComponent> _collisions{this};
    plat::ecs::InjectPool<PlayerLaneComponent> _lanes{this};
    plat::ecs::InjectPool<Stumbling> _stumbling{this};
    plat::ecs::InjectPool<ForceJump> _forceJump{this};
    plat::ecs::InjectPool<ForceLane> _forceLane{this};
    plat::ecs::InjectData<MovementHelper> _movement{this};
    common::Log _log;
    const PlayerMovementConfig* _config;
    CollisionBuffer _buffer;
};

inline constexpr plat::EnumEntry<PlayerCollisionAnalyzeStep::CollisionKind> kCollisionKindEntries[] = {
    {PlayerCollisionAnalyzeStep::CollisionKind::Normal, "Normal"},
    {PlayerCollisionAnalyzeStep::CollisionKind::Fatal, "Fatal"},
    {PlayerCollisionAnalyzeStep::CollisionKind::Flinch, "Flinch"}};
constexpr std::span<const plat::EnumEntry<PlayerCollisionAnalyzeStep::CollisionKind>> enum_entries(
    PlayerCollisionAnalyzeStep::CollisionKind) {
    return kCollisionKindEntries;
}

}  // namespace zarn::tubeway2
