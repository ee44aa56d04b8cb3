#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/dasher_ladder.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/screens/screen_main.hpp"

namespace zarn::tubeway2 {

class CharactersDataConfig;
class UIReferencesConfig;

// The home screen's system: loads the screen on entering Home, binds its controls, and turns a
// press on its touch area into the request for HomeToRun that starts every run. The screen stays
// loaded through the intro and the run, which hides it by its screen tag; the Run state's
// destroy unloads it.
class ScreenMainSystem final : public common::EcsSystem<ScreenMainSystem>,
                               public common::IEcsLoadSystem,
                               public plat::ecs::IInit,
                               public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenMainSystem";

    // screens and characters may be null: without screens the load fails, without the roster
    // the screen shows no portrait and the game start names no character.
    ScreenMainSystem(const UIViewHandle& view, const UIReferencesConfig* screens,
                     const CharactersDataConfig* characters, Gamedata::DasherCollection dasherUpgrade,
                     Gamedata::LadderCollection ladderCollection);
    // A screen still loaded goes too: it reads the shared record, which goes with the systems.
    ~ScreenMainSystem() override;

    // Loads the screen into the layer, inactive; init registers it under the Main screen tag and
    // shows it, destroy takes it off the tag.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void init(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    void StartRun();
    void ScoreLadderListener();
    void OpenDasherCollection();
    void OpenShop();
    void OpenSettingsMenu();

    ScreenMain* Screen() const { return _screen.try_get(); }

private:
    void UnloadScreen();
    void PushScreenEvent(const UIScreenEvent& event);
    bool IsAnyFullScreenActive();
    void PostGameStart();

    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent, common::event::EventComponent<UIScreenEvent>>> _uiEventFilter{
        this};
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent>> _uiFilter{this};
    plat::ecs::InjectPool<common::event::EventComponent<UIScreenEvent>> _uiEventPool{this};
    plat::ecs::InjectPool<UIComponent> _uiPool{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    UIView& _view;
    const UIReferencesConfig* _screens;
    const CharactersDataConfig* _characters;
    Gamedata::DasherCollection _dasherUpgrade;
    Gamedata::LadderCollection _ladderCollection;
    plat::Handle<ScreenMain> _screen;
    bool _isStartRunTapped = false;
};

}  // namespace zarn::tubeway2
