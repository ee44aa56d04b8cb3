#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/ui/button.hpp"
#include "ui/model/ui_screen.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

struct SharedData;

// The paused run: game time stands while it shows. Resume counts down in real time before the
// game moves again; end run ends the run at once.
class ScreenPause final : public UIScreen {
public:
    // The longest countdown a screen may author, in seconds; a longer one would leave the game
    // paused for good as far as a player can tell.
    static constexpr float kMaxTimeToResume = 60.0f;

    // finish runs on the end-run button, before EndRunEvent is pushed; resume at the end of the
    // countdown.
    void Init(SharedData& sharedData, std::function<void()> finish, std::function<void()> resume);

    // Starts the countdown, or starts it again.
    void Resume();
    void OnFinishGame();

    // Real seconds since the countdown started; -1 while none runs.
    float ResumeTime() const noexcept { return _resumeTime; }

    // The load rule: the countdown lasts from 0 to kMaxTimeToResume seconds.
    static void CheckLoaded(const plat::Object& instance, std::vector<std::string>& errors);
    static void reflect(plat::TypeBuilder<ScreenPause>& t);

protected:
    void on_enable() override;
    void update() override;
    void on_destroy() override;

private:
    void RemoveListeners();

    plat::Handle<plat::Button> _finishGame;
    plat::Handle<plat::Button> _resumeGame;
    plat::Handle<plat::Animator> _resumeAnimator;
    float _timeToResume = 3.0f;
    std::function<void()> _finish;
    std::function<void()> _resume;
    SharedData* _sharedData = nullptr;
    float _resumeTime = -1.0f;

    static const int _resumeHash;
    static const int _resetHash;
};

}  // namespace zarn::tubeway2
