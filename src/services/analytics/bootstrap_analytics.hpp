#pragma once

#include <cstdint>
#include <string_view>

#include "services/model/i_bootstrap_analytics.hpp"

namespace zarn::analytics {

// Start-up's reports through the analytics wrapper: "bootstrap_start", one "bootstrap_step"
// per item and "bootstrap_end". Times are counted from the application's start: the start
// report takes the whole seconds since then as its offset. Does nothing while disabled.
class BootstrapAnalytics final : public tubeway2::IBootstrapAnalytics {
public:
    explicit BootstrapAnalytics(bool enabled) : _enabled(enabled) {}

    void ReportBootstrapStarted(std::string_view rootId) override;
    void ReportBootstrapStep(const tubeway2::BootstrapStepInfo& step, std::string_view rootId,
                             plat::Duration total) override;
    void ReportBootstrapEnd(std::string_view rootId, plat::Duration time) override;

    // (time + start offset) in milliseconds, truncated toward zero and saturated to 32 bits.
    std::int32_t GetTotalTimeMilliseconds(plat::Duration time) const;
    std::int32_t StartOffsetMS() const { return _startOffsetMS; }

private:
    bool _enabled;
    std::int32_t _startOffsetMS = 0;
};

}  // namespace zarn::analytics
