/*
 * Turns start-up progress into wrapper events on one time line. ReportBootstrapStarted has to come
 * first, since it stores the offset that the step and end reports add to their totals; without it
 * they count from 0.
 */
#include "services/analytics/bootstrap_analytics.hpp"

#include <cmath>
#include <string>

#include "core/utils/truncate_to_int.hpp"
#include "platform/engine/engine.hpp"
#include "services/analytics/analytics_wrapper.hpp"
#include "services/analytics/bootstrap_step_data.hpp"

namespace zarn::analytics {

namespace {

double Milliseconds(plat::Duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

void BootstrapAnalytics::ReportBootstrapStarted(std::string_view rootId) {
    if (!_enabled) return;
    // The fraction is cut before the conversion: 3.7 s gives an offset of 3000 ms, so a later
    // total of 250 ms is reported as 3250.
    const double seconds = std::trunc(plat::Engine::current().time().realtime_since_startup);
    _startOffsetMS = common::TruncateToInt(seconds * 1000.0);
    AnalyticsWrapper::PostBootstrapStart(std::string(rootId), _startOffsetMS);
}

std::int32_t BootstrapAnalytics::GetTotalTimeMilliseconds(plat::Duration time) const {
    return common::TruncateToInt(Milliseconds(time) + _startOffsetMS);
}

void BootstrapAnalytics::ReportBootstrapStep(const tubeway2::BootstrapStepInfo& step, std::string_view rootId,
                                             plat::Duration total) {
    if (!_enabled) return;
    BootstrapStepData data;
    data.Id = std::string(rootId);
    data.Item = step.ItemID;
    data.Status = step.State;
    // A step that waits for user input reports a total of 0, without even the offset; TimeMS still
    // carries its elapsed time.
    data.TotalTimeMS = step.WaitsForUserInput ? 0 : GetTotalTimeMilliseconds(total);
    data.TimeMS = common::TruncateToInt(Milliseconds(step.Elapsed));
    if (step.ParentIsParallel) data.Stage = step.ParentID;
    else data.Sequence = step.ParentID;
    AnalyticsWrapper::PostBootstrapStep(data);
}

void BootstrapAnalytics::ReportBootstrapEnd(std::string_view rootId, plat::Duration time) {
    if (!_enabled) return;
    AnalyticsWrapper::PostBootstrapEnd(std::string(rootId), GetTotalTimeMilliseconds(time));
}

}  // namespace zarn::analytics
