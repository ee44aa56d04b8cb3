#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// An asynchronous click handler.
using UIAsyncListener = std::function<plat::async::Task<>(plat::async::CancellationToken)>;

// Runs its listeners one after another.
class UIAsyncClickHandler {
public:
    UIAsyncClickHandler();

    void AddListener(UIAsyncListener listener);
    void RemoveAllListeners();

    // Awaits each listener with the token, from the first while any are left (listeners added
    // meanwhile run too). A listener's failure ends it with that failure; later ones do not
    // run. The run holds the list, not the handler, so it may outlive its owner.
    plat::async::Task<> Invoke(plat::async::CancellationToken token) const;

private:
    using List = std::vector<UIAsyncListener>;
    static plat::async::Task<> Run(std::shared_ptr<const List> listeners, plat::async::CancellationToken token);

    std::shared_ptr<List> _listeners;
};

}  // namespace zarn::tubeway2
