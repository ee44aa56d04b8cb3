/*
 * Loads the score ladder screen through its view, registers it under its tag and turns the claims
 * it reports into screen events. Load has to come before init, which hands the loaded screen its
 * data and the claim callback and does nothing while no screen is held. From then on a claim
 * travels from the screen through that callback to OnClaimReward, which picks the follow-up screen
 * by reward type, and the chosen opener fills a context and pushes it with the event. The ladder
 * and dasher collections live in the system and are handed out by reference or pointer, so they
 * must outlast the screens that read them.
 */
#include "ui/screens/screen_score_ladder_system.hpp"

#include <memory>
#include <utility>

#include "core/event/events.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/rewards/dasher_unlock_context.hpp"
#include "meta/model/rewards/reward_context.hpp"
#include "platform/render/material.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/events/reward_claimed.hpp"
#include "ui/screens/ladder_reward_portrait.hpp"

namespace zarn::tubeway2 {

using common::DataTags;

// The view is resolved once and kept as a reference, so it has to outlive the system: the
// destructor still unloads through it. The two collections are owned here, while the
// configurations stay plain pointers that the system does not free.
ScreenScoreLadderSystem::ScreenScoreLadderSystem(const UIViewHandle& view,
                                                 UIScreenReference<ScreenScoreLadder> reference,
                                                 Gamedata::LadderCollection ladderCollection,
                                                 const CurrencyConfig* currencyConfig,
                                                 const DasherLadderRewardConfig* rewardConfig,
                                                 const CharactersDataConfig* characters,
                                                 Gamedata::DasherCollection dasherCollection)
    : _view(UIViews::Get(view)),
      _scoreLadderReference(std::move(reference)),
      _ladderCollection(std::move(ladderCollection)),
      _charactersDataConfig(characters),
      _currencyConfig(currencyConfig),
      _dasherLadderRewardConfig(rewardConfig),
      _dasherCollection(std::move(dasherCollection)) {}

// Does the unloading when destroy has not run; after destroy the handle is empty and nothing
// happens here. The screen is switched off before it is unloaded, while the members it was given
// still exist.
ScreenScoreLadderSystem::~ScreenScoreLadderSystem() {
    if (ScreenScoreLadder* screen = _scoreLadder.try_get()) {
        screen->SetActive(false);
        _view.Unload(*screen);
    }
}

// Registration waits for the load, so the tag does not lead to a screen that is still loading. If
// the load throws, the handle stays empty and init returns early.
plat::async::Task<> ScreenScoreLadderSystem::Load(plat::ecs::Systems&) {
    ScreenScoreLadder* screen = co_await _view.Load(_scoreLadderReference);
    _scoreLadder = plat::Handle<ScreenScoreLadder>(screen);
    UIScreenRegistration::RegisterScreen(*_uiFilter, *_uiPool, DataTags::Screens::ScoreLadder, *screen);
}

void ScreenScoreLadderSystem::init(plat::ecs::Systems&) {
    ScreenScoreLadder* screen = _scoreLadder.try_get();
    if (!screen) return;
    // The callback captures this, and the ladder collection is passed by reference, so the screen
    // must not report a claim once the system is gone.
    screen->Init(*_shared, _ladderCollection, _currencyConfig, _dasherLadderRewardConfig, _charactersDataConfig,
                 [this](const RewardClaimHelper::ClaimResult& result, std::function<void()> continuation) {
                     OnClaimReward(result, std::move(continuation));
                 });
}

void ScreenScoreLadderSystem::destroy(plat::ecs::Systems&) {
    if (ScreenScoreLadder* screen = _scoreLadder.try_get()) _view.Unload(*screen);
    // An emptied handle keeps the destructor from unloading the same screen again.
    _scoreLadder.reset();
    UIScreenRegistration::DeregisterScreen(_uiPool->world(), DataTags::Screens::ScoreLadder);
}

void ScreenScoreLadderSystem::OnClaimReward(const RewardClaimHelper::ClaimResult& result,
                                            std::function<void()> continuation) {
    // Leaving here also skips the RewardClaimed event and drops the continuation uncalled.
    if (result.ClaimType == ClaimType::Invalid) {
        common::Logs::Game().WarningFormat("The ladder's reward {0} x {1} was not claimed: no claim strategy took it",
                                           common::DataTag(result.ClaimedReward.RewardType),
                                           result.ClaimedReward.Value);
        return;
    }
    // Only the reward screen receives the continuation; for a DasherUnlock reward it is discarded
    // without being run.
    if (result.ClaimedReward.RewardType == DataTags::Currencies::DasherUnlock) OpenDasherUnlock(result);
    else OpenReward(result, std::move(continuation));
    // Pushed after the screen event, whichever of the two screens was chosen.
    _shared->Events.Push(RewardClaimed{});
}

void ScreenScoreLadderSystem::OpenDasherUnlock(const RewardClaimHelper::ClaimResult& result) {
    auto context = std::make_shared<DasherUnlockContext>();
    context->Value = result.ClaimedReward.Value;
    context->ActivateImmideatly = false;
    PushScreenEvent(UIScreenEvent{DataTags::Screens::DasherUnlockReward, std::move(context), true});
}

// The context takes copies of the amount, tag and claim type, so the result may go once this
// returns. The shared record, dasher collection and characters configuration are passed as
// pointers and have to stay alive while the reward screen uses them.
void ScreenScoreLadderSystem::OpenReward(const RewardClaimHelper::ClaimResult& result,
                                         std::function<void()> continuation) {
    const Gamedata::Reward& reward = result.ClaimedReward;
    auto context = std::make_shared<RewardContext>();
    context->Title = RewardClaimHelper::GetRewardTitle(result);
    context->OnTapAction = std::move(continuation);
    context->Amount = reward.Value;
    if (_currencyConfig) {
        // The look is found by the reward's base currency, not by the reward tag itself. Without a
        // currency configuration the context keeps its default material and icon.
        const CurrencyConfig::CurrencyReference& look =
            _currencyConfig->GetCurrencyConfig(Utility::Currencies::GetBaseCurrencyOrDefault(reward.RewardType));
        // The cast yields null when the reference holds something other than a Material, so the
        // context then carries no material.
        context->CurrencyMaterial = dynamic_cast<plat::Material*>(look.Material);
        context->CurrencyIcon = look.Icon;
    }
    context->PortraitSprite = LadderRewardPortrait(_dasherLadderRewardConfig, reward.RewardType);
    context->RewardDataTag = reward.RewardType;
    context->ClaimType = result.ClaimType;
    context->SharedData = &*_shared;
    context->DasherCollection = &_dasherCollection;
    context->CharactersDataConfig = _charactersDataConfig;
    PushScreenEvent(UIScreenEvent{DataTags::Screens::ScreenReward, std::move(context), true});
}

void ScreenScoreLadderSystem::PushScreenEvent(const UIScreenEvent& event) {
    UIScreenRegistration::PushScreenEvent(*_uiEventFilter, *_uiEventPool, event);
}

}  // namespace zarn::tubeway2
