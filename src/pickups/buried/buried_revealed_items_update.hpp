#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "pickups/model/buried/motion_buried_item_component.hpp"
#include "pickups/model/magnet/magnetizable_component.hpp"
#include "pickups/model/motion/motion_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// Catches every buried item in the frame its rise finishes, so that the magnet's pull carries
// it to the player whether a magnet runs or not.
class BuriedRevealedItemsUpdate final : public common::EcsSystem<BuriedRevealedItemsUpdate>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "BuriedRevealedItemsUpdate";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<MotionComponent, TriggerComponent, MotionBuriedItemComponent>> _rising{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
    plat::ecs::InjectPool<MotionComponent> _motions{this};
    plat::ecs::InjectPool<TriggerComponent> _triggers{this};
    plat::ecs::InjectPool<MotionBuriedItemComponent> _items{this};
    plat::ecs::InjectPool<MagnetizableComponent> _magnetizables{this};
};

}  // namespace zarn::tubeway2
