#pragma once

#include <functional>
#include <memory>

namespace zarn::tubeway2 {

// The run screen's presentation of the dasher's perks at the start of a run. The perks take
// effect only once it has ended.
class IPerkOverviewsUI {
public:
    virtual ~IPerkOverviewsUI() = default;
    // True from the start of the presentation until its animation has ended.
    virtual bool IsPlaying() const = 0;
};

// Finds the presentation of the run that is starting; null when there is none.
using PerkOverviewsFinder = std::function<std::shared_ptr<const IPerkOverviewsUI>()>;

}  // namespace zarn::tubeway2
