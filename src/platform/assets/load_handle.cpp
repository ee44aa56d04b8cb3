/*
 * Carries the outcome of a load to those waiting for it: callbacks added while the status is None
 * are queued until finish runs them, and later ones run on the spot.
 */
#include "platform/assets/load_handle.hpp"

#include "platform/assets/asset_catalog.hpp"
#include "platform/base/console.hpp"

namespace plat {

std::string_view enum_name(LoadStatus status) {
    switch (status) {
        case LoadStatus::None: return "None";
        case LoadStatus::Succeeded: return "Succeeded";
        case LoadStatus::Failed: return "Failed";
    }
    return {};
}

namespace detail {

void LoadOperation::add_callback(std::function<void()> callback) {
    if (!callback || released) return;
    if (status != LoadStatus::None) {
        try {
            callback();
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
        return;
    }
    callbacks.push_back(std::move(callback));
}

void LoadOperation::finish(LoadStatus outcome, Object* object, std::string failure) {
    // The first outcome stands, so callbacks cannot run a second time.
    if (status != LoadStatus::None) return;
    // Status, result and error are all set before the callbacks run: each sees the final outcome,
    // and one added from inside a callback runs at once.
    status = outcome;
    result = Handle<Object>(object);
    error = std::move(failure);
    std::vector<std::function<void()>> ready = std::move(callbacks);
    callbacks.clear();
    for (auto& cb : ready) {
        try {
            cb();
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
}

}  // namespace detail

namespace {
// Gives empty handles something that outlives the call to return by reference.
const std::string kEmpty;
}

const std::string& LoadHandleBase::error() const noexcept { return op_ ? op_->error : kEmpty; }

const std::string& LoadHandleBase::debug_name() const noexcept { return op_ ? op_->debug_name : kEmpty; }

void LoadHandleBase::on_completed(std::function<void()> callback) const {
    if (op_) op_->add_callback(std::move(callback));
}

void LoadHandleBase::wait_for_completion() const {
    // valid() comes first because an operation can outlive its catalog, and the raw catalog
    // pointer would then dangle.
    if (op_ && op_->valid() && op_->status == LoadStatus::None) op_->catalog->complete_now(*op_);
}

void LoadHandleBase::release() {
    if (op_ && op_->valid()) op_->catalog->release(*this);
}

}  // namespace plat
