#pragma once

#include <memory>
#include <string_view>

#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "ui/framework/ui_transition.hpp"

namespace zarn::tubeway2 {

// Closes the wipe while its state loads, so the state's systems start behind it. A failing wipe
// is logged and the load still succeeds.
class TransitionInSystem final : public common::EcsSystem<TransitionInSystem>, public common::IEcsLoadSystem {
public:
    static constexpr std::string_view ClassName = "TransitionInSystem";

    TransitionInSystem(common::Log logger, std::shared_ptr<UITransition> transition);
    explicit TransitionInSystem(std::shared_ptr<UITransition> transition)
        : TransitionInSystem(common::Log::Null(), std::move(transition)) {}

    plat::async::Task<> Load(plat::ecs::Systems& systems) override;

private:
    // Holds what it needs by value: the wipe may end after the system is gone.
    static plat::async::Task<> WipeIn(common::Log logger, std::shared_ptr<UITransition> transition);

    common::Log _logger;
    std::shared_ptr<UITransition> _transition;
};

}  // namespace zarn::tubeway2
