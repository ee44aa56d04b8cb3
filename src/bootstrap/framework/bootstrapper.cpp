/*
 * Runs a described start-up tree. Execute first copies the description into mutable run-time
 * nodes, summing item weights into each list's goal, and then starts the root sequence. RunNode
 * dispatches each child to the runner for its kind, passing down the shared services, a context
 * with the cancellation token, the non-user-input time so far and the chain of ancestors. Results
 * come back through the nodes: a child writes its state and times, and its parent reads them once
 * the child's task has ended. A failure is rethrown level by level up to the root, which reports
 * the end before its own task fails.
 */
#include "bootstrap/framework/bootstrapper.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/bootstrap_item_report.hpp"
#include "bootstrap/framework/bootstrap_report.hpp"
#include "bootstrap/framework/bootstrap_stage.hpp"
#include "bootstrap/framework/bootstrapper_context.hpp"
#include "bootstrap/framework/bootstrapper_nodes.hpp"
#include "bootstrap/framework/item.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/threads.hpp"
#include "services/model/bootstrap_analytics_factory.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Duration;
using plat::async::Task;
using ListNodePtr = std::shared_ptr<Bootstrapper::ListNode>;
using ContextPtr = std::shared_ptr<const Bootstrapper::Context>;
// From the root down to a node's direct parent.
using Ancestors = std::vector<ListNodePtr>;

// What one run shares with every node it runs. Each coroutine keeps its own reference, since
// the watcher's notifications come a yield after the node that sent them, the root included.
struct Run {
    common::Log logger;
    std::shared_ptr<IBootstrapWatcher> watcher;
    std::shared_ptr<IBootstrapReporter> reporter;
    std::shared_ptr<IBootstrapAnalytics> analytics;
    // Not owned: it comes from the runtime that was current when Execute was called, and must stay
    // valid while the run's stopwatches use it.
    const plat::Clock* clock;
};
using RunPtr = std::shared_ptr<const Run>;

// ---- preparation

std::uint32_t SaturatingAdd(std::uint32_t a, std::uint32_t b) {
    // Compares with the room left because a + b could itself wrap: for a = 4294967290 and b = 10
    // the room is 5, so the result is the maximum.
    return b > std::numeric_limits<std::uint32_t>::max() - a ? std::numeric_limits<std::uint32_t>::max() : a + b;
}

std::shared_ptr<IStage> Prepare(const IBootstrapStage& description);

// Builds the run-time copy bottom up: a child is prepared before its weight is read, so a nested
// list's goal is already complete. A sequence with an item of weight 2 and a stage holding items
// of 1 and 3 gets the goal 6.
template <class Node, class Description>
std::shared_ptr<Node> PrepareList(const Description& description) {
    auto node = std::make_shared<Node>(description.ID());
    node->Stages.reserve(description.Stages().size());
    for (const auto& child : description.Stages()) {
        std::shared_ptr<IStage> prepared = Prepare(*child);
        const std::uint32_t weight = prepared->Kind() == StageKind::Item
                                         ? static_cast<const Item&>(*prepared).Contribution
                                         : static_cast<const Bootstrapper::ListNode&>(*prepared).Progress.Goal;
        node->Progress.Goal = SaturatingAdd(node->Progress.Goal, weight);
        node->Stages.push_back(std::move(prepared));
    }
    return node;
}

std::shared_ptr<IStage> Prepare(const IBootstrapStage& description) {
    switch (description.Kind()) {
        case BootstrapStageKind::Sequence:
            return PrepareList<Bootstrapper::Sequence>(static_cast<const BootstrapSequence&>(description));
        case BootstrapStageKind::Stage:
            return PrepareList<Bootstrapper::Parallel>(static_cast<const BootstrapStage&>(description));
        case BootstrapStageKind::Item: {
            const auto& item = static_cast<const BootstrapItem&>(description);
            return std::make_shared<Item>(item.ID(), item.Func(), item.Contribution(), item.WaitForUserInput());
        }
    }
    // Reached only by a kind outside the three cases; Execute turns the throw into a failed task.
    throw plat::InvalidOperationException("Unknown kind of bootstrap stage: " + description.ID());
}

// ---- reports

std::string Describe(const std::exception_ptr& failure) {
    return plat::type_name_of(failure) + ": " + plat::message_of(failure);
}

// An exception_ptr can't be inspected directly, so it is rethrown to let the handlers sort it by
// type. Types derived from the cancellation exception match too.
bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const plat::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogFailure(const common::Log& logger, std::string_view message, const std::exception_ptr& failure) {
    logger.Error(message);
    logger.Exception(failure);
}

// Analytics must never fail a run: what they throw is logged and dropped.
template <class Call>
void ToAnalytics(const Run& run, Call&& call) {
    try {
        call(*run.analytics);
    } catch (...) {
        LogFailure(run.logger, "Exception while reporting to bootstrap analytics:", std::current_exception());
    }
}

// Copies the node tree recursively. For a sequence with a 2 s item and a 5 s stage whose items
// took 5 s and 4 s, ElapsedStages is 7 s and ElapsedItems is 11 s; the latter can exceed the real
// time because a stage's items overlap.
std::shared_ptr<BootstrapReport> MakeReport(const Bootstrapper::ListNode& node) {
    auto report = std::make_shared<BootstrapReport>();
    report->ID = node.ID;
    report->IsParallel = node.Kind() == StageKind::Parallel;
    report->State = node.State;
    report->Elapsed = node.Elapsed;
    report->ElapsedWithoutUserInput = node.NonUserInputTime;
    report->Stages.reserve(node.Stages.size());
    for (const auto& child : node.Stages) {
        if (child->Kind() == StageKind::Item) {
            auto item = std::make_shared<BootstrapItemReport>();
            item->ID = child->ID;
            item->State = child->State;
            item->Elapsed = child->Elapsed;
            item->ElapsedWithoutUserInput = child->NonUserInputTime;
            report->ElapsedStages += item->Elapsed;
            report->ElapsedItems += item->Elapsed;
            report->Stages.push_back(std::move(item));
        } else {
            auto nested = MakeReport(static_cast<const Bootstrapper::ListNode&>(*child));
            report->ElapsedStages += nested->Elapsed;
            report->ElapsedItems += nested->ElapsedItems;
            report->Stages.push_back(std::move(nested));
        }
    }
    return report;
}

// The root's end, after success or failure alike.
void FinishRoot(const Run& run, const Bootstrapper::ListNode& root) {
    ToAnalytics(run,
                [&](IBootstrapAnalytics& analytics) { analytics.ReportBootstrapEnd(root.ID, root.NonUserInputTime); });
    if (!run.reporter) return;
    try {
        // The report is built inside the try as well, so an error while building it is logged and
        // does not replace the run's own outcome.
        run.reporter->OnBootstrapReport(*MakeReport(root));
    } catch (...) {
        LogFailure(run.logger, "Exception while sending reporting:", std::current_exception());
    }
}

// Both list runners call this outside their try block, so a throw here leaves that node Pending
// and skips its end handling.
void CheckMainThread() {
    if (!plat::sys::MainThread::is_current()) throw plat::Exception("Bootstrapper must be executed on the main thread");
}

// ---- watcher notifications: detached, one yield late

Task<> NotifyProgress(RunPtr run, ListNodePtr parent, ListNodePtr root) {
    // Progress is read after the yield, so it includes what other items have advanced in the
    // meantime. Errors are caught here because nobody awaits a forgotten task.
    co_await plat::async::yield();
    try {
        run->watcher->OnBootstrapProgress(
            BootstrapProgress{root->NormalizedProgress(), parent->ID, parent->NormalizedProgress()});
    } catch (...) {
        LogFailure(run->logger, "Exception while reporting progress to watcher:", std::current_exception());
    }
}

// Takes its arguments by value, since the coroutine resumes after the item that started it may
// have ended.
Task<> NotifyFailure(RunPtr run, std::string stageId, std::string itemId, std::exception_ptr failure) {
    co_await plat::async::yield();
    try {
        run->watcher->OnBootstrapFailure(BootstrapFailure{std::move(stageId), std::move(itemId), std::move(failure)});
    } catch (...) {
        LogFailure(run->logger, "Exception while reporting failure to watcher:", std::current_exception());
    }
}

// Ends once every child of a failed stage has. Their own failures have been logged by their items
// already, so what they end with is of no further interest.
Task<> AllEnded(std::vector<Task<>> children) {
    try {
        Task<> all = plat::async::when_all(std::move(children));
        co_await all;
    } catch (...) {
    }
}

// ---- running

Task<> RunNode(RunPtr run, ContextPtr ctx, std::shared_ptr<IStage> node, Duration total, Ancestors ancestors);

Task<> RunSequence(RunPtr run, ContextPtr ctx, std::shared_ptr<Bootstrapper::Sequence> node, Duration total,
                   Ancestors ancestors) {
    // Thrown before the try, so a node cancelled before it starts stays Pending, and a root
    // cancelled this early sends neither a start nor an end report.
    ctx->Token().throw_if_cancellation_requested();
    plat::Stopwatch watch = plat::Stopwatch::start_new(*run->clock);
    CheckMainThread();
    const bool isRoot = ancestors.empty();
    std::exception_ptr failure;
    try {
        if (isRoot) ToAnalytics(*run, [&](IBootstrapAnalytics& a) { a.ReportBootstrapStarted(node->ID); });
        // The chain handed to the children ends with this node, which is how an item finds its
        // parent at the back and the root at the front.
        Ancestors inner = ancestors;
        inner.push_back(node);
        // Begins with this node's own set-up time and then grows by each child's share. With 1 ms
        // of set-up, a 50 ms item and a 3 s item that waits for the user, it ends at 51 ms while
        // Elapsed is over 3 s.
        node->NonUserInputTime = watch.elapsed();
        for (const auto& child : node->Stages) {
            // A child's offset is the time before this node plus what this node has gathered so
            // far. A throw while awaiting leaves the loop, so later children are not started and
            // stay Pending.
            Task<> step = RunNode(run, ctx, child, total + node->NonUserInputTime, inner);
            co_await step;
            node->NonUserInputTime += child->NonUserInputTime;
        }
        node->State = BootstrapState::Completed;
    } catch (...) {
        node->State = BootstrapState::Failed;
        // Held back until Elapsed is set and a root has reported its end, then rethrown.
        failure = std::current_exception();
    }
    watch.stop();
    node->Elapsed = watch.elapsed();
    if (isRoot) FinishRoot(*run, *node);
    if (failure) std::rethrow_exception(failure);
}

// Items waiting on the player do not keep a stage's non-user-input clock running.
bool CountsTime(const IStage& stage) {
    return stage.Kind() != StageKind::Item || !static_cast<const Item&>(stage).WaitForUserInput;
}

bool AnyCountsTime(const std::vector<std::shared_ptr<IStage>>& stages) {
    return std::any_of(stages.begin(), stages.end(), [](const auto& s) { return CountsTime(*s); });
}

Task<> RunParallel(RunPtr run, ContextPtr ctx, std::shared_ptr<Bootstrapper::Parallel> node, Duration total,
                   Ancestors ancestors) {
    ctx->Token().throw_if_cancellation_requested();
    plat::Stopwatch watch = plat::Stopwatch::start_new(*run->clock);
    // Measures time until only items waiting for the user are left, instead of adding up children
    // as a sequence does. With items of 200 ms and 300 ms and a user item of 4 s, it stops at
    // about 300 ms while watch runs on to 4 s.
    plat::Stopwatch userless = plat::Stopwatch::start_new(*run->clock);
    CheckMainThread();
    // Children see this stage's own token, so that one failing child can stop its siblings.
    const plat::async::CancellationToken outer = ctx->Token();
    const std::vector<plat::async::CancellationToken> parents{outer};
    // Cancelled by the outer token or by this stage itself; cancelling it leaves the outer token
    // alone, so the stage can stop its own subtree only.
    plat::async::CancellationSource linked = plat::async::CancellationSource::linked(parents);
    const ContextPtr childCtx = ctx->WithCancellationToken(linked.token());
    const bool isRoot = ancestors.empty();
    std::vector<Task<>> pending;
    std::exception_ptr failure;
    try {
        if (isRoot) ToAnalytics(*run, [&](IBootstrapAnalytics& a) { a.ReportBootstrapStarted(node->ID); });
        Ancestors inner = ancestors;
        inner.push_back(node);
        // Filled and erased in step with pending, so an index from when_any names the same child
        // in both.
        std::vector<std::shared_ptr<IStage>> unfinished;
        pending.reserve(node->Stages.size());
        for (const auto& child : node->Stages) {
            pending.push_back(RunNode(run, childCtx, child, total + userless.elapsed(), inner));
            unfinished.push_back(child);
        }
        // Covers a stage with no children or only user-input items, whose clock would otherwise
        // run on into the wait.
        if (!AnyCountsTime(unfinished)) userless.stop();
        while (!pending.empty()) {
            Task<std::size_t> first = plat::async::when_any(pending);
            const std::size_t index = co_await first;
            const Task<> done = pending[index];
            // A fault or a cancellation becomes an exception here, so either fails the stage. The
            // failed task is still in pending at that point and is awaited again by AllEnded,
            // which drops its error.
            if (done.is_faulted()) std::rethrow_exception(plat::base_exception(done.exception()));
            if (done.is_canceled()) throw plat::OperationCanceledException("Task was cancelled");
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
            unfinished.erase(unfinished.begin() + static_cast<std::ptrdiff_t>(index));
            if (userless.is_running() && !AnyCountsTime(unfinished)) userless.stop();
        }
        watch.stop();
        userless.stop();
        node->State = BootstrapState::Completed;
    } catch (...) {
        // Only stored here, because co_await is not allowed inside a catch handler and the
        // siblings must still be awaited.
        failure = std::current_exception();
    }
    if (failure) {
        node->State = BootstrapState::Failed;
        // Outside the handler: the siblings may resume right here, inside cancel().
        linked.cancel();
        // The failure is reported only once no sibling runs any more, so that whoever started
        // the run may free what the items work on as soon as it hears of it.
        Task<> ended = AllEnded(std::move(pending));
        co_await ended;
    }
    // After a failure watch is still running, so Elapsed includes the wait for the cancelled
    // siblings.
    node->Elapsed = watch.elapsed();
    node->NonUserInputTime = userless.elapsed();
    // Comes after the children have ended, since their contexts carry this source's token.
    linked.dispose();
    if (isRoot) FinishRoot(*run, *node);
    if (failure) std::rethrow_exception(failure);
}

// Runs one item's function, records its state and times, and tells the ancestors, watcher and
// analytics about the outcome before rethrowing a failure.
Task<> RunItem(RunPtr run, ContextPtr ctx, std::shared_ptr<Item> item, Duration total, Ancestors ancestors) {
    plat::Stopwatch watch = plat::Stopwatch::start_new(*run->clock);
    const ListNodePtr parent = ancestors.empty() ? nullptr : ancestors.back();
    const ListNodePtr root = ancestors.empty() ? nullptr : ancestors.front();
    std::exception_ptr failure;
    try {
        // Called inside the try, so a throw before the function returns its task is handled like a
        // failure of the task itself.
        Task<> work = item->Func(*ctx);
        // Yielding between the call and the await makes an item give up the thread once even when
        // its work is already done.
        co_await plat::async::yield();
        co_await work;
        watch.stop();
        // Each list above gets the full weight, matching how the goals were summed. An item of
        // weight 3 in a stage with goal 4, under a root with goal 6, moves them from 0 to 0.75 and
        // 0.5. A failed item advances nothing.
        for (const auto& ancestor : ancestors) ancestor->Advance(item->Contribution);
        if (run->watcher && parent) plat::async::forget(NotifyProgress(run, parent, root));
        item->State = BootstrapState::Completed;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        item->State = BootstrapState::Failed;
        // Cancellation is logged as a warning only, yet the item still counts as Failed, the
        // watcher is told and the exception is rethrown.
        if (IsCancellation(failure)) run->logger.Warning("Executing of " + item->ID + " was cancelled");
        else run->logger.ErrorFormat("Error while executing item {0}, error was: {1}", item->ID, Describe(failure));
        if (run->watcher) plat::async::forget(NotifyFailure(run, parent ? parent->ID : "", item->ID, failure));
    }
    // Needed for the failure path; after success the watch was stopped as soon as the work ended.
    watch.stop();
    item->Elapsed = watch.elapsed();
    // A zero here keeps the user's waiting time out of the sum a parent sequence builds.
    item->NonUserInputTime = item->WaitForUserInput ? Duration::zero() : item->Elapsed;
    ToAnalytics(*run, [&](IBootstrapAnalytics& analytics) {
        const BootstrapStepInfo step{item->ID,
                                     std::string(enum_name(item->State)),
                                     item->Elapsed,
                                     item->NonUserInputTime,
                                     parent ? parent->ID : "",
                                     parent && parent->Kind() == StageKind::Parallel,
                                     item->WaitForUserInput};
        // The last argument is the running start-up time: with an offset of 120 ms, a 30 ms item
        // reports 150 ms, and an item that waits for the user reports 120 ms.
        analytics.ReportBootstrapStep(step, root ? std::string_view(root->ID) : std::string_view(),
                                      total + item->NonUserInputTime);
    });
    if (failure) std::rethrow_exception(failure);
}

// Not a coroutine: it returns the chosen runner's task, and an unknown kind becomes a failed task,
// so the caller meets that error when awaiting.
Task<> RunNode(RunPtr run, ContextPtr ctx, std::shared_ptr<IStage> node, Duration total, Ancestors ancestors) {
    switch (node->Kind()) {
        case StageKind::Sequence:
            return RunSequence(std::move(run), std::move(ctx), std::static_pointer_cast<Bootstrapper::Sequence>(node),
                               total, std::move(ancestors));
        case StageKind::Parallel:
            return RunParallel(std::move(run), std::move(ctx), std::static_pointer_cast<Bootstrapper::Parallel>(node),
                               total, std::move(ancestors));
        case StageKind::Item:
            return RunItem(std::move(run), std::move(ctx), std::static_pointer_cast<Item>(node), total,
                           std::move(ancestors));
    }
    return plat::async::from_exception(
        std::make_exception_ptr(plat::InvalidOperationException("Unknown kind of bootstrap node: " + node->ID)));
}

}  // namespace

Bootstrapper::Bootstrapper(common::Log logger) : Bootstrapper(std::move(logger), nullptr, nullptr, true) {}

Bootstrapper::Bootstrapper(common::Log logger, std::shared_ptr<IBootstrapWatcher> watcher,
                           std::shared_ptr<IBootstrapReporter> reporter, bool analyticsLogEnabled)
    : _analytics(BootstrapAnalyticsFactory::Create(analyticsLogEnabled)),
      _logger(std::move(logger)),
      _watcher(std::move(watcher)),
      _reporter(std::move(reporter)) {}

// Reads the whole description before returning, so the running tasks never refer to root. A throw
// during preparation comes back as a failed task.
plat::async::Task<> Bootstrapper::Execute(const BootstrapSequence& root, plat::async::CancellationToken token) const {
    try {
        auto run = std::make_shared<const Run>(
            Run{_logger, _watcher, _reporter, _analytics, &plat::async::Runtime::current().clock()});
        // Built anew for each call, so runs of the same description share no states, times or
        // progress.
        std::shared_ptr<Sequence> tree = PrepareList<Sequence>(root);
        auto ctx = std::make_shared<const Context>(_logger, std::move(token));
        return RunSequence(std::move(run), std::move(ctx), std::move(tree), Duration::zero(), Ancestors{});
    } catch (...) {
        return plat::async::from_exception(std::current_exception());
    }
}

}  // namespace zarn::tubeway2
