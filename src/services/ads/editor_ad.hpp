#pragma once

#include <cstdint>
#include <string>

#include "platform/async/lifetime.hpp"
#include "platform/async/task.hpp"
#include "platform/base/color.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/object.hpp"
#include "services/ads/watch_failure_type.hpp"

namespace plat {
class Engine;
class SceneObject;
class TextLabel;
}  // namespace plat

namespace zarn::ads {

// A simulated ad for development without an ad network: a full-screen overlay that counts down
// in unscaled time, succeeds or fails at its failure rate (drawn from the engine's seeded
// random source) and closes when the left Control key goes down. Shown once.
//
// Its coroutines end with it: destroying the ad mid-show removes the overlay, and no wait it
// started resumes into it. A listener may destroy the ad from inside an event.
class EditorAd {
public:
    static constexpr const char* AdCanvasTitle = "DUMMY_CANVAS";
    static constexpr const char* AdPanelTitle = "DUMMY_PANEL";
    static constexpr const char* AdLabelTimer = "Timer Label";
    static constexpr const char* AdLabelCenter = "Center Label";
    static constexpr const char* AdFont = "Arial.ttf";

    EditorAd(float duration, float failureRate, float adOpenDelay, float adCloseDelay, WatchFailureType failureType,
             plat::Color backgroundColor, std::string name, std::int32_t canvasSortOrder);
    ~EditorAd();
    EditorAd(const EditorAd&) = delete;
    EditorAd& operator=(const EditorAd&) = delete;

    plat::EngineEvent<> OnShow, OnClosed, OnSuccess;

    // Starts the show on the main thread of the current engine and returns; a second call does
    // nothing.
    void Show();
    // The left Control key went down this frame.
    static bool CloseButtonHit();
    void ShowAdSuccess();
    void ShowAdFailure();
    // Removes the overlay at once and reports the close after the close delay; once.
    void CloseAd();

    // The ad fails when its rate is above 0 and above the draw (uniform in 0..1, both ends).
    static bool IsFailure(float failureRate, float draw) { return failureRate > 0.0f && failureRate > draw; }

    const std::string& Name() const { return _name; }
    bool ShouldClose() const { return _shouldClose; }
    // The overlay while it is shown; null before and after.
    plat::SceneObject* Canvas() const { return _canvas.try_get(); }

private:
    plat::async::Task<> ShowAsync();
    plat::async::Task<> Showing();
    plat::async::Task<> CloseAsync();
    void BuildOverlay(plat::Engine& engine);
    void DestroyOverlay();
    void SetTimerLabel(std::string text);

    float _adOpenDelay;
    float _adCloseDelay;
    plat::Color _backgroundColor;
    float _duration;
    float _failureRate;
    WatchFailureType _failureType;
    std::int32_t _canvasSortOrder;
    std::string _name;
    plat::Handle<plat::SceneObject> _canvas;
    bool _shouldClose = false;
    plat::Handle<plat::TextLabel> _timerLabel;
    bool _started = false;
    bool _closing = false;
    plat::async::LifetimeScope _lifetime;  // last: ends the waits before the rest goes
};

}  // namespace zarn::ads
