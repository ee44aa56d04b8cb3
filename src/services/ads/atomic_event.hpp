#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "services/ads/atomic_shared_ptr.hpp"

namespace zarn::ads {

// A multicast event that any thread may subscribe to and leave: the handler list is immutable
// and swapped whole by compare-and-swap, so raising walks a snapshot that no subscription
// changes under it. Handlers run in the order they were added; one that throws stops the raise
// and the failure reaches the raiser.
template <class... Args>
class AtomicEvent {
public:
    using Handler = std::function<void(Args...)>;
    // What Add returns and Remove takes; 0 is never given out.
    using HandlerId = std::uint64_t;

    AtomicEvent() = default;
    AtomicEvent(const AtomicEvent&) = delete;
    AtomicEvent& operator=(const AtomicEvent&) = delete;

    // An empty handler is not added (0 back).
    HandlerId Add(Handler handler) {
        if (!handler) return 0;
        const HandlerId id = _nextId.fetch_add(1, std::memory_order_relaxed);
        auto shared = std::make_shared<const Handler>(std::move(handler));
        std::shared_ptr<const List> current = Load();
        std::shared_ptr<const List> next;
        do {
            auto grown = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            grown->push_back(Entry{id, shared});
            next = std::move(grown);
        } while (!Swap(current, next));
        return id;
    }

    // False when the id is not subscribed (never was, or removed already).
    bool Remove(HandlerId id) {
        std::shared_ptr<const List> current = Load();
        std::shared_ptr<const List> next;
        do {
            if (!current) return false;
            auto shrunk = std::make_shared<List>();
            shrunk->reserve(current->size());
            for (const Entry& entry : *current)
                if (entry.Id != id) shrunk->push_back(entry);
            if (shrunk->size() == current->size()) return false;
            next = shrunk->empty() ? nullptr : std::shared_ptr<const List>(std::move(shrunk));
        } while (!Swap(current, next));
        return true;
    }

    // Calls the handlers subscribed when the raise began.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = Load();
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) (*entry.Call)(args...);
    }

    std::size_t Count() const {
        const std::shared_ptr<const List> snapshot = Load();
        return snapshot ? snapshot->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId Id = 0;
        std::shared_ptr<const Handler> Call;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Load() const { return _handlers.load(); }
    // False, with current set to the list now there, when another swap came first.
    bool Swap(std::shared_ptr<const List>& current, const std::shared_ptr<const List>& next) {
        return _handlers.compare_exchange_weak(current, next);
    }

    AtomicSharedPtr<const List> _handlers;
    std::atomic<HandlerId> _nextId{1};
};

}  // namespace zarn::ads
