#pragma once

#include "bootstrap/framework/bootstrap_report.hpp"

namespace zarn::tubeway2 {

// Receives the report at the end of every run, failed ones included. What it throws is only
// logged.
class IBootstrapReporter {
public:
    virtual ~IBootstrapReporter() = default;
    virtual void OnBootstrapReport(const BootstrapReport& report) = 0;
};

}  // namespace zarn::tubeway2
