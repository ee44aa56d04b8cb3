#pragma once

#include <array>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/base/math_types.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/physics/query_options.hpp"
#include "player/model/movement/speed.hpp"

namespace plat {
class Collider;
}

namespace zarn::tubeway2 {

// Clears the obstacles of a forgiven hit or ahead of a revived player: every level object in
// a box around the hit object, or ahead of the position, is handed back to the generator.
class DespawnAfterHitSystem final : public common::EcsSystem<DespawnAfterHitSystem>,
                                    public plat::ecs::IInit,
                                    public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "DespawnAfterHitSystem";
    // At most this many colliders are handled per box.
    static constexpr std::size_t MaxColliders = 50;

    explicit DespawnAfterHitSystem(common::Log log);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

    // Hands every level object with a collider in the box back to the generator, each once.
    void Despawn(const plat::Vec3& center, const plat::Vec3& halfExtents, plat::ecs::Systems& systems,
                 LevelGenerationComponent& levelGeneration);

private:
    plat::Vec3 _despawnHalfExtentsMin{10.0f, 5.0f, 15.0f};
    plat::Vec3 _despawnHalfExtentsMax{10.0f, 5.0f, 20.0f};
    plat::Vec3 _despawnFromPositionHalfExtents{15.0f, 8.0f, 15.0f};
    plat::LayerMask _despawnMask = plat::kAllLayers;
    std::array<plat::Collider*, MaxColliders> _results{};
    common::Log _log;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levels{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Speed>> _speeds{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelPool{this};
    plat::ecs::InjectPool<Speed> _speedPool{this};
};

}  // namespace zarn::tubeway2
