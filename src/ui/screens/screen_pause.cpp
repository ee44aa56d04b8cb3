/*
 * Holds the game paused while it shows and leads out of the pause by one of two buttons. Enabling
 * it stops game time; the resume button starts a countdown that update advances in real time until
 * the _resume callback lets the game go on, and the other button ends the run at once. Init must
 * come before the first enabling, since without the shared record nothing is paused.
 */
#include "ui/screens/screen_pause.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"

#include <cmath>
#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/events.hpp"
#include "platform/base/format.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "ui/model/events/end_run_event.hpp"
#include "ui/model/events/game_unpaused_event.hpp"

namespace zarn::tubeway2 {

const int ScreenPause::_resumeHash = plat::animator_id("Play");
const int ScreenPause::_resetHash = plat::animator_id("Reset");

// Old listeners are removed before new ones are added, so a repeated Init does not make one click
// act twice.
void ScreenPause::Init(SharedData& sharedData, std::function<void()> finish, std::function<void()> resume) {
    _sharedData = &sharedData;
    _finish = std::move(finish);
    _resume = std::move(resume);
    SetupAudioEmitters(owner(), sharedData);
    RemoveListeners();
    if (plat::Button* button = _finishGame.try_get()) button->on_click().add_listener([this] { OnFinishGame(); });
    if (plat::Button* button = _resumeGame.try_get()) button->on_click().add_listener([this] { Resume(); });
}

// The callback comes first: with ScreenPauseSystem it has already hidden the screen and restarted
// time when the event is pushed.
void ScreenPause::OnFinishGame() {
    if (_finish) _finish();
    if (_sharedData) _sharedData->Events.Push(EndRunEvent{});
}

// The event marks the start of the countdown, not its end: Time.Paused stays true until _resume
// runs.
void ScreenPause::Resume() {
    if (plat::Animator* animator = _resumeAnimator.try_get()) animator->set_trigger(_resumeHash);
    _resumeTime = 0.0f;
    if (_sharedData) _sharedData->Events.Push(GameUnpausedEvent{});
}

void ScreenPause::on_enable() {
    if (plat::Animator* animator = _resumeAnimator.try_get()) animator->set_trigger(_resetHash);
    // Drops the count left from the last showing, which would otherwise resume the game without a
    // click.
    _resumeTime = -1.0f;
    if (_sharedData) _sharedData->Time.Paused = true;
}

void ScreenPause::update() {
    if (!_sharedData || _resumeTime < 0.0f) return;
    // Real time: the game's time stands still while the screen shows.
    _resumeTime += _sharedData->Time.DeltaUnscaled;
    // With 3 seconds to wait and frames of 0.5 seconds, the sixth update after the click resumes;
    // with 0 the first one does. The count is not reset here, so _resume has to hide the screen or
    // it would be called again at the next update.
    if (_resumeTime >= _timeToResume && _resume) _resume();
}

void ScreenPause::RemoveListeners() {
    if (plat::Button* button = _finishGame.try_get()) button->on_click().remove_all_listeners();
    if (plat::Button* button = _resumeGame.try_get()) button->on_click().remove_all_listeners();
}

void ScreenPause::on_destroy() { RemoveListeners(); }

void ScreenPause::CheckLoaded(const plat::Object& instance, std::vector<std::string>& errors) {
    const auto* screen = dynamic_cast<const ScreenPause*>(&instance);
    if (!screen) return;
    const float time = screen->_timeToResume;
    // The finite test is needed for NaN, which fails both comparisons and would pass as in range;
    // update could then never reach it and the game would stay paused. The limits 0 and 60
    // themselves are accepted.
    if (!std::isfinite(time) || time < 0.0f || time > kMaxTimeToResume)
        errors.push_back(
            plat::format("its _timeToResume of {0} s is not a countdown of 0 to {1} s", time, kMaxTimeToResume));
}

void ScreenPause::reflect(plat::TypeBuilder<ScreenPause>& t) {
    t.field("_finishGame", &ScreenPause::_finishGame, plat::Required)
        .field("_resumeGame", &ScreenPause::_resumeGame, plat::Required)
        .field("_resumeAnimator", &ScreenPause::_resumeAnimator, plat::Required)
        .field("_timeToResume", &ScreenPause::_timeToResume);
}

}  // namespace zarn::tubeway2
