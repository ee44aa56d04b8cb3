/*
 * Frames events as buffer entries, finds where to cut a buffer whose last write was incomplete,
 * and strips the markers so that the entries remain joined by commas.
 */
#include "services/analytics/analytics_event_log_keeper.hpp"

namespace zarn::analytics {

plat::Bytes AnalyticsEventLogKeeper::Entry(plat::ByteSpan event, bool first) {
    plat::Bytes entry;
    // Room for a comma and two marker bytes: the event {} takes 4 bytes as the first entry and 5
    // as a later one.
    entry.reserve(event.size() + 3);
    if (!first) entry.push_back(',');
    entry.insert(entry.end(), event.begin(), event.end());
    entry.insert(entry.end(), MarkerBytesEncoded.begin(), MarkerBytesEncoded.end());
    return entry;
}

std::size_t AnalyticsEventLogKeeper::RepairedLength(plat::ByteSpan content) {
    // A cut inside a character whose UTF-8 form ends in 0xAC ("€") must not count as a marker.
    for (std::size_t end = content.size(); end >= MarkerBytesEncoded.size(); --end) {
        // For {}¬,{"a the search returns 4, which drops the comma together with the torn entry.
        if (content[end - 1] == MarkerBytesEncoded[1] && content[end - 2] == MarkerBytesEncoded[0]) return end;
    }
    return 0;
}

void AnalyticsEventLogKeeper::RemoveMarkers(plat::Bytes& content) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (i + 1 < content.size() && content[i] == MarkerBytesEncoded[0] && content[i + 1] == MarkerBytesEncoded[1]) {
            ++i;
            continue;
        }
        // kept never runs ahead of i, so no unread byte is overwritten.
        content[kept++] = content[i];
    }
    content.resize(kept);
}

}  // namespace zarn::analytics
