#pragma once

#include <string>

namespace zarn::tubeway2 {

// Progress after an item completed: of the whole run and of the item's direct parent.
struct BootstrapProgress {
    float TotalProgress = 0.0f;
    std::string StageID;
    float StageProgress = 0.0f;

    friend bool operator==(const BootstrapProgress&, const BootstrapProgress&) = default;
};

}  // namespace zarn::tubeway2
