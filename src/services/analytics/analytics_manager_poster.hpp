#pragma once

#include <string_view>

#include "services/model/i_analytics_event_poster.hpp"

namespace zarn::analytics {

// The game's catalogue events into the analytics manager, as a plain record or one with the
// device's fields; the set's map goes with the record, uncopied.
class AnalyticsManagerPoster final : public tubeway2::IAnalyticsEventPoster {
public:
    void PostEvent(std::string_view eventName, const EventParameters& parameters,
                   tubeway2::AnalyticsRecordKind kind) override;
    void SetEventsCommonParams(const CommonParameters& parameters) override;
};

}  // namespace zarn::analytics
