#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "core/log/log.hpp"
#include "level/model/pool/pool_component.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_feedback_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "pickups/model/score/powerup_feedback_component.hpp"
#include "pickups/model/score/score_feedback_component.hpp"
#include "pickups/model/score/trigger_feedback_component.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/ui_screen_reference.hpp"
#include "ui/screens/run/perk_overviews_ui.hpp"
#include "ui/screens/run/screen_run.hpp"

namespace zarn::tubeway2 {

class Pool;

// The run screen's system: loads the screen with Home, shows it once the player exists, turns
// the run's one-shot gains into pooled feedback widgets, feeds the screen the run data, the
// board, the power-ups and the player's place every frame of the intro and the run, turns the
// pause button into a pause request and fills the perk strip. The screen is not registered
// under a screen tag: no screen event opens or closes it.
class ScreenRunSystem final : public common::EcsSystem<ScreenRunSystem>,
                              public common::IEcsLoadSystem,
                              public plat::ecs::IInit,
                              public plat::ecs::IRun,
                              public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenRunSystem";

    ScreenRunSystem(common::Log log, const UIViewHandle& view, UIScreenReference<ScreenRun> reference,
                    Gamedata::PerksCollection perksCollection, Gamedata::DasherCollection dasherCollection);
    // A screen or widgets still there go too: they point into the world and the shared record.
    ~ScreenRunSystem() override;

    // Loads the screen into the layer, inactive; a failed load faults the task.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    // Tears down the four pools (widgets in flight go with them, and the entities made for the
    // extra-board and key widgets), takes the screen's timeline registrations back, ends the
    // wait for the perk strip and unloads the screen.
    void destroy(plat::ecs::Systems& systems) override;

    // The pause button: only in the run, with a player who is not dying.
    void Pause(plat::ecs::Systems& systems);
    // The dasher's perks in unlock order, each lit by the dasher's level, with its icon. An id
    // without a perk kind or an icon throws KeyNotFoundException.
    std::vector<PerkOverviewsUI::Overview> GetOverviews();

    ScreenRun* Screen() const { return _screen.try_get(); }
    // The wait for the perk strip started by the last init.
    const plat::async::Task<>& PerkOverviewsTask() const { return _perkOverviews; }
    // Pools, for the tests and the benchmark.
    Pool* ScorePool() const { return _scorePool.get(); }
    Pool* PerkTriggerPool() const { return _perkTriggerPool.get(); }

private:
    plat::async::Task<> SetPerkOverviewsAsync(plat::async::CancellationToken token);
    plat::async::Task<> LogOverviewFailure(plat::async::Task<> overviews);
    void CreateScoreWidgets();
    void CreatePowerupWidgets();
    void CreatePerkVisuals();
    void CreateBoardPerkVisuals(plat::ecs::Systems& systems);
    void CreateKeyVisuals(plat::ecs::Systems& systems);
    void UpdatePlayer(ScreenRun& screen, plat::ecs::Entity player);
    // Spawns the template under parent and places it above the player anchor; null (logged)
    // without a template.
    plat::SceneObject* SpawnWidget(Pool& pool, const plat::Handle<plat::SceneObject>& prefab, plat::Transform& parent,
                                   float offset, bool scale, std::string_view what);
    void AttachToPool(plat::ecs::Entity e, plat::SceneObject& widget, const std::shared_ptr<Pool>& pool);
    void EnsurePools();
    void TearDownPools();
    void UnloadScreen();

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectPool<PlayerBoardChargeComponent> _boards{this};
    plat::ecs::InjectPool<PlayerBoardFeedbackComponent> _feedbacks{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _players{this};
    plat::ecs::InjectPool<PlayerMagnetComponent> _playerMagnet{this};
    plat::ecs::InjectPool<PoolComponent> _pools{this};
    plat::ecs::InjectPool<ScoreFeedbackComponent> _scores{this};
    plat::ecs::InjectPool<TriggerFeedbackComponent> _triggers{this};
    plat::ecs::InjectPool<PowerupFeedbackComponent> _powerups{this};
    plat::ecs::InjectPool<PlayerCoinDoublerComponent> _playerCoinDoubler{this};
    plat::ecs::InjectPool<common::event::EventComponent<UIScreenEvent>> _uiEventPool{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent, common::event::EventComponent<UIScreenEvent>>> _uiFilter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ScoreFeedbackComponent, TriggerFeedbackComponent>> _scoreFilter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PowerupFeedbackComponent, TriggerFeedbackComponent>> _powerupFilter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerBoardChargeComponent, PlayerReferencesComponent>> _playerFilter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _playerMarker{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PoolComponent>> _pooled{this};
    common::Log _log;
    UIView& _view;
    UIScreenReference<ScreenRun> _reference;
    plat::Handle<ScreenRun> _screen;
    std::shared_ptr<Pool> _scorePool;
    std::shared_ptr<Pool> _boardPerkFeedbackPool;
    std::shared_ptr<Pool> _keyFeedbackPool;
    std::shared_ptr<Pool> _perkTriggerPool;
    Gamedata::PerksCollection _perksCollection;
    Gamedata::DasherCollection _dasherCollection;
    MovementHelper _helper;
    plat::ecs::PackedEntity _playerEntity{};
    plat::async::Task<> _perkOverviews;
    std::optional<plat::async::CancellationSource> _perkOverviewsScope;
};

}  // namespace zarn::tubeway2
