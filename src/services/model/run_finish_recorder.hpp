#pragma once

#include <vector>

#include "services/model/i_run_finish_analytics.hpp"

namespace zarn::tubeway2 {

// Keeps every posted run-finish event in order; stands in for the analytics poster.
class RunFinishRecorder final : public IRunFinishAnalytics {
public:
    void PostRunFinishEvent(const RunFinishParameters& parameters) override { Posted.push_back(parameters); }

    std::vector<RunFinishParameters> Posted;
};

}  // namespace zarn::tubeway2
