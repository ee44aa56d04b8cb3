#pragma once

#include <string>

#include "bootstrap/framework/i_bootstrap_reporter.hpp"
#include "core/log/log.hpp"

namespace zarn::tubeway2 {

// Writes the report as an indented tree of info lines, one per node.
class BootstrapLogReporter final : public IBootstrapReporter {
public:
    explicit BootstrapLogReporter(common::Log logger) : _logger(std::move(logger)) {}

    void OnBootstrapReport(const BootstrapReport& report) override;

private:
    void Write(const BootstrapReport& report, const std::string& indent) const;

    common::Log _logger;
};

}  // namespace zarn::tubeway2
