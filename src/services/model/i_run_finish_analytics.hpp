#pragma once

#include "services/model/run_finish_parameters.hpp"

namespace zarn::tubeway2 {

// Posts the run-finish event at each death. The analytics subsystem provides the real poster;
// until then a recorder keeps what was posted.
class IRunFinishAnalytics {
public:
    virtual ~IRunFinishAnalytics() = default;

    virtual void PostRunFinishEvent(const RunFinishParameters& parameters) = 0;
};

}  // namespace zarn::tubeway2
