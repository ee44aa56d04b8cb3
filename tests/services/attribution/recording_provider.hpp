// A provider that records what the manager hands it, for the manager's own tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/attribution/base_provider.hpp"

namespace zarn::testing {

// Events and the uninstall token go into one list, so a test can check their order against each
// other. It always declares itself valid, which makes discovery pick it when it is the only kind
// registered.
class RecordingProvider : public userattribution::BaseProvider {
public:
    struct Call {
        std::string Name;  // the event, or "(uninstall token)"
        userattribution::AttributionData Data;
        // Tells a missing map from an empty one, since both leave Data empty.
        bool HadData = false;
    };

    explicit RecordingProvider(const common::Log& logger) : BaseProvider(logger) {}

    bool IsValidInstance() const override { return true; }
    // Counts the start and reports itself initialised within the same call, so a test need not
    // wait.
    void InitializeInternal() override {
        ++Starts;
        SetInitialized(true);
    }
    void TrackEvent(const std::string& eventName,
                    const std::optional<userattribution::AttributionData>& eventData) override {
        Calls.push_back(Call{eventName, eventData.value_or(userattribution::AttributionData{}), eventData.has_value()});
    }
    // The bytes are kept as text: the six bytes of "push-7" become {"token", "push-7"}, and no
    // bytes become {"token", ""}.
    void SetServerUninstallToken(const std::vector<std::uint8_t>& token) override {
        Calls.push_back(Call{"(uninstall token)", {{"token", std::string(token.begin(), token.end())}}, true});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : Calls) names.push_back(call.Name);
        return names;
    }

    int Starts = 0;
    std::vector<Call> Calls;
};

// A second kind, so that discovery finds two.
class OtherRecordingProvider final : public RecordingProvider {
public:
    using RecordingProvider::RecordingProvider;
};

}  // namespace zarn::testing
