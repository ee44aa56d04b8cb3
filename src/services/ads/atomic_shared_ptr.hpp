#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace zarn::ads {

// A shared reference that threads load and replace whole, through the shared_ptr atomic
// functions rather than std::atomic<std::shared_ptr>: GCC 12's atomic<shared_ptr> unlocks its
// load with relaxed order, a data race ThreadSanitizer reports against the next store.
template <class T>
class AtomicSharedPtr {
public:
    AtomicSharedPtr() = default;
    explicit AtomicSharedPtr(std::shared_ptr<T> value) : _value(std::move(value)) {}
    AtomicSharedPtr(const AtomicSharedPtr&) = delete;
    AtomicSharedPtr& operator=(const AtomicSharedPtr&) = delete;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    std::shared_ptr<T> load() const { return std::atomic_load_explicit(&_value, std::memory_order_acquire); }
    void store(std::shared_ptr<T> value) {
        std::atomic_store_explicit(&_value, std::move(value), std::memory_order_release);
    }
    // False, with expected set to the value now there, when another store came first.
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return std::atomic_compare_exchange_weak_explicit(&_value, &expected, std::move(desired),
                                                          std::memory_order_acq_rel, std::memory_order_acquire);
    }
#pragma GCC diagnostic pop

private:
    // Read and written only through the functions above.
    std::shared_ptr<T> _value;
};

}  // namespace zarn::ads
