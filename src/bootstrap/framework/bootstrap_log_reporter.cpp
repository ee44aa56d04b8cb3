/*
 * Turns a finished report tree into log lines by walking it depth first: a node's own line comes
 * first, then its children in stored order, with nested nodes handled by recursion.
 */
#include "bootstrap/framework/bootstrap_log_reporter.hpp"

#include "bootstrap/framework/bootstrap_item_report.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2 {
namespace {

std::string Milliseconds(plat::Duration time) { return plat::to_text(plat::to_milliseconds(time), "0.0") + " ms"; }

}  // namespace

void BootstrapLogReporter::OnBootstrapReport(const BootstrapReport& report) { Write(report, ""); }

void BootstrapLogReporter::Write(const BootstrapReport& report, const std::string& indent) const {
    _logger.InfoFormat("{0} {1} stage({2}): ({3}) ({4} / {5} / {6})", indent,
                       report.IsParallel ? "Parallel" : "Sequential", report.ID, report.State,
                       Milliseconds(report.Elapsed), Milliseconds(report.ElapsedStages),
                       Milliseconds(report.ElapsedItems));
    for (const auto& child : report.Stages) {
        if (!child) continue;
        if (const BootstrapReport* node = child->AsNode()) {
            // Each level adds two dashes, so a node two levels below the root is prefixed with
            // "----". An item's line reaches the same depth through the dashes in its format
            // string.
            Write(*node, indent + "--");
        } else if (const BootstrapItemReport* item = child->AsItem()) {
            _logger.InfoFormat("{0}-- {1} ({2}) ({3})", indent, item->ID, item->State, Milliseconds(item->Elapsed));
        }
    }
}

}  // namespace zarn::tubeway2
