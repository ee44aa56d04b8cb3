#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/object.hpp"

namespace plat {

class AssetCatalog;

enum class LoadStatus { None, Succeeded, Failed };
std::string_view enum_name(LoadStatus status);

// What the task of a failed load faults with; the message is the handle's error.
class AssetLoadException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::AssetLoadException"; }
};

namespace detail {

// The state the copies of one load handle share. Main thread only. The catalog keeps its own
// bookkeeping in `internal`.
struct LoadOperation {
    AssetCatalog* catalog = nullptr;
    std::weak_ptr<const void> catalog_alive;
    std::string debug_name;
    LoadStatus status = LoadStatus::None;
    bool released = false;
    std::string error;
    Handle<Object> result;
    std::vector<std::function<void()>> callbacks;
    std::shared_ptr<void> internal;

    bool catalog_exists() const noexcept { return !catalog_alive.expired(); }
    bool valid() const noexcept { return !released && catalog_exists(); }
    Object* object() const noexcept { return valid() && status == LoadStatus::Succeeded ? result.try_get() : nullptr; }
    // At once when the load has ended; never for a released one.
    void add_callback(std::function<void()> callback);
    // Sets the outcome, then runs the callbacks in the order added; one that throws is reported
    // on the console and the rest still run.
    void finish(LoadStatus outcome, Object* object, std::string failure);
};

}  // namespace detail

// One load through the catalog: shared (copies see the same operation) and counted by the
// catalog until released. A load never throws: failures end the handle Failed with error()
// naming the asset, its file and what went wrong. Main thread only.
class LoadHandleBase {
public:
    LoadHandleBase() = default;

    // Holds an operation that has not been released, of a catalog that still exists.
    bool valid() const noexcept { return op_ && op_->valid(); }
    bool is_done() const noexcept { return op_ && op_->status != LoadStatus::None; }
    LoadStatus status() const noexcept { return op_ ? op_->status : LoadStatus::None; }
    bool succeeded() const noexcept { return status() == LoadStatus::Succeeded; }
    bool failed() const noexcept { return status() == LoadStatus::Failed; }
    const std::string& error() const noexcept;
    const std::string& debug_name() const noexcept;
    // The result as an object; null until it succeeded, after release, or once it is gone.
    Object* object() const noexcept { return op_ ? op_->object() : nullptr; }

    // Runs when the load ends (at once if it has). Not for a released operation.
    void on_completed(std::function<void()> callback) const;
    // Completes the load within the call, whatever the catalog's latency.
    void wait_for_completion() const;
    // The same as AssetCatalog::release(*this). Releasing twice does nothing.
    void release();

    friend bool operator==(const LoadHandleBase& a, const LoadHandleBase& b) noexcept { return a.op_ == b.op_; }

protected:
    explicit LoadHandleBase(std::shared_ptr<detail::LoadOperation> op) noexcept : op_(std::move(op)) {}

    std::shared_ptr<detail::LoadOperation> op_;

private:
    friend class AssetCatalog;
};

template <class T>
class LoadHandle : public LoadHandleBase {
public:
    LoadHandle() = default;

    T* result() const noexcept { return dynamic_cast<T*>(object()); }
    T* wait_for_completion() const {
        LoadHandleBase::wait_for_completion();
        return result();
    }

    void on_completed(std::function<void(const LoadHandle&)> callback) const {
        if (!op_ || !callback) return;
        std::weak_ptr<detail::LoadOperation> weak = op_;
        op_->add_callback([weak, callback = std::move(callback)] {
            if (auto op = weak.lock()) callback(LoadHandle(std::move(op)));
        });
    }

    // Succeeds with the result, or faults with AssetLoadException(error()). A handle released
    // before its load ended gives a canceled task.
    async::Task<T*> task() const {
        if (!op_)
            return async::from_exception<T*>(std::make_exception_ptr(AssetLoadException("The load handle is empty.")));
        if (is_done()) {
            if (succeeded()) return async::from_result(result());
            return async::from_exception<T*>(std::make_exception_ptr(AssetLoadException(error())));
        }
        if (!valid()) return async::canceled<T*>();
        async::TaskCompletionSource<T*> source;
        async::Task<T*> out = source.task();
        std::weak_ptr<detail::LoadOperation> weak = op_;
        op_->add_callback([weak, source]() mutable {
            auto op = weak.lock();
            if (!op) return;
            LoadHandle self(std::move(op));
            if (self.succeeded()) source.try_set_result(self.result());
            else source.try_set_exception(std::make_exception_ptr(AssetLoadException(self.error())));
        });
        return out;
    }
    auto operator co_await() const { return task().operator co_await(); }

private:
    friend class AssetCatalog;
    explicit LoadHandle(std::shared_ptr<detail::LoadOperation> op) noexcept : LoadHandleBase(std::move(op)) {}
};

}  // namespace plat
