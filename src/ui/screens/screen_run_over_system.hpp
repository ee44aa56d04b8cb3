#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/ui_screen_reference.hpp"
#include "ui/screens/screen_run_over.hpp"

namespace zarn::tubeway2 {

// Shows the run-over screen on a death that ends the run (terminated, or with no revive left)
// and turns its continue button into the way out of the run. Loaded with the run, it goes with
// the cleanup.
class ScreenRunOverSystem final : public common::EcsSystem<ScreenRunOverSystem>,
                                  public common::IEcsLoadSystem,
                                  public plat::ecs::IRun,
                                  public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenRunOverSystem";

    ScreenRunOverSystem(const common::Log& log, const UIViewHandle& view, UIScreenReference<ScreenRunOver> reference);

    // Fails without a UI entity in the world.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    void OnContinueListener();

    ScreenRunOver* Screen() const { return _screen.try_get(); }

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    common::Log _log;
    UIView& _view;
    UIScreenReference<ScreenRunOver> _reference;
    plat::Handle<ScreenRunOver> _screen;
};

}  // namespace zarn::tubeway2
