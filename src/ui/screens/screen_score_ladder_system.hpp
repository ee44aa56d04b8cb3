#pragma once

#include <functional>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/dasher_ladder.hpp"
#include "meta/rewards/reward_claim_helper.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/framework/ui_view.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/components/ui_component.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui/model/ui_screen_reference.hpp"
#include "ui/screens/screen_score_ladder.hpp"

namespace zarn::tubeway2 {

class CharactersDataConfig;
class CurrencyConfig;
class DasherLadderRewardConfig;

// Loads the score ladder once, when the game starts, registers it under its screen tag and
// turns each claim into the screen that shows the reward: the dasher unlock screen for an
// unlock, the reward screen for the rest. It stays loaded for the rest of the game.
class ScreenScoreLadderSystem final : public common::EcsSystem<ScreenScoreLadderSystem>,
                                      public common::IEcsLoadSystem,
                                      public plat::ecs::IInit,
                                      public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenScoreLadderSystem";

    // The configurations may be null: the rows and rewards then go without icons.
    ScreenScoreLadderSystem(const UIViewHandle& view, UIScreenReference<ScreenScoreLadder> reference,
                            Gamedata::LadderCollection ladderCollection, const CurrencyConfig* currencyConfig,
                            const DasherLadderRewardConfig* rewardConfig, const CharactersDataConfig* characters,
                            Gamedata::DasherCollection dasherCollection);
    // The screen goes with the system: its disable handler reads the shared record, which goes
    // right after the systems.
    ~ScreenScoreLadderSystem() override;

    // Fails with the load's failure.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void init(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    // A claim that changed nothing (no strategy took it) opens nothing, with a warning.
    void OnClaimReward(const RewardClaimHelper::ClaimResult& result, std::function<void()> continuation);

    ScreenScoreLadder* Screen() const { return _scoreLadder.try_get(); }

private:
    void OpenDasherUnlock(const RewardClaimHelper::ClaimResult& result);
    void OpenReward(const RewardClaimHelper::ClaimResult& result, std::function<void()> continuation);
    void PushScreenEvent(const UIScreenEvent& event);

    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent>> _uiFilter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent, common::event::EventComponent<UIScreenEvent>>> _uiEventFilter{
        this};
    plat::ecs::InjectPool<UIComponent> _uiPool{this};
    plat::ecs::InjectPool<common::event::EventComponent<UIScreenEvent>> _uiEventPool{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    UIView& _view;
    UIScreenReference<ScreenScoreLadder> _scoreLadderReference;
    Gamedata::LadderCollection _ladderCollection;
    const CharactersDataConfig* _charactersDataConfig;
    const CurrencyConfig* _currencyConfig;
    const DasherLadderRewardConfig* _dasherLadderRewardConfig;
    Gamedata::DasherCollection _dasherCollection;
    plat::Handle<ScreenScoreLadder> _scoreLadder;
};

}  // namespace zarn::tubeway2
