#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/ui_screen_reference.hpp"
#include "ui/screens/screen_pause.hpp"

namespace zarn::tubeway2 {

class ProfileService;

// The pause of a run: loads the pause screen (the run screen's pause button opens it by its
// tag), shows it when the application loses focus, keeps the profile written while it shows and
// carries out its two ways out. Loaded with the run, it goes with the cleanup.
class ScreenPauseSystem final : public common::EcsSystem<ScreenPauseSystem>,
                                public common::IEcsLoadSystem,
                                public common::IEcsDefocusSystem,
                                public plat::ecs::IRun,
                                public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenPauseSystem";

    // profileService may be null: nothing is written.
    ScreenPauseSystem(const UIViewHandle& view, UIScreenReference<ScreenPause> reference,
                      ProfileService* profileService);

    // Fails without a UI entity in the world.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void Defocus(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    // The player is not dying.
    bool CanShow();
    void Resume();
    void EndGame();

    ScreenPause* Screen() const { return _screen.try_get(); }

private:
    plat::ecs::Entity Player();

    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    UIView& _view;
    UIScreenReference<ScreenPause> _reference;
    plat::Handle<ScreenPause> _screen;
    plat::ecs::InjectData<MovementHelper> _helper{this};
    ProfileService* _profileService;
};

}  // namespace zarn::tubeway2
