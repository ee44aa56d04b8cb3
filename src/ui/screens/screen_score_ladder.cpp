/*
 * Builds the ladder of score rewards for the player's character and lets reached steps be claimed.
 * Init or a LadderContext leads to UpdateLadder, which throws away all rows, builds new ones and
 * scrolls to the step that matters next; a claim goes through the same rebuild, so row states come
 * from the profile and are not patched in place. Portraits load asynchronously, and the images do
 * not own them: the screen holds the load handles and releases them when it is disabled or
 * destroyed. While enabled it also follows the profile's key balance.
 */
#include "ui/screens/screen_score_ladder.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "core/utils/truncate_to_int.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/rewards/reward_helper.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/device_locale.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"
#include "ui/model/events/ladder_context.hpp"
#include "ui/screens/ladder_reward_portrait.hpp"
#include "ui/widgets/ui_interpolated_number.hpp"
#include "ui/widgets/unowned_sprite.hpp"

namespace zarn::tubeway2 {

namespace {

using Currency = common::DataTags::Currencies;

// Loads the character's large portrait and hands it over; a load that ends after the screen is
// gone only lets go of its handle, and so does a failed one.
template <class OnLoaded>
void LoadPortrait(const CharactersDataConfig* characters, common::DataTag character,
                  const plat::Handle<ScreenScoreLadder>& screen, OnLoaded onLoaded) {
    const CharacterMetaInfo* meta = characters ? characters->GetCharacterMetaByTag(character) : nullptr;
    // Without a valid reference onLoaded is not called, so the image keeps what it shows.
    if (!meta || !meta->SpriteReference.runtime_key_is_valid()) return;
    const plat::LoadHandle<plat::Sprite> load = plat::current_assets().load<plat::Sprite>(meta->SpriteReference.key());
    // Captures a handle and not a pointer, because the screen may be destroyed before the load
    // ends.
    load.on_completed([screen, onLoaded](const plat::LoadHandle<plat::Sprite>& done) {
        // The argument is const, so a copy is taken that can be released or moved on.
        plat::LoadHandle<plat::Sprite> own = done;
        ScreenScoreLadder* alive = screen.try_get();
        if (!alive || !own.result()) {
            own.release();
            return;
        }
        // Ownership passes to the receiver here, which must keep the load handle or release it.
        onLoaded(*alive, std::move(own));
    });
}

}  // namespace

void ScreenScoreLadder::Init(SharedData& sharedData, const Gamedata::LadderCollection& ladderCollection,
                             const CurrencyConfig* currencyConfig, const DasherLadderRewardConfig* rewardConfig,
                             const CharactersDataConfig* characters, ClaimCallback onClaimReward) {
    _sharedData = &sharedData;
    _ladderCollection = &ladderCollection;
    _currencyConfig = currencyConfig;
    _dasherLadderRewardConfig = rewardConfig;
    _charactersDataConfig = characters;
    _onClaimReward = std::move(onClaimReward);
    // Taken before UpdateLadder starts a load that replaces it; UnloadHandles puts this sprite
    // back.
    if (const plat::Image* icon = _dasherIcon.try_get()) _authoredPortrait = icon->sprite();
    // Drops the state of an earlier set-up; UpdateLadder initialises it once there are rows.
    _autoScroller = AutoScroller();
    UpdateLadder();
    SetupAudioEmitters(owner(), sharedData);
}

void ScreenScoreLadder::ApplyContext(const std::shared_ptr<Context>& context) {
    const auto* ladder = dynamic_cast<const LadderContext*>(context.get());
    // A null context or one of another type leaves the screen as it is.
    if (!ladder) return;
    // Must be set before UpdateLadder, which compares each step with it.
    highscore = ladder->ScoreInitAmount;
    UpdateHeader(ladder->CoinsInitAmount, ladder->ScoreInitAmount);
    UpdateLadder();
}

void ScreenScoreLadder::UpdateHeader(std::int32_t coins, std::int32_t highScore) {
    if (plat::TextLabel* label = _coins.try_get()) {
        label->set_text(plat::to_text(coins));
        if (auto* number = label->owner().get_component<UIInterpolatedNumber>()) {
            // Begin and End are equal and Blend is 1, so the interpolator rests on the same number
            // as the label and does not resume an older count.
            number->Begin = coins;
            number->End = coins;
            number->Blend = 1.0f;
        }
    }
    // The keys come from the profile, unlike the coins and the score, which the caller passes in.
    if (PlayerProfile* profile = Profile()) OnKeysUpdated(profile->Keys());
    if (plat::TextLabel* label = _highscore.try_get())
        label->set_text(plat::to_text(highScore, "N0", plat::text::current_culture()));
}

void ScreenScoreLadder::UpdateLadder() {
    LoadPreviewAsync();
    // Until rows are built nothing scrolls.
    _isScrollerReady = false;
    // Only the handles go here; the row objects are destroyed through the content's children
    // below.
    _instantiatedScoreTierWidgets.clear();
    plat::ScrollRect* scroller = _scroller.try_get();
    plat::RectTransform* content = scroller ? scroller->content() : nullptr;
    // Out of the layout and the way at once; they go at the end of the frame.
    if (content)
        for (plat::Transform* child : content->children()) {
            child->owner().set_active(false);
            child->owner().destroy();
        }
    PlayerProfile* profile = Profile();
    const ScoreTierWidget* rowTemplate = _scoreTierElement.try_get();
    // Leaving here, the ladder is empty and the scroller stays off.
    if (!profile || !_ladderCollection || !content || !rowTemplate || !engine()) return;
    const common::DataTag character = profile->Character();
    const Gamedata::DasherLadder& ladder =
        Gamedata::LadderCollectionHelper::GetLadderOrDefault(*_ladderCollection, character);
    const auto& steps = ladder.DasherLadderSteps;
    const auto n = static_cast<std::int32_t>(steps.size());

    for (std::int32_t i = 0; i < n; ++i) {
        ScoreTierWidget& row = engine()->instantiate(*rowTemplate, content);
        row.owner().set_name(plat::format("Tier{0}", i));
        row.owner().set_active(true);
        row.transform().set_local_scale(plat::Vec3(1.0f));
        row.transform().set_local_position(plat::Vec3(0.0f));
        // The highest step comes first, step 0 last.
        row.transform().set_as_first_sibling();
        const Gamedata::DasherLadderStep& step = steps[static_cast<std::size_t>(i)];
        // For an unlock, Reward.Value is a character's tag and not an amount, so the row is filled
        // in another way.
        if (step.Reward.RewardType == Currency::DasherUnlock) SetDasherUnlock(step, row);
        else SetReward(step, row);
        // Kept in step order, so index i is step i although the rows lie the other way round on
        // screen.
        _instantiatedScoreTierWidgets.emplace_back(&row);
    }
    // An empty ladder has no front row, and the scroller stays off.
    if (n == 0) return;
    if (plat::RectTransform* first = plat::as_rect_transform(_instantiatedScoreTierWidgets.front()->transform()))
        _autoScroller.Init(*scroller, _sCurve, *first, _scrollStep, n);

    const std::vector<std::uint32_t>& claimed = profile->GetLadderClaimedRewards(character);
    // Starts at the top step and is lowered to the first step that is locked or waits to be
    // claimed. With steps at 100, 200 and 300 and a high score of 250, the target is step 2, the
    // locked one, if step 0 is claimed, and step 0 if it is not. With everything claimed it stays
    // at the top.
    std::int32_t target = n - 1;
    for (std::int32_t i = 0; i < n; ++i) {
        const Gamedata::DasherLadderStep& step = steps[static_cast<std::size_t>(i)];
        ScoreTierWidget& row = *_instantiatedScoreTierWidgets[static_cast<std::size_t>(i)];
        // The index goes into the hash with the step, and the profile's list of claimed rewards
        // holds these hashes.
        const std::uint32_t hash = Gamedata::DasherLadderStepExtensions::GetHash(step, i);
        const bool isClaimed = std::find(claimed.begin(), claimed.end(), hash) != claimed.end();
        row.SetState(RewardState::None);
        plat::Button* claim = row.ClaimRewardButton();
        // Only rows that can be claimed get a handler again below.
        if (claim) claim->on_click().remove_all_listeners();
        auto bindClaim = [&] {
            // The hash and the step are captured by value, since the press comes long after this
            // loop has ended.
            if (claim) claim->on_click().add_listener([this, hash, step] { ClaimReward(hash, step); });
        };
        // A score equal to the step's own counts as reached.
        if (highscore < step.Score) {
            row.SetState(RewardState::Locked);
            target = std::min(target, i);
        } else if (i + 1 < n && highscore < steps[static_cast<std::size_t>(i + 1)].Score) {
            // The highest reached step, with a higher one still to reach.
            if (isClaimed) {
                // This branch leaves the target alone; the next step is locked and will lower it
                // if nothing earlier did.
                row.SetState(RewardState::ClaimedRecent);
            } else {
                bindClaim();
                row.SetState(RewardState::AvailableRecent);
            }
        } else if (isClaimed) {
            row.SetState(RewardState::Claimed);
        } else {
            // The top step also ends up here once it is reached, as it has no next step to be
            // compared with.
            bindClaim();
            row.SetState(RewardState::Available);
            target = std::min(target, i);
        }
    }
    _autoScroller.ResetScrollerTo(target);
    // Set last, so update does not scroll before the scroller has its rows and target.
    _isScrollerReady = true;
}

void ScreenScoreLadder::SetReward(const Gamedata::DasherLadderStep& step, ScoreTierWidget& row) {
    const common::DataTag type = step.Reward.RewardType;
    // Stays null without a currency config; the row then gets the base currency's tag and no
    // currency icon.
    const CurrencyConfig::CurrencyReference* look =
        _currencyConfig ? &_currencyConfig->GetCurrencyConfig(Utility::Currencies::GetBaseCurrencyOrDefault(type))
                        : nullptr;
    row.SetRewardCurrencyType(look ? look->DataTag : Utility::Currencies::GetBaseCurrencyOrDefault(type));
    row.SetReward(plat::to_text(step.Reward.Value));
    row.SetScore(step.ScoreText);
    row.SetPortraitIcon(UnownedSprite(LadderRewardPortrait(_dasherLadderRewardConfig, type)));
    row.SetCurrencyIcon(UnownedSprite(look ? look->Icon : nullptr));
}

void ScreenScoreLadder::SetDasherUnlock(const Gamedata::DasherLadderStep& step, ScoreTierWidget& row) {
    row.SetScore(step.ScoreText);
    row.SetRewardCurrencyType(Currency::DasherUnlock);
    // The value is passed on as the tag of the character to unlock.
    SetDasherPortrait(step.Reward.Value, row);
}

void ScreenScoreLadder::SetDasherPortrait(common::DataTag character, ScoreTierWidget& row) {
    const plat::Handle<ScoreTierWidget> target(&row);
    LoadPortrait(_charactersDataConfig, character, plat::Handle<ScreenScoreLadder>(this),
                 [target](ScreenScoreLadder& screen, plat::LoadHandle<plat::Sprite> load) {
                     // A rebuild may have destroyed the row while its portrait was loading; the
                     // sprite is then not shown.
                     if (ScoreTierWidget* shown = target.try_get())
                         shown->SetPortraitIcon(UnownedSprite(load.result()));
                     // Kept even if the row is gone, so that UnloadHandles releases it with the
                     // others.
                     screen._spriteHandles.push_back(std::move(load));
                 });
}

void ScreenScoreLadder::LoadPreviewAsync() {
    PlayerProfile* profile = Profile();
    if (!profile) return;
    const common::DataTag character =
        _charactersDataConfig ? _charactersDataConfig->GetValidCharacterDataTagOrDefault(profile->Character())
                              : profile->Character();
    // Numbers the loads so that only the latest counts. If load 1 ends after load 2 has started, 1
    // no longer equals _previewLoads and its portrait is released, whichever ends first.
    const std::uint64_t loadNo = ++_previewLoads;
    // The portrait shown keeps its handle until the new one is in: the image does not own it.
    LoadPortrait(_charactersDataConfig, character, plat::Handle<ScreenScoreLadder>(this),
                 [loadNo](ScreenScoreLadder& screen, plat::LoadHandle<plat::Sprite> load) {
                     if (loadNo != screen._previewLoads) return load.release();
                     if (plat::Image* icon = screen._dasherIcon.try_get())
                         icon->set_sprite(UnownedSprite(load.result()));
                     // Released only after the image has its new sprite, so the image does not
                     // point at a portrait that is already let go.
                     if (screen._loadHandle.valid()) screen._loadHandle.release();
                     screen._loadHandle = std::move(load);
                 });
}

void ScreenScoreLadder::ClaimReward(std::uint32_t hash, const Gamedata::DasherLadderStep& step) {
    PlayerProfile* profile = Profile();
    if (!profile) return;
    RewardClaimHelper::ClaimResult result;
    try {
        result = RewardHelper::ClaimLadderReward(step.Reward, *profile, hash);
    } catch (const std::exception&) {
        // A failed claim is logged and ends here: no rebuild and no callback, so the row keeps its
        // button.
        common::Logs::Game().ErrorFormat("The ladder's reward {0} x {1} ('{2}') could not be claimed: {3}",
                                         common::DataTag(step.Reward.RewardType), step.Reward.Value, step.ScoreText,
                                         plat::message_of(std::current_exception()));
        return;
    }
    // Rebuilds the rows from the profile after the claim. The pressed row goes only at the end of
    // the frame, so its handler, which holds this step, still exists for the copy below.
    UpdateLadder();
    if (!_onClaimReward) return;
    // The callback may be run after the screen is gone, so it holds a handle and its own copies of
    // the step and the type.
    const plat::Handle<ScreenScoreLadder> self(this);
    const ClaimType type = result.ClaimType;
    _onClaimReward(result, [self, step, type] {
        if (ScreenScoreLadder* screen = self.try_get()) screen->OnRewardTapped(step, type);
    });
}

void ScreenScoreLadder::OnRewardTapped(const Gamedata::DasherLadderStep& step, ClaimType claimType) {
    switch (claimType) {
        case ClaimType::Invalid:
        case ClaimType::Coin:
        case ClaimType::DasherToken:
        case ClaimType::Key:
            if (PlayerProfile* profile = Profile())
                UpdateHeader(profile->Coins(), profile->CurrentCharacterHighscore());
            // Must follow UpdateHeader, which sets Blend to 1 and would end the count at once.
            if (claimType == ClaimType::Coin) StartTheCoinInterpolator(step.Reward.Value);
            return;
        // Claim types without a case above are refused with an exception.
        default: throw plat::ArgumentOutOfRangeException("claimType");
    }
}

void ScreenScoreLadder::StartTheCoinInterpolator(std::int32_t coinReward) {
    PlayerProfile* profile = Profile();
    plat::TextLabel* label = _coins.try_get();
    auto* number = label ? label->owner().get_component<UIInterpolatedNumber>() : nullptr;
    if (!profile || !number) return;
    const std::int32_t coins = profile->Coins();
    // The profile already includes the reward, so the count starts below it: 1200 coins after a
    // reward of 200 run from 1000 to 1200. The subtraction is done in double so that it cannot
    // overflow the int.
    number->Begin = common::TruncateToInt(static_cast<double>(coins) - coinReward);
    number->End = coins;
    number->Blend = 0.0f;
    if (plat::Animator* animator = _animator.try_get()) animator->set_trigger(_headerUpdateTrigger);
}

void ScreenScoreLadder::OnKeysUpdated(std::int32_t value) {
    // Used both by UpdateHeader and by the profile's event, so the label is written in one place.
    if (plat::TextLabel* label = _keys.try_get()) label->set_text(plat::to_text(value));
}

void ScreenScoreLadder::UnloadHandles() {
    for (plat::LoadHandle<plat::Sprite>& handle : _spriteHandles)
        if (handle.valid()) handle.release();
    _spriteHandles.clear();
    // Without a loaded portrait the icon was not replaced, so there is nothing to put back.
    if (!_loadHandle.valid()) return;
    // The released portrait goes at the end of the frame; the header shows the authored one.
    if (plat::Image* icon = _dasherIcon.try_get()) icon->set_sprite(_authoredPortrait);
    _loadHandle.release();
}

std::vector<ScoreTierWidget*> ScreenScoreLadder::Rows() const {
    std::vector<ScoreTierWidget*> rows;
    // A destroyed row gives a null entry and is not skipped, so positions still match the steps.
    for (const plat::Handle<ScoreTierWidget>& row : _instantiatedScoreTierWidgets) rows.push_back(row.try_get());
    return rows;
}

void ScreenScoreLadder::on_enable() {
    if (plat::Button* close = _close.try_get()) close->on_click().add_listener([this] { SetActive(false); });
    if (!_sharedData || !_sharedData->Profile) return;
    // Remembers which profile was subscribed to, without keeping it alive, because the shared data
    // may hold another one by the time of Unsubscribe.
    _subscribedProfile = _sharedData->Profile;
    _keysSubscription =
        _sharedData->Profile->OnKeysUpdatedEvent().Subscribe([this](std::int32_t value) { OnKeysUpdated(value); });
}

void ScreenScoreLadder::on_disable() {
    UIScreen::on_disable();
    _autoScroller.Reset();
    if (plat::Button* close = _close.try_get()) close->on_click().remove_all_listeners();
    // Enabling the screen does not rebuild it: scrolling and the released portraits come back only
    // with the next UpdateLadder.
    _isScrollerReady = false;
    UnloadHandles();
    Unsubscribe();
}

void ScreenScoreLadder::update() {
    if (_isScrollerReady && _sharedData) _autoScroller.Update(_sharedData->Time.Delta);
}

void ScreenScoreLadder::on_destroy() {
    Unsubscribe();
    // Repeated here because a load that ends after on_disable still stores its handle while the
    // screen exists.
    UnloadHandles();
}

void ScreenScoreLadder::Unsubscribe() {
    // A profile that no longer exists needs no unsubscribing. An id of 0 means no subscription,
    // and both members are reset, so a second call does nothing.
    if (const std::shared_ptr<PlayerProfile> profile = _subscribedProfile.lock())
        if (_keysSubscription != 0) profile->OnKeysUpdatedEvent().Unsubscribe(_keysSubscription);
    _subscribedProfile.reset();
    _keysSubscription = 0;
}

PlayerProfile* ScreenScoreLadder::Profile() const {
    return _sharedData && _sharedData->Profile ? _sharedData->Profile.get() : nullptr;
}

void ScreenScoreLadder::reflect(plat::TypeBuilder<ScreenScoreLadder>& t) {
    // None of these fields is marked Required, so the code has to check each widget handle before
    // using it.
    t.field("_close", &ScreenScoreLadder::_close)
        .field("_animator", &ScreenScoreLadder::_animator)
        .field("_dasherIcon", &ScreenScoreLadder::_dasherIcon)
        .field("_headerUpdateTrigger", &ScreenScoreLadder::_headerUpdateTrigger)
        .field("_highscore", &ScreenScoreLadder::_highscore)
        .field("_coins", &ScreenScoreLadder::_coins)
        .field("_keys", &ScreenScoreLadder::_keys)
        .field("_scroller", &ScreenScoreLadder::_scroller)
        .field("_scoreTierElement", &ScreenScoreLadder::_scoreTierElement)
        .field("_scrollStep", &ScreenScoreLadder::_scrollStep)
        .field("_sCurve", &ScreenScoreLadder::_sCurve);
}

}  // namespace zarn::tubeway2
