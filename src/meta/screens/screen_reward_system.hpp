#pragma once

#include <string_view>

#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "meta/screens/screen_reward.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace zarn::tubeway2 {

struct SharedData;

// Loads the reward screen once, when the game starts, registers it under its screen tag and
// hands it the shared record. It stays loaded for the rest of the game.
class ScreenRewardSystem final : public common::EcsSystem<ScreenRewardSystem>,
                                 public common::IEcsLoadSystem,
                                 public plat::ecs::IInit,
                                 public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenRewardSystem";

    ScreenRewardSystem(common::Log log, const UIViewHandle& view, UIScreenReference<ScreenReward> reference,
                       SharedData& sharedData);
    // The screen goes with the system: its disable handler reads the shared record, which goes
    // right after the systems.
    ~ScreenRewardSystem() override;

    // Fails with the load's failure.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void init(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    ScreenReward* Screen() const { return _screenReward.try_get(); }

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent>> _uiFilter{this};
    plat::ecs::InjectPool<UIComponent> _uiPool{this};
    SharedData& _sharedData;
    common::Log _log;
    UIView& _view;
    UIScreenReference<ScreenReward> _rewardReference;
    plat::Handle<ScreenReward> _screenReward;
};

}  // namespace zarn::tubeway2
