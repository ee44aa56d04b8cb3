#pragma once

#include <memory>

#include "bootstrap/framework/bootstrap_sequence.hpp"
#include "bootstrap/framework/i_bootstrap_reporter.hpp"
#include "bootstrap/framework/i_bootstrap_watcher.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "services/model/i_bootstrap_analytics.hpp"

namespace zarn::tubeway2 {

// Runs a start-up tree on the main thread: sequences one child after another, stages all
// children at once, and the first failure of any item fails the whole run. Progress and
// failures go to the watcher, timings to bootstrap analytics, and at the end (failed runs
// too) a report tree to the reporter. A failing stage cancels its children that still run and
// waits for them to end before it fails, so no item runs on once the run has ended.
//
// A run owns what it needs, so the bootstrapper may go before its runs have ended.
class Bootstrapper {
public:
    // The run-time tree (bootstrapper_nodes.hpp, bootstrapper_progression.hpp) and the items'
    // context (bootstrapper_context.hpp).
    struct Progression;
    class ListNode;
    class Sequence;
    class Parallel;
    class Context;

    // No watcher, no reporter, analytics logs on.
    explicit Bootstrapper(common::Log logger);
    // watcher and reporter may be null. The analytics come from BootstrapAnalyticsFactory.
    Bootstrapper(common::Log logger, std::shared_ptr<IBootstrapWatcher> watcher,
                 std::shared_ptr<IBootstrapReporter> reporter, bool analyticsLogEnabled);

    // Completes when the whole tree has, or fails with the first failure. Must be called on the
    // main thread while an async runtime is installed; the description may go once this returns.
    plat::async::Task<> Execute(const BootstrapSequence& root, plat::async::CancellationToken token = {}) const;

private:
    std::shared_ptr<IBootstrapAnalytics> _analytics;
    common::Log _logger;
    std::shared_ptr<IBootstrapWatcher> _watcher;
    std::shared_ptr<IBootstrapReporter> _reporter;
};

}  // namespace zarn::tubeway2
