/*
 * Keeps subscribers in an immutable list behind a shared pointer: changes copy the list and swap
 * the pointer under the lock, so a raise in progress keeps iterating over its own list.
 */
#include "meta/model/count_updated_event.hpp"

#include <utility>

namespace zarn::tubeway2 {

CountUpdatedEvent::SubscriptionId CountUpdatedEvent::Subscribe(Handler handler) {
    // Real ids start at 1, so 0 cannot match a subscription.
    if (!handler) return 0;
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<List>(*_subscribers);
    const SubscriptionId id = _nextId++;
    next->push_back(Subscriber{id, std::move(handler)});
    _subscribers = std::move(next);
    return id;
}

bool CountUpdatedEvent::Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(_mutex);
    for (std::size_t i = 0; i < _subscribers->size(); ++i) {
        if ((*_subscribers)[i].id != id) continue;
        auto next = std::make_shared<List>(*_subscribers);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        _subscribers = std::move(next);
        return true;
    }
    return false;
}

std::size_t CountUpdatedEvent::SubscriberCount() const {
    std::lock_guard lock(_mutex);
    return _subscribers->size();
}

void CountUpdatedEvent::Raise(std::int32_t value) const {
    std::shared_ptr<const List> subscribers;
    {
        std::lock_guard lock(_mutex);
        subscribers = _subscribers;
    }
    // With the lock released, a handler may subscribe or unsubscribe here; a handler removed
    // meanwhile can still get this value.
    for (const Subscriber& s : *subscribers) s.handler(value);
}

}  // namespace zarn::tubeway2
