/*
 * Nothing is kept, so a repeated SetEventsCommonParams call does not fail here.
 */
#include "services/model/null_analytics_event_poster.hpp"

namespace zarn::tubeway2 {

void NullAnalyticsEventPoster::PostEvent(std::string_view, const analytics::EventParameters&, AnalyticsRecordKind) {}

void NullAnalyticsEventPoster::SetEventsCommonParams(const analytics::CommonParameters&) {}

}  // namespace zarn::tubeway2
