#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/buried/buried_item_component.hpp"
#include "pickups/model/level/enabled_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Digs up a stomped buried patch once: fires its dig effect, hides its mound and sends a
// weighted choice of pickups rising out of it to random points ahead.
class BuriedItemSystem final : public common::EcsSystem<BuriedItemSystem>,
                               public plat::ecs::IRun,
                               public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "BuriedItemSystem";

    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems&) override {}

private:
    void SpawnItem(common::DataTag tag, const BuriedItemComponent& patch, const plat::Vec3& position);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<BuriedItemComponent, TriggerComponent, TriggeredComponent, EnabledComponent>>
        _dug{this};
    plat::ecs::InjectPool<BuriedItemComponent> _patches{this};
    plat::ecs::InjectPool<TriggerComponent> _triggers{this};
    plat::ecs::InjectPool<TriggeredComponent> _triggered{this};
};

}  // namespace zarn::tubeway2
