#pragma once

#include <functional>

#include "platform/sdk/dependency_status.hpp"

namespace zarn::tubeway2 {

// Checks the crash-reporting SDK's dependencies once per engine, remembers the outcome and runs
// the callbacks registered for the moment the check has completed. The state belongs to the
// running engine: it starts anew with the next one.
//
// Every callback runs exactly once with the final status: one added before completion on the
// main thread when the check completes, one added after it at once on the adding thread. A
// callback of the completion list that fails is logged and the ones after it still run; one that
// runs at once passes its failure to the adder. A callback may add another.
class CrashReportingApplication {
public:
    using Callback = std::function<void(plat::sdk::DependencyStatus)>;

    // Starts the check on the current engine's SDK; registered as an after-first-scene hook.
    // Later calls on the same engine do nothing.
    static void Init();

    // ExecuteAfterInit: adding runs the callback as described above; removing does nothing.
    static void AddExecuteAfterInit(Callback callback);
    static void RemoveExecuteAfterInit(const Callback& callback);

    // UnavailableDisabled until the check has completed.
    static plat::sdk::DependencyStatus SdkStatus();
    static bool Initialized();

    struct State;
};

}  // namespace zarn::tubeway2
