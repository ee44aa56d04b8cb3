/*
 * Runs asynchronous click work behind a button. on_enable creates a cancellation source and hooks
 * two listeners to the button; a click goes through OnClick, which locks the button and starts
 * RunClick as a detached task. on_disable unhooks the button and cancels the source.
 */
#include "ui/widgets/ui_async_button.hpp"

#include <exception>

#include "core/log/logs.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void UIAsyncButton::awake() { _button = plat::Handle<plat::Button>(get_component<plat::Button>()); }

void UIAsyncButton::on_enable() {
    // A new source for each activation, because on_disable cancels and drops the previous one.
    _source = std::make_unique<plat::async::CancellationSource>();
    plat::Button* button = _button.try_get();
    if (!button) {
        common::Logs::Default().ErrorFormat("UIAsyncButton on '{0}': there is no button on the object", owner().name());
        return;
    }
    const plat::Handle<UIAsyncButton> self(this);
    button->on_click().add_listener([self] {
        if (UIAsyncButton* b = self.try_get()) b->OnClick();
    });
    // Does not wait for the handlers: OnClick has only started their task.
    button->on_click().add_listener([self] {
        if (UIAsyncButton* b = self.try_get()) b->_calls.invoke();
    });
}

void UIAsyncButton::on_disable() {
    // Empties the whole click event, so enabling again does not stack a second pair of listeners.
    if (plat::Button* button = _button.try_get()) button->on_click().remove_all_listeners();
    if (_source) {
        _source->cancel();
        _source.reset();
    }
}

void UIAsyncButton::OnClick() {
    plat::Button* button = _button.try_get();
    if (!button) return;
    button->set_interactable(false);
    const plat::async::CancellationToken token = _source ? _source->token() : plat::async::CancellationToken::none();
    plat::async::forget(RunClick(_button, _onClick, token));
}

// Static and given its own copies, so the task can go on after the widget is destroyed.
plat::async::Task<> UIAsyncButton::RunClick(plat::Handle<plat::Button> button, UIAsyncClickHandler handler,
                                            plat::async::CancellationToken token) {
    std::exception_ptr failure;
    try {
        co_await handler.Invoke(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        common::Logs::Default().Error("Error while calling click handler:");
        common::Logs::Default().Exception(failure);
    }
    // Reached after success and failure alike.
    if (plat::Button* b = button.try_get()) b->set_interactable(true);
}

void UIAsyncButton::reflect(plat::TypeBuilder<UIAsyncButton>& t) { t.field("_calls", &UIAsyncButton::_calls); }

}  // namespace zarn::tubeway2
