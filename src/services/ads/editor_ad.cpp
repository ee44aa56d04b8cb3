/*
 * Runs a simulated ad as a chain of detached coroutines. Show starts one that waits out the open
 * delay, builds the overlay and hands over to the countdown; CloseAd starts another that removes
 * the overlay and reports the close. They share the _closing flag, which stops the countdown at
 * its next check, and the token of _lifetime, which ends their waits when the ad is destroyed. The
 * overlay is reached through handles, so a label update after its removal does nothing.
 */
#include "services/ads/editor_ad.hpp"

#include <cctype>
#include <utility>

#include "platform/async/frames.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"

namespace zarn::ads {

namespace {

constexpr plat::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr plat::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

std::string UpperCase(std::string text) {
    // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
    // so each character goes through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

plat::SceneObject& CreateStretched(plat::SceneObject& parent, const char* name, plat::Vec2 anchorMin,
                                   plat::Vec2 anchorMax) {
    plat::SceneObject& child = parent.create_child(name, plat::RectTransform::factory());
    auto& rect = static_cast<plat::RectTransform&>(child.transform());
    rect.set_anchor_min(anchorMin);
    rect.set_anchor_max(anchorMax);
    // With no size delta and no offset the rectangle is exactly the area between its anchors: (0,
    // 0.8) to (1, 1) gives the full width and a fifth of the height.
    rect.set_size_delta(plat::Vec2(0.0f));
    rect.set_anchored_position(plat::Vec2(0.0f));
    return child;
}

plat::TextLabel& AddLabel(plat::SceneObject& object, std::string text, float size) {
    auto& label = object.add_component<plat::TextLabel>();
    label.set_text(std::move(text));
    label.set_font_size(size);
    // The panel below takes the touches, so that a press on the game under it names the panel.
    label.set_raycast_target(false);
    return label;
}

}  // namespace

EditorAd::EditorAd(float duration, float failureRate, float adOpenDelay, float adCloseDelay,
                   WatchFailureType failureType, plat::Color backgroundColor, std::string name,
                   std::int32_t canvasSortOrder)
    : _adOpenDelay(adOpenDelay),
      _adCloseDelay(adCloseDelay),
      _backgroundColor(backgroundColor),
      _duration(duration),
      _failureRate(failureRate),
      _failureType(failureType),
      _canvasSortOrder(canvasSortOrder),
      _name(std::move(name)) {}

// An ad destroyed during its close delay does not raise OnClosed, because the cancelled wait does
// not resume CloseAsync.
EditorAd::~EditorAd() {
    _lifetime.cancel();
    DestroyOverlay();
}

void EditorAd::Show() {
    if (_started) return;
    _started = true;
    plat::async::forget(ShowAsync());
}

// False when no engine is current.
bool EditorAd::CloseButtonHit() {
    plat::Engine* engine = plat::Engine::try_current();
    return engine && plat::Input::of(*engine).key_down(plat::KeyCode::LeftControl);
}

// Changes the label only; Showing raises OnSuccess itself.
void EditorAd::ShowAdSuccess() {
    SetTimerLabel(plat::format("{0} is finished", _name));
    if (plat::TextLabel* label = _timerLabel.try_get()) label->set_color(kGreen);
}

void EditorAd::ShowAdFailure() {
    SetTimerLabel(plat::format("{0} has failed", _name));
    if (plat::TextLabel* label = _timerLabel.try_get()) label->set_color(kRed);
}

void EditorAd::CloseAd() {
    // Closed once: a close from outside ends the countdown too.
    if (_closing) return;
    // Set before the coroutine starts, so that a listener of OnClosed that calls CloseAd again
    // returns at the check above.
    _closing = true;
    plat::async::forget(CloseAsync());
}

plat::async::Task<> EditorAd::ShowAsync() {
    const plat::async::CancellationToken token = _lifetime.token();
    plat::Engine& engine = plat::Engine::current();
    co_await engine.frames().delay(_adOpenDelay, plat::async::TimeKind::Unscaled, token);
    BuildOverlay(engine);
    plat::async::forget(Showing());
}

plat::async::Task<> EditorAd::Showing() {
    // Every event below may end the ad; the token says so without touching it.
    const plat::async::CancellationToken token = _lifetime.token();
    plat::Engine& engine = plat::Engine::current();
    OnShow.invoke();
    if (token.is_cancellation_requested()) co_return;

    float elapsed = 0.0f;
    // A duration of 0 or less skips the countdown, and the outcome is decided without waiting a
    // frame.
    while (elapsed < _duration) {
        // A key press during the countdown closes the ad before an outcome is drawn, so OnSuccess
        // is not raised.
        if (CloseButtonHit()) {
            _shouldClose = true;
            CloseAd();
            co_return;
        }
        co_await engine.frames().next_frame(token);
        // CloseAd may have been called during the wait; the close is then already under way.
        if (_closing) co_return;
        // The text is set before this frame's time is added: with a duration of 5 and frames of
        // 0.5 seconds it reads 5, then 4.5, and ends at 0.5.
        SetTimerLabel(plat::format("{0} will finish in {1}", _name, _duration - elapsed));
        elapsed += engine.time().unscaled_delta;
    }
    // _closing can be set here when a listener of OnShow closed the ad and the duration let the
    // loop be skipped.
    if (_shouldClose || _closing) {
        CloseAd();
        co_return;
    }

    // A rate of 0.25 fails on a draw of 0.2 but not on a draw of 0.25.
    if (IsFailure(_failureRate, engine.random().value())) {
        ShowAdFailure();
        // Only ForceClose ends a failed ad at once; with another type it stays up in the loop
        // below, as a successful one does.
        if (_failureType == WatchFailureType::ForceClose) {
            CloseAd();
            co_return;
        }
    } else {
        ShowAdSuccess();
        // Raised when the countdown ends, while the overlay is still up, so listeners hear of the
        // success before the close.
        OnSuccess.invoke();
        if (token.is_cancellation_requested()) co_return;
    }

    while (!_shouldClose && !_closing) {
        if (CloseButtonHit()) {
            CloseAd();
            co_return;
        }
        co_await engine.frames().next_frame(token);
    }
}

plat::async::Task<> EditorAd::CloseAsync() {
    const plat::async::CancellationToken token = _lifetime.token();
    DestroyOverlay();
    if (_adCloseDelay > 0.0f)
        co_await plat::Engine::current().frames().delay(_adCloseDelay, plat::async::TimeKind::Unscaled, token);
    // Kept as the last step: a listener may destroy the ad, and no member may be used after that.
    OnClosed.invoke();
}

void EditorAd::BuildOverlay(plat::Engine& engine) {
    const std::vector<plat::SceneObject*> roots = engine.scenes().roots();
    plat::Transform* parent = roots.empty() ? nullptr : &roots.front()->transform();

    plat::SceneObject& canvasObject = engine.create_object(AdCanvasTitle, parent, plat::RectTransform::factory());
    canvasObject.add_component<plat::Canvas>().set_sort_order(_canvasSortOrder);
    canvasObject.add_component<plat::CanvasScaler>();
    canvasObject.add_component<plat::GraphicRaycaster>();

    plat::SceneObject& panel = CreateStretched(canvasObject, AdPanelTitle, plat::Vec2(0.0f), plat::Vec2(1.0f));
    panel.add_component<plat::Image>().set_color(_backgroundColor);

    plat::SceneObject& timer = CreateStretched(panel, AdLabelTimer, plat::Vec2(0.0f), plat::Vec2(1.0f));
    AddLabel(timer, plat::format("SHOWING {0}\n\nTap LeftCtrl\n to close", UpperCase(_name)), 30.0f);

    // The countdown and outcome texts go to this label, the one named by AdLabelCenter; the label
    // named by AdLabelTimer keeps its fixed text.
    plat::SceneObject& center = CreateStretched(panel, AdLabelCenter, plat::Vec2(0.0f, 0.8f), plat::Vec2(1.0f));
    _timerLabel = &AddLabel(center, std::string(), 20.0f);
    _canvas = &canvasObject;
}

// Can run more than once: after a close the destructor calls it again and finds both handles
// empty.
void EditorAd::DestroyOverlay() {
    if (plat::SceneObject* canvas = _canvas.try_get()) canvas->destroy();
    _canvas.reset();
    _timerLabel.reset();
}

void EditorAd::SetTimerLabel(std::string text) {
    if (plat::TextLabel* label = _timerLabel.try_get()) label->set_text(std::move(text));
}

}  // namespace zarn::ads
