// The poster binding; the post operations are generated (analytics_post_event_helper_events.cpp).
#include "services/model/analytics_post_event_helper.hpp"

#include <mutex>
#include <utility>

#include "services/model/null_analytics_event_poster.hpp"

namespace zarn::tubeway2 {
namespace {

// The poster is never null: it starts as the null poster and SetPoster replaces a null argument,
// so the methods below call through it unchecked.
struct Slot {
    std::mutex mutex;
    std::shared_ptr<IAnalyticsEventPoster> poster = std::make_shared<NullAnalyticsEventPoster>();
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

std::shared_ptr<IAnalyticsEventPoster> AnalyticsPostEventHelper::SetPoster(
    std::shared_ptr<IAnalyticsEventPoster> poster) {
    if (!poster) poster = std::make_shared<NullAnalyticsEventPoster>();
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    // The caller gets the previous poster and can bind it again later.
    return std::exchange(slot.poster, std::move(poster));
}

// Returns a shared owner, so a poster that another thread replaces meanwhile stays alive until the
// call using it ends.
std::shared_ptr<IAnalyticsEventPoster> AnalyticsPostEventHelper::Poster() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    return slot.poster;
}

// Reaches only the poster bound at this moment; one bound later does not receive the set from
// here.
void AnalyticsPostEventHelper::SetEventsCommonParams(const ProjectCommonGroupParameters& parameters) {
    Poster()->SetEventsCommonParams(parameters);
}

// The poster is called outside the lock: it may post again, or bind another.
void AnalyticsPostEventHelper::Post(std::string_view eventName, const analytics::EventParameters& parameters,
                                    AnalyticsRecordKind kind) {
    Poster()->PostEvent(eventName, parameters, kind);
}

}  // namespace zarn::tubeway2
