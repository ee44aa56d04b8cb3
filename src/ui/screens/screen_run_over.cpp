/*
 * Presents the result of a finished run and lets the player leave it once. Enabling the screen
 * reads the run and the profile from the shared data and restarts the counters; the continue
 * button calls the action given to Init, but only while the game is in the RunOver state. Init
 * therefore has to come before the screen is first enabled, or the report is left unset.
 */
#include "ui/screens/screen_run_over.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"

#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/events.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"

namespace zarn::tubeway2 {

const int ScreenRunOver::TriggerNewHighscore = plat::animator_id("NewHighScore");

void ScreenRunOver::Init(SharedData& sharedData, std::function<void()> continueAction) {
    _sharedData = &sharedData;
    _continueAction = std::move(continueAction);
    if (plat::Button* button = _continueButton.try_get()) {
        // Keeps a single handler on the button if Init is called again.
        button->on_click().remove_all_listeners();
        button->on_click().add_listener([this] { OnContinue(); });
    }
    sharedData.TimelineEvents.Push(AddTimelineAnimatorEvent{_animatorTag, _animator});
    SetupAudioEmitters(owner(), sharedData);
}

void ScreenRunOver::OnContinue() {
    // The run is banked on entering RunOver; leaving before that would lose it, so an early
    // press is ignored and the button stays usable.
    if (!_sharedData || _sharedData->State.Current != GameState::RunOver) return;
    if (plat::Button* button = _continueButton.try_get()) {
        // The button's own flag stops a second press, and nothing in this class sets it back.
        if (!button->interactable()) return;
        button->set_interactable(false);
    }
    if (_continueAction) _continueAction();
}

void ScreenRunOver::UpdateReport(std::int32_t coinsEarned, std::int32_t scoreEarned, bool isNewHighScore) {
    // Begin, End and Blend are set together so that a count starts afresh: 250 coins give Begin 0,
    // End 250 and Blend 0.
    auto restart = [](plat::Handle<UIInterpolatedNumber>& counter, std::int32_t end) {
        if (UIInterpolatedNumber* number = counter.try_get()) {
            number->Begin = 0;
            number->End = end;
            number->Blend = 0.0f;
        }
    };
    restart(_coins, coinsEarned);
    restart(_score, scoreEarned);
    // The outline gets the same end as the score, so that both show the same number.
    restart(_score_outline, scoreEarned);
    if (isNewHighScore)
        if (plat::Animator* animator = _animator.try_get()) animator->set_trigger(TriggerNewHighscore);
}

void ScreenRunOver::on_enable() {
    // Without a run the counters keep their earlier values.
    if (!_sharedData || !_sharedData->Run) return;
    const RunData& run = *_sharedData->Run;
    // Read before the run is banked: the value from before this run.
    const std::int32_t highscore = _sharedData->Profile ? _sharedData->Profile->CurrentCharacterHighscore() : 0;
    // Only a strictly higher score counts: with 500 stored, a run of 500 is no new high score and
    // 501 is. Without a profile the stored value is 0, so a score above 0 is enough.
    UpdateReport(run.Coins, run.Score, highscore < run.Score);
}

void ScreenRunOver::update() {
    // Steps the animator by zero time on the first update only. _posed is not reset on enabling,
    // so showing the screen again does not repeat it.
    if (_posed) return;
    _posed = true;
    if (plat::Animator* animator = _animator.try_get()) animator->update(0.0f);
}

void ScreenRunOver::on_destroy() {
    // The handler captures this screen and must not outlive it on the button.
    if (plat::Button* button = _continueButton.try_get()) button->on_click().remove_all_listeners();
}

void ScreenRunOver::reflect(plat::TypeBuilder<ScreenRunOver>& t) {
    t.field("_animator", &ScreenRunOver::_animator, plat::Required)
        .field("_animatorTag", &ScreenRunOver::_animatorTag)
        .field("_coins", &ScreenRunOver::_coins, plat::Required)
        .field("_score", &ScreenRunOver::_score, plat::Required)
        .field("_score_outline", &ScreenRunOver::_score_outline, plat::Required)
        .field("_continueButton", &ScreenRunOver::_continueButton, plat::Required);
}

}  // namespace zarn::tubeway2
