#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zarn::tubeway2 {

// A notification carrying a new total (coins, keys) to any number of subscribers. Subscribing
// and unsubscribing may happen on any thread: each change swaps in a new subscriber list, and a
// raise calls the list it found, in subscription order, without holding the lock.
class CountUpdatedEvent {
public:
    using Handler = std::function<void(std::int32_t)>;
    using SubscriptionId = std::uint64_t;

    CountUpdatedEvent() = default;
    CountUpdatedEvent(const CountUpdatedEvent&) = delete;
    CountUpdatedEvent& operator=(const CountUpdatedEvent&) = delete;

    // An empty handler is not added and gets id 0.
    SubscriptionId Subscribe(Handler handler);
    // False when no such subscription.
    bool Unsubscribe(SubscriptionId id);
    std::size_t SubscriberCount() const;

    // A subscriber's exception propagates; later subscribers are not called.
    void Raise(std::int32_t value) const;

private:
    struct Subscriber {
        SubscriptionId id;
        Handler handler;
    };
    using List = std::vector<Subscriber>;

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _subscribers = std::make_shared<const List>();
    SubscriptionId _nextId = 1;
};

}  // namespace zarn::tubeway2
