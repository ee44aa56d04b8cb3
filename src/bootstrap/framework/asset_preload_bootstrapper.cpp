/*
 * Starts a list of asset loads in Begin and waits for them in WaitForCompletion, with _operations
 * carrying the handles from one to the other. Begin has to come first, since without it there are
 * no handles and the wait ends at once.
 */
#include "bootstrap/framework/asset_preload_bootstrapper.hpp"

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "platform/async/cancellation.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

AssetPreloadBootstrapper::AssetPreloadBootstrapper(common::AssetReferenceTypelessExtensions::ReferenceList references)
    : _references(std::move(references)) {
    for (const auto& reference : _references)
        if (!reference) throw plat::ArgumentNullException("references");
}

plat::async::Task<> AssetPreloadBootstrapper::Begin(const IBootstrapContext& ctx) {
    try {
        ctx.Log().Info("Preloading references");
        ctx.Log().InfoFormat(" - Count: {0}", _references.size());
        // Collected in a local list and moved over at the end, so a load call that throws halfway
        // leaves _operations as it was.
        std::vector<plat::LoadHandleBase> operations;
        operations.reserve(_references.size());
        for (const auto& reference : _references) operations.push_back(reference->LoadAssetAsync());
        _operations = std::move(operations);
    } catch (...) {
        // Begin is no coroutine, so it turns the exception into a failed task itself; callers then
        // see every failure of this block through the task.
        return plat::async::from_exception(std::current_exception());
    }
    return plat::async::completed();
}

namespace {

// Counts the loads still running; the last one to end completes the wait.
struct PendingLoads {
    plat::async::TaskCompletionSource<> Done;
    std::size_t Left = 0;
};

}  // namespace

// ctx and its log are used again after the wait, so the caller must keep the context alive until
// the task ends.
plat::async::Task<> AssetPreloadBootstrapper::WaitForCompletion(const IBootstrapContext& ctx) {
    const common::Log& log = ctx.Log();
    log.Info("Waiting for reference preloads to complete...");

    auto pending = std::make_shared<PendingLoads>();
    // A load released before it ended, or of a catalog that is gone, never ends: not waited for.
    for (const auto& operation : _operations)
        if (!operation.is_done() && operation.valid()) ++pending->Left;
    // With no load pending, no callback would complete Done, so waiting would never end.
    if (pending->Left > 0) {
        plat::async::Task<> allDone = pending->Done.task();
        for (const auto& operation : _operations) {
            // Must match the test used for counting. With 5 loads, 2 done and 1 invalid, Left is
            // 2; the first callback makes it 1 and the second makes it 0 and ends the wait.
            if (operation.is_done() || !operation.valid()) continue;
            operation.on_completed([pending] {
                if (--pending->Left == 0) pending->Done.try_set_result();
            });
        }
        std::weak_ptr<PendingLoads> weak = pending;
        pending.reset();  // held by the loads only, so dropped callbacks end the wait instead of hanging it
        // Cancellation and the last load may both try to end the wait; with the try_ calls the
        // first one wins and the other has no effect.
        plat::async::Registration cancellation = ctx.Token().on_cancel([weak] {
            if (auto loads = weak.lock())
                loads->Done.try_set_exception(std::make_exception_ptr(plat::OperationCanceledException()));
        });
        co_await allDone;
    }

    log.Info("References preloaded completed");
    for (const auto& operation : _operations) {
        if (!operation.failed()) continue;
        const std::exception_ptr failure = std::make_exception_ptr(plat::AssetLoadException(operation.error()));
        log.ErrorFormat("Failed to preload {0} ({1})", operation.debug_name(), plat::type_name_of(failure));
        log.Exception(failure);
    }
}

}  // namespace zarn::tubeway2
