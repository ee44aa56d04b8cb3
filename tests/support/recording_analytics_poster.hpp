#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/model/analytics_post_event_helper.hpp"

namespace zarn::testing {

// Keeps every event the game posts through AnalyticsPostEventHelper, in order: the name, the
// record kind and the set's map as posted (a copy, and the shared map the record would take).
class RecordingAnalyticsPoster final : public tubeway2::IAnalyticsEventPoster {
public:
    struct Posted {
        std::string Name;
        tubeway2::AnalyticsRecordKind Kind = tubeway2::AnalyticsRecordKind::Plain;
        analytics::ParameterMap Parameters;
        std::shared_ptr<const analytics::ParameterMap> Shared;
    };

    void PostEvent(std::string_view eventName, const analytics::EventParameters& parameters,
                   tubeway2::AnalyticsRecordKind kind) override {
        Events.push_back({std::string(eventName), kind, parameters.Parameters(), parameters.SharedParameters()});
    }
    void SetEventsCommonParams(const analytics::CommonParameters& parameters) override {
        CommonSets.push_back(parameters.Parameters());
    }

    // The events of one name, in order.
    std::vector<Posted> Named(std::string_view name) const {
        std::vector<Posted> out;
        for (const Posted& e : Events)
            if (e.Name == name) out.push_back(e);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Posted& e : Events) out.push_back(e.Name);
        return out;
    }

    std::vector<Posted> Events;
    std::vector<analytics::ParameterMap> CommonSets;
};

// Binds a recording poster to the helper for its lifetime and puts the previous one back.
class ScopedRecordingPoster {
public:
    ScopedRecordingPoster()
        : _poster(std::make_shared<RecordingAnalyticsPoster>()),
          _previous(tubeway2::AnalyticsPostEventHelper::SetPoster(_poster)) {}
    ~ScopedRecordingPoster() { tubeway2::AnalyticsPostEventHelper::SetPoster(_previous); }
    ScopedRecordingPoster(const ScopedRecordingPoster&) = delete;
    ScopedRecordingPoster& operator=(const ScopedRecordingPoster&) = delete;

    RecordingAnalyticsPoster& operator*() const { return *_poster; }
    RecordingAnalyticsPoster* operator->() const { return _poster.get(); }

private:
    std::shared_ptr<RecordingAnalyticsPoster> _poster;
    std::shared_ptr<tubeway2::IAnalyticsEventPoster> _previous;
};

}  // namespace zarn::testing
