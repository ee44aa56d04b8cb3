#pragma once

#include <string_view>

#include "services/model/analytics_record_kind.hpp"
#include "services/model/common_parameters.hpp"
#include "services/model/event_parameters.hpp"

namespace zarn::tubeway2 {

// Where the game's analytics events go. The analytics manager sits above every poster, so the
// composition root binds it here (AnalyticsPostEventHelper::SetPoster); until then the null
// poster drops them.
class IAnalyticsEventPoster {
public:
    virtual ~IAnalyticsEventPoster() = default;

    // The event record takes the set's map itself (SharedParameters), not a copy.
    virtual void PostEvent(std::string_view eventName, const analytics::EventParameters& parameters,
                           AnalyticsRecordKind kind) = 0;
    // The one-time common set; a second call fails as the manager's does.
    virtual void SetEventsCommonParams(const analytics::CommonParameters& parameters) = 0;
};

}  // namespace zarn::tubeway2
