// The home state's one-time analytics steps.
#include "services/analytics/ui_analytics_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/tubeway_json.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/profile.hpp"
#include "one_system_world.hpp"
#include "platform/ecs/systems.hpp"
#include "support/recording_analytics_poster.hpp"
#include "ui/model/events/dasher_upgraded.hpp"
#include "ui/model/events/reward_claimed.hpp"
#include "ui/model/events/ui_screen_shown_event.hpp"

namespace zarn::tubeway2 {
namespace {

using Screens = common::DataTags::Screens;

// The type alone tells the home state's steps apart, so the other parameters are left out of the
// comparison.
std::vector<std::string> Types(const zarn::testing::RecordingAnalyticsPoster& poster) {
    std::vector<std::string> out;
    for (const auto& e : poster.Named("app_step")) out.push_back(std::get<std::string>(*e.Parameters.Find("type")));
    return out;
}

// The system over a profile; the events of the systems that run before it in the frame are
// pushed first.
struct Home : testing::OneSystemWorld {
    explicit Home(const Profile& stored = Profile::Empty(), bool homeScreenAtInit = true) {
        // The stored profile replaces the default one before Start, so the system meets these
        // flags from its first moment.
        shared.Profile = std::make_shared<PlayerProfile>(stored);
        // Pushed ahead of Start with no reset between, so the event is still there when the system
        // initializes and the home step is posted from within this constructor.
        if (homeScreenAtInit) shared.Events.Push(UIScreenShownEvent{Screens::Main});
        Start(std::make_shared<UIAnalyticsSystem>());
    }
};

TEST(UIAnalyticsSystem, EachFirstTimeStepIsPostedOnceAndRemembered) {
    Home home;
    EXPECT_EQ(Types(*home.poster), std::vector<std::string>{"home_screen_first_time"}) << "the screen shown at init";
    // Repeats events within one frame, and the next call repeats them in another: the first checks
    // that a flag takes effect at once, the second that it lasts.
    home.Frame(UIScreenShownEvent{Screens::Main}, UIScreenShownEvent{Screens::DasherDetail},
               UIScreenShownEvent{Screens::DasherDetail}, RewardClaimed{}, RewardClaimed{}, DasherUpgraded{});
    home.Frame(UIScreenShownEvent{Screens::Main}, UIScreenShownEvent{Screens::DasherDetail}, RewardClaimed{},
               DasherUpgraded{}, DasherUpgraded{});
    EXPECT_EQ(Types(*home.poster), (std::vector<std::string>{"home_screen_first_time", "first_time_dasher_details",
                                                             "first_reward_claimed", "first_time_dasher_upgraded"}));
    // Goes through everything recorded, not only the four types compared above.
    for (const auto& e : home.poster->Events) {
        EXPECT_EQ(e.Kind, AnalyticsRecordKind::WithDeviceData);
        EXPECT_EQ(e.Parameters.size(), 5u) << "type, sub_type, step_no, steps, total_ms";
    }

    PlayerProfile& profile = *home.shared.Profile;
    EXPECT_EQ(profile.Analytics(), (AnalyticsData{true, true, true, true}));
    // Setting a flag does not mark the profile as changed; SetRuns below does, and the serialized
    // profile then contains all four flags.
    EXPECT_FALSE(profile.IsDirty()) << "the flags wait for the profile's next save";
    profile.SetRuns(1);  // a change that is saved takes them along
    EXPECT_TRUE(profile.IsDirty());
    EXPECT_NE(common::TubewayJson::Serialize(profile.AsProfile())
                  .find(R"("analytics":{"homeScreenShownOnce":true,"anyRewardClaimed":true,)"
                        R"("dasherDetailsSeen":true,"anyDasherUpgraded":true})"),
              std::string::npos);
}

TEST(UIAnalyticsSystem, TwoHomeScreensInOneFramePostOneEvent) {
    // Without the home screen at init nothing has been posted yet, so the first of the two events
    // must set the flag before the second is looked at.
    Home home(Profile::Empty(), false);
    home.Frame(UIScreenShownEvent{Screens::Main}, UIScreenShownEvent{Screens::Main});
    EXPECT_EQ(Types(*home.poster), std::vector<std::string>{"home_screen_first_time"});
}

TEST(UIAnalyticsSystem, AStoredProfileWithoutSomeFlagsReadsThemFalse) {
    // A missing flag counts as not yet seen. The first row has none and gets all four steps; the
    // second has the home screen and the upgrade set, which leaves the other two.
    const struct {
        const char* name;
        const char* stored;
        std::vector<std::string> posted;
    } cases[] = {
        {"no analytics object",
         R"({"runs":3})",
         {"home_screen_first_time", "first_time_dasher_details", "first_reward_claimed", "first_time_dasher_upgraded"}},
        {"some keys only",
         R"({"runs":3,"analytics":{"homeScreenShownOnce":true,"anyDasherUpgraded":true}})",
         {"first_time_dasher_details", "first_reward_claimed"}},
    };
    for (const auto& c : cases) {
        Home home(common::TubewayJson::Deserialize<Profile>(c.stored));
        // The home screen event is not listed because the constructor has already pushed it, which
        // puts its step first in the full list.
        home.Frame(UIScreenShownEvent{Screens::DasherDetail}, RewardClaimed{}, DasherUpgraded{});
        EXPECT_EQ(Types(*home.poster), c.posted) << c.name;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
