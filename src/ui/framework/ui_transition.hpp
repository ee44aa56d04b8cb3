#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/log/log.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/object.hpp"
#include "ui/framework/transition_state.hpp"
#include "ui/framework/ui_view_handle.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace zarn::tubeway2 {

// A screen that covers the display while something slow happens behind it and uncovers it
// afterwards. The screen is loaded on the first request (inactive) and kept; a request joins a
// wipe already under way in its direction, and one in the other direction starts its own at
// once. Main thread only. Pending wipes hold the transition's state, not the transition, so a
// wipe that ends after its transition is gone touches nothing freed.
class UITransition {
public:
    // How a screen covers and uncovers; each task completes when its wipe is over (true), or
    // false when a wipe in the other direction took its place.
    class ITransitionScreen {
    public:
        virtual ~ITransitionScreen() = default;
        virtual plat::async::Task<bool> BeginWipeIn() = 0;
        virtual plat::async::Task<bool> BeginWipeOut() = 0;
    };

    // A plain screen as a transition screen: shown and hidden at once.
    class UIScreenWrapper final : public ITransitionScreen {
    public:
        explicit UIScreenWrapper(UIScreen& screen) : _screen(&screen) {}
        plat::async::Task<bool> BeginWipeIn() override;
        plat::async::Task<bool> BeginWipeOut() override;
        // Null once the screen is gone.
        UIScreen* Screen() const noexcept { return _screen.try_get(); }

    private:
        plat::Handle<UIScreen> _screen;
    };

    // What Create loaded: the screen, and the wrapper when the screen is not a transition
    // screen itself.
    struct LoadedScreen {
        plat::Handle<UIScreen> Screen;
        std::shared_ptr<UIScreenWrapper> Wrapper;
        // Null once the screen is gone.
        ITransitionScreen* Get() const;
    };

    UITransition(common::Log logger, UIViewHandle view, UIScreenReference<> reference);
    UITransition(common::Log logger, UIViewHandle view, const UIScreen& prefab);
    UITransition(const UITransition&) = delete;
    UITransition& operator=(const UITransition&) = delete;

    TransitionState State() const noexcept;

    // Covers the display; completes once it is covered (at once when it already is).
    plat::async::Task<> WipeInAsync();
    // Uncovers it; completes once it is uncovered (at once when it is not covered).
    plat::async::Task<> WipeOutAsync();
    // The same, not awaited: a failure is logged as three warnings and goes no further.
    void WipeIn();
    void WipeOut();

    // Loads the screen inactive on the layer: from the reference when it names an asset, else
    // from the template; "Expected either reference or prefab" when there is neither.
    static plat::async::Task<LoadedScreen> Create(UIViewHandle view, UIScreenReference<> reference,
                                                  const UIScreen* prefab);

private:
    struct Core {
        Core(common::Log logger, UIViewHandle view, UIScreenReference<> reference, const UIScreen* prefab)
            : Logger(std::move(logger)), View(std::move(view)), Reference(std::move(reference)), Prefab(prefab) {}

        common::Log Logger;
        UIViewHandle View;
        UIScreenReference<> Reference;
        plat::Handle<const UIScreen> Prefab;
        LoadedScreen Screen;
        std::optional<plat::async::Task<LoadedScreen>> Loading;  // the first request's load, shared
        TransitionState State = TransitionState::Hidden;
        plat::async::Task<bool> Pending;  // not valid: no wipe running
    };

    static plat::async::Task<> EnsureScreen(std::shared_ptr<Core> core);
    // in: covers (WipingIn, then Shown), else uncovers (WipingOut, then Hidden).
    static plat::async::Task<> Wipe(std::shared_ptr<Core> core, bool in);
    static plat::async::Task<> LogFailure(common::Log logger, plat::async::Task<> wipe, std::string heading);

    std::shared_ptr<Core> _core;
};

}  // namespace zarn::tubeway2
