#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "services/model/ftue_analytics_component.hpp"

namespace zarn::tubeway2 {

// Puts its marker on the object's entity. A marker nested under marked objects reports the
// outermost one's step, so one step is reported however many of its parts the player touches.
class FTUEAnalyticsComponentProvider final : public MonoProvider<FTUEAnalyticsComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
