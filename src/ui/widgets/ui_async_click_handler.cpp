/*
 * Keeps click listeners in a shared list and awaits them in turn. Copies of a handler share that
 * list, so adding or clearing through one shows in the others.
 */
#include "ui/widgets/ui_async_click_handler.hpp"

#include <utility>

namespace zarn::tubeway2 {

UIAsyncClickHandler::UIAsyncClickHandler() : _listeners(std::make_shared<List>()) { _listeners->reserve(1); }

void UIAsyncClickHandler::AddListener(UIAsyncListener listener) { _listeners->push_back(std::move(listener)); }

void UIAsyncClickHandler::RemoveAllListeners() { _listeners->clear(); }

plat::async::Task<> UIAsyncClickHandler::Invoke(plat::async::CancellationToken token) const {
    return Run(_listeners, std::move(token));
}

plat::async::Task<> UIAsyncClickHandler::Run(std::shared_ptr<const List> listeners,
                                             plat::async::CancellationToken token) {
    for (std::size_t i = 0; i < listeners->size(); ++i) {
        // A copy, because a listener added during the await may reallocate the list under the
        // running one.
        const UIAsyncListener listener = (*listeners)[i];
        if (!listener) continue;
        plat::async::Task<> running = listener(token);
        co_await running;
    }
}

}  // namespace zarn::tubeway2
