#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/configs/revive_config.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/ui_screen_reference.hpp"
#include "ui/screens/screen_revive.hpp"

namespace zarn::tubeway2 {

class ProfileService;

// Offers a revive on a death that allows one: keeps the unfinished run in the profile, shows the
// revive screen and carries out its answer. Loaded with the run, it goes with the cleanup.
class ScreenReviveSystem final : public common::EcsSystem<ScreenReviveSystem>,
                                 public common::IEcsLoadSystem,
                                 public plat::ecs::IRun,
                                 public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenReviveSystem";

    // reviveConfig may be null: revives are free (the deaths then offer none); profile may be
    // null: nothing is written.
    ScreenReviveSystem(const UIViewHandle& view, UIScreenReference<ScreenRevive> reference,
                       const ReviveConfig* reviveConfig, ProfileService* profileService);

    // Fails without a UI entity in the world.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    void OnReviveListener();
    void OnGameOverListener();

    ScreenRevive* Screen() const { return _screen.try_get(); }

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent, common::event::EventComponent<UIScreenEvent>>> _uiFilter{this};
    plat::ecs::InjectPool<common::event::EventComponent<UIScreenEvent>> _uiEventPool{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    UIView& _view;
    UIScreenReference<ScreenRevive> _reference;
    ReviveConfig _reviveConfig;
    ProfileService* _profileService;
    plat::Handle<ScreenRevive> _screen;
};

}  // namespace zarn::tubeway2
