#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/object.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/triggers/player_triggers_component.hpp"

namespace plat {
class Collider;
}

namespace zarn::tubeway2 {

// Finds the trigger entities the player's capsule overlaps, keeps their Entered/Stayed/Exited
// states on the player and marks newly entered ones triggered for the level objects' systems.
class PlayerTriggersStep final : public common::EcsSystem<PlayerTriggersStep>,
                                 public plat::ecs::IInit,
                                 public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerTriggersStep";
    static constexpr int ColliderQueryLimit = 8;
    static constexpr std::size_t ColliderEntityCacheSize = 128;
    static common::EcsSystemOrdering RunOrder();

    // Collider-to-entity lookups of this step and the previous one: a collider that stays in
    // contact is resolved without reading its components again.
    class ColliderEntityCache {
    public:
        ColliderEntityCache();
        void Wipe();
        void FlipAndClear();
        plat::ecs::PackedEntity LookupEntity(const plat::Collider& collider);

    private:
        using Map = std::unordered_map<plat::InstanceId, plat::ecs::PackedEntity>;
        Map _buffer0;
        Map _buffer1;
        Map* _front = &_buffer0;
        Map* _back = &_buffer1;
    };

    PlayerTriggersStep() = default;

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    void Overlap(const Character& character, PlayerTriggersComponent& triggers);
    void Apply(const PlayerTriggersComponent& triggers);

    ColliderEntityCache _cache;
    std::array<plat::Collider*, ColliderQueryLimit> _results{};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Character, PlayerTriggersComponent>> _players{this};
    plat::ecs::InjectPool<Character> _characters{this};
    plat::ecs::InjectPool<PlayerTriggersComponent> _triggers{this};
    plat::ecs::InjectPool<TriggerEntityComponent> _triggerEntities{this};
    plat::ecs::InjectPool<TriggeredComponent> _triggered{this};
};

}  // namespace zarn::tubeway2
