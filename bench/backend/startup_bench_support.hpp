// What the start-up benchmarks share: the process's CPU clock and a context with no log and no
// cancellation.
#pragma once

#include <ctime>

#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "core/log/log.hpp"

namespace zarn::bench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class NoContext final : public tubeway2::IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Log::Null(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

}  // namespace zarn::bench
