/*
 * Turns per-frame game state into label texts, slider values and animator triggers for the run's
 * display. Init wires the pause button, pushes the animators onto the timeline event queue under
 * their tags and sets up the slots; Destroy pushes the matching removals and ends in Release,
 * which can also be called alone. In between, UpdateRunData and UpdateBoard compare what they get
 * with the copies kept in _prev and _charge and act on the differences. Scene references are
 * looked up with try_get at the point of use, so a missing one skips its own step and not the
 * whole update.
 */
#include "ui/screens/run/screen_run.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"

#include <limits>
#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/events.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/perks/perk_container.hpp"
#include "platform/base/format.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/device_locale.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/remove_timeline_animator_event.hpp"

namespace zarn::tubeway2 {

namespace {

// The ids are computed from the trigger names once, at static initialisation, and passed as ints
// to set_trigger. The strings must match the trigger names in the animator controllers.
const int TriggerCoinPickedUp = plat::animator_id("Coin_PickedUp");
const int TriggerBoardChargeIncreased = plat::animator_id("Board_Charge");
const int TriggerBoardReady = plat::animator_id("BoardMode_Enter");
const int TriggerBoardActivated = plat::animator_id("BoardMode_Pressed");
const int TriggedBoardNotReady = plat::animator_id("BoardMode_PressedNotReady");
const int TriggerBoardCompleted = plat::animator_id("BoardMode_Exit");
const int TriggerRunEnded = plat::animator_id("RunEnded");
const int TriggerBoardCollision = plat::animator_id("Board_Collision");
const int TriggerShowPrompt = plat::animator_id("BoardTapFeedback");

}  // namespace

void TaggedPowerupWidget::reflect(plat::TypeBuilder<TaggedPowerupWidget>& t) {
    t.field("Tag", &TaggedPowerupWidget::Tag).field("Widget", &TaggedPowerupWidget::Widget);
}

ScreenRun::ScreenRun() {
    // Nothing real is this low, so the first update writes every counter.
    _prev.Score = std::numeric_limits<std::int32_t>::min();
    _prev.Coins = std::numeric_limits<std::int32_t>::min();
    _prev.Keys = std::numeric_limits<std::int32_t>::min();
    // This is -2^31, the lowest int32 value, which a float holds exactly.
    _prev.Multiplier = -2147483648.0f;
}

// Each call adds another pause listener, and Release is what takes them off, so a second Init
// needs a Release before it.
void ScreenRun::Init(common::event::Events& timelineEvents, plat::ecs::World& world, std::function<void()> onPause,
                     const Gamedata::PerksCollection& perksCollection, SharedData& sharedData) {
    _onPause = std::move(onPause);
    if (plat::Button* pause = _pause.try_get())
        pause->on_click().add_listener([this] {
            // The action is read from the member at each press, not captured, so an empty _onPause
            // makes the press do nothing.
            if (_onPause) _onPause();
        });
    timelineEvents.Push(AddTimelineAnimatorEvent{_rootAnimatorTag, _rootAnimator});
    timelineEvents.Push(AddTimelineAnimatorEvent{_scoreAnimatorTag, _scoreAnimator});
    timelineEvents.Push(AddTimelineAnimatorEvent{_perkoverviewAnimatorTag, _perkOverviewAnimator});
    for (const TaggedPowerupWidget& slot : _powerupWidgets) {
        // A slot without a widget is still announced, with an empty handle. Registrations
        // therefore stay one per slot, which is how Destroy removes them.
        plat::Animator* animator = nullptr;
        if (const PowerupDurationWidget* widget = slot.Widget.try_get())
            animator = widget->owner().get_component<plat::Animator>();
        timelineEvents.Push(AddTimelineAnimatorEvent{slot.Tag, plat::Handle<plat::Animator>(animator)});
    }
    // The root animator goes in a second time under the extra-board feedback tag, so Destroy has
    // to remove that tag as well.
    timelineEvents.Push(
        AddTimelineAnimatorEvent{common::DataTags::Animation::InRunUI_BoardPerkFeedback, _rootAnimator});
    for (const TaggedPowerupWidget& slot : _powerupWidgets)
        if (PowerupDurationWidget* widget = slot.Widget.try_get()) widget->Setup(world);
    _perksCollection = perksCollection;
    // Kept as a raw pointer: sharedData has to live until Release clears it, because
    // SetupSecretStarUI reads it on later enables.
    _sharedData = &sharedData;
    SetupAudioEmitters(owner(), sharedData);
}

// Removal goes by tag alone, so it also works for a slot whose widget is already gone.
void ScreenRun::Destroy(common::event::Events& timelineEvents) {
    timelineEvents.Push(RemoveTimelineAnimatorEvent{_rootAnimatorTag});
    timelineEvents.Push(RemoveTimelineAnimatorEvent{_scoreAnimatorTag});
    timelineEvents.Push(RemoveTimelineAnimatorEvent{_perkoverviewAnimatorTag});
    timelineEvents.Push(RemoveTimelineAnimatorEvent{common::DataTags::Animation::InRunUI_BoardPerkFeedback});
    for (const TaggedPowerupWidget& slot : _powerupWidgets) timelineEvents.Push(RemoveTimelineAnimatorEvent{slot.Tag});
    Release();
}

// Needs no event queue, so the system's destructor can call it without sending removal events.
// With _sharedData cleared, a later enable sets up the secret stars without the doubler.
void ScreenRun::Release() {
    for (const TaggedPowerupWidget& slot : _powerupWidgets)
        if (PowerupDurationWidget* widget = slot.Widget.try_get()) widget->Release();
    // This drops every listener on the button, including any that other code has added.
    if (plat::Button* pause = _pause.try_get()) pause->on_click().remove_all_listeners();
    _onPause = nullptr;
    _sharedData = nullptr;
}

// Each value is compared with the last one seen, so an unchanged frame formats no text. If only
// Score moves, from 100 to 120, only the score label is written. _prev moves on even where a label
// is missing, so that write is not tried again until the value changes.
void ScreenRun::UpdateRunData(const RunData& run) {
    // The culture is looked up only for a text that changed: finding it each frame costs more than the frame's texts.
    if (run.Score != _prev.Score) {
        if (plat::TextLabel* label = _scoreText.try_get())
            label->set_text(plat::to_text(run.Score, "N0", plat::text::current_culture()));
        _prev.Score = run.Score;
    }
    if (run.Coins != _prev.Coins) {
        if (plat::TextLabel* label = _coinText.try_get()) label->set_text(plat::to_text(run.Coins));
        _prev.Coins = run.Coins;
    }
    if (run.Multiplier != _prev.Multiplier) {
        if (plat::TextLabel* label = _multiplierText.try_get())
            label->set_text(plat::format(plat::text::current_culture(), "x{0}", run.Multiplier));
        _prev.Multiplier = run.Multiplier;
    }
    // This tests a flag, not a difference: the trigger fires on each update whose run data has it
    // set.
    if (run.CoinPickedUp) Fire(_rootAnimator, TriggerCoinPickedUp);
}

// _charge holds the component from the previous update. The state and energy tests need that old
// copy, so it is replaced only after both.
void ScreenRun::UpdateBoard(const PlayerBoardChargeComponent& charge, PlayerBoardFeedbackComponent& feedback) {
    if (charge.State != _charge.State) {
        switch (charge.State) {
            // Both animators get the exit trigger here; Disabled gives it to the score animator
            // alone and sends RunEnded to the root animator.
            case ChargeState::Charging:
                Fire(_scoreAnimator, TriggerBoardCompleted);
                Fire(_rootAnimator, TriggerBoardCompleted);
                break;
            case ChargeState::Full: Fire(_rootAnimator, TriggerBoardReady); break;
            case ChargeState::Draining:
                // Full fires the ready trigger by itself. A forced activation gets it here, set
                // just before the activated one.
                if (charge.ForceActivated) Fire(_rootAnimator, TriggerBoardReady);
                Fire(_rootAnimator, TriggerBoardActivated);
                break;
            case ChargeState::Disabled:
                Fire(_scoreAnimator, TriggerBoardCompleted);
                Fire(_rootAnimator, TriggerRunEnded);
                break;
        }
    }
    if (feedback.ShowPrompt) {
        // Clearing the flag in the caller's component makes one request play one prompt.
        feedback.ShowPrompt = false;
        Fire(_rootAnimator, TriggerShowPrompt);
    }
    // Only a rise counts: energy going from 3 to 4 fires the trigger, while going from 4 to 3 or
    // staying at 4 does not.
    if (_charge.Energy < charge.Energy) Fire(_rootAnimator, TriggerBoardChargeIncreased);
    _boardSlider.Update(charge.Energy, charge.EnergyRequired, _rootAnimator.try_get());
    _charge = charge;
    if (_charge.WarnNotFull) Fire(_rootAnimator, TriggedBoardNotReady);
}

void ScreenRun::UpdateMagnet(const PlayerMagnetComponent& magnet) {
    // The slot is looked up by tag on each call; if there is none, or its widget is missing, the
    // update is dropped.
    if (PowerupDurationWidget* slot = Slot(common::DataTags::Themed::PickupMagnet))
        slot->UpdateWidget(magnet.DurationLeft, magnet.Duration);
}

void ScreenRun::UpdateCoinDoubler(const PlayerCoinDoublerComponent& doubler) {
    if (PowerupDurationWidget* slot = Slot(common::DataTags::Themed::PickupCoinDoubler))
        slot->UpdateWidget(doubler.DurationLeft, doubler.Duration);
}

// The point is used directly as an anchored position, so the caller has to project the player's
// world position first.
void ScreenRun::UpdatePlayerAnchor(const plat::Vec2& point) {
    // The point mostly stays put while the camera follows the player; an unchanged anchor keeps
    // its change stamp, so what caches the UI's poses stays valid.
    if (plat::RectTransform* anchor = _playerAnchor.try_get(); anchor && anchor->anchored_position() != point)
        anchor->set_anchored_position(point);
}

void ScreenRun::OnBoardEvent(const BoardStateChangeEvent& event) {
    // Other states and reasons pass without a trigger here; UpdateBoard follows board mode itself
    // through the charge state.
    if (event.State == BoardState::Deactivated && event.Reason == BoardStateChangeReason::Collision)
        Fire(_rootAnimator, TriggerBoardCollision);
}

void ScreenRun::OnBadgeEvent(const AddExtraBoardEvent& event) {
    // With several events in one frame the last one decides, since each call simply sets the
    // badge.
    if (plat::SceneObject* badge = _boardBadge.try_get()) badge->set_active(event.Activate);
}

void ScreenRun::PlayParticle() {
    if (plat::ParticleSystem* particles = _chargeParticles.try_get()) particles->play();
}

void ScreenRun::on_enable() { SetupSecretStarUI(); }

void ScreenRun::start() {
    // The first pose shows at once, before the first trigger moves the animator on.
    if (plat::Animator* animator = _rootAnimator.try_get()) animator->update(0.0f);
}

// The doubler counts only if the shared data and the profile are there, the dasher is
// kSecretStarCharacter, the perk is registered and it is unlocked at that dasher's level. If a
// test fails hasDoubler stays false, and the stars are still told so.
void ScreenRun::SetupSecretStarUI() {
    bool hasDoubler = false;
    if (_sharedData && _sharedData->Profile && _sharedData->Profile->Character() == kSecretStarCharacter)
        if (const Perks::IPerk* perk = PerkContainer::TryGetValue(common::DataTags::Perks::Ids_SecretStarDoubler))
            hasDoubler = perk->IsUnlocked(_perksCollection, _sharedData->Profile->GetDasherLevel(kSecretStarCharacter));
    if (SecretStarUI* stars = _secretStarUI.try_get()) stars->Setup(hasDoubler);
}

void ScreenRun::Fire(plat::Handle<plat::Animator>& animator, int trigger) {
    if (plat::Animator* a = animator.try_get()) a->set_trigger(trigger);
}

// The first slot with the tag decides: if its widget is missing the result is null, even when a
// later slot has the same tag.
PowerupDurationWidget* ScreenRun::Slot(common::DataTag tag) const {
    for (const TaggedPowerupWidget& slot : _powerupWidgets)
        if (slot.Tag == tag) return slot.Widget.try_get();
    return nullptr;
}

// An object of another type passes without an error. Slot tags are not checked here, only printed.
void ScreenRun::CheckLoaded(const plat::Object& instance, std::vector<std::string>& errors) {
    const auto* s = dynamic_cast<const ScreenRun*>(&instance);
    if (!s) return;
    // The bar and the slots are records of the screen: their references are checked here.
    if (!s->_boardSlider._slider) errors.push_back("its required reference _boardSlider._slider is not set");
    // Indexes in the messages count from 0, so the second slot is reported as slot 1.
    for (std::size_t i = 0; i < s->_powerupWidgets.size(); ++i)
        if (!s->_powerupWidgets[i].Widget)
            errors.push_back(
                plat::format("its power-up slot {0} ({1}) has no Widget", i, s->_powerupWidgets[i].Tag.ToString()));
}

void ScreenRun::reflect(plat::TypeBuilder<ScreenRun>& t) {
    using S = ScreenRun;
    // The strings are the names by which authored data finds the members, so a renamed string no
    // longer matches existing data. The feedback templates are registered without Required;
    // CheckScreenRunContent reports on them instead. Run-time state such as _charge and _prev is
    // left out.
    t.field("_pause", &S::_pause, plat::Required)
        .field("_secretStarUI", &S::_secretStarUI, plat::Required)
        .field("_perkOverviewsUI", &S::_perkOverviewsUI, plat::Required)
        .field("_rootAnimator", &S::_rootAnimator, plat::Required)
        .field("_rootAnimatorTag", &S::_rootAnimatorTag)
        .field("_scoreAnimator", &S::_scoreAnimator, plat::Required)
        .field("_perkOverviewAnimator", &S::_perkOverviewAnimator, plat::Required)
        .field("_scoreAnimatorTag", &S::_scoreAnimatorTag)
        .field("_perkoverviewAnimatorTag", &S::_perkoverviewAnimatorTag)
        .field("_boardSlider", &S::_boardSlider)
        .field("_boardAnchor", &S::_boardAnchor, plat::Required)
        .field("_chargeParticles", &S::_chargeParticles, plat::Required)
        .field("_boardBadge", &S::_boardBadge, plat::Required)
        .field("_powerupWidgets", &S::_powerupWidgets)
        .field("_scoreText", &S::_scoreText, plat::Required)
        .field("_coinText", &S::_coinText, plat::Required)
        .field("_multiplierText", &S::_multiplierText, plat::Required)
        .field("_scoreFeedbackTemplate", &S::_scoreFeedbackTemplate)
        .field("_powerUpTemplate", &S::_powerUpTemplate)
        .field("_perkTriggerTemplate", &S::_perkTriggerTemplate)
        .field("_multiplierFeedbackTemplate", &S::_multiplierFeedbackTemplate)
        .field("_secretStarFeedbackTemplate", &S::_secretStarFeedbackTemplate)
        .field("_boardPerkFeedback", &S::_boardPerkFeedback)
        .field("_keyFeedback", &S::_keyFeedback)
        .field("_playerAnchor", &S::_playerAnchor, plat::Required)
        .field("_scoreAnchor", &S::_scoreAnchor, plat::Required)
        .field("_multiplierAnchor", &S::_multiplierAnchor, plat::Required)
        .field("_perkTriggerTransform", &S::_perkTriggerTransform, plat::Required)
        .field("perkTriggerOffset", &S::perkTriggerOffset)
        .field("scoreWidgetOffset", &S::scoreWidgetOffset)
        .field("powerupWidgetOffset", &S::powerupWidgetOffset)
        .field("keyWidgetOffset", &S::keyWidgetOffset)
        .method("PlayParticle", &S::PlayParticle);
}

}  // namespace zarn::tubeway2
