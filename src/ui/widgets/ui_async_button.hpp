#pragma once

#include <memory>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/ui/button.hpp"
#include "ui/widgets/ui_async_click_handler.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Beside a button: a click makes the button non-interactable, runs the asynchronous handlers
// of onClick one after another and makes it interactable again when they are done (a failure
// is logged), then raises the authored reactions. Deactivation cancels running handlers
// through their token. A running click holds the button and this widget by weak handle.
class UIAsyncButton final : public plat::Component {
public:
    UIAsyncClickHandler& onClick() noexcept { return _onClick; }

    static void reflect(plat::TypeBuilder<UIAsyncButton>& t);

protected:
    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    void OnClick();
    static plat::async::Task<> RunClick(plat::Handle<plat::Button> button, UIAsyncClickHandler handler,
                                        plat::async::CancellationToken token);

    plat::Handle<plat::Button> _button;
    std::unique_ptr<plat::async::CancellationSource> _source;
    UIAsyncClickHandler _onClick;
    plat::EngineEvent<> _calls;
};

}  // namespace zarn::tubeway2
