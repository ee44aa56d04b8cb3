#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarn::analytics {

// One start-up item's report. Sequence or Stage names the item's parent, after its kind; the
// other stays unset (null in the event).
struct BootstrapStepData {
    std::string Id;
    std::optional<std::string> Sequence;
    std::optional<std::string> Stage;
    std::string Item;
    std::string Status;
    std::int32_t TimeMS = 0;
    std::int32_t TotalTimeMS = 0;
};

}  // namespace zarn::analytics
