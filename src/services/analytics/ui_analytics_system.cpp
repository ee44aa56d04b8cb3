/*
 * Turns screen, reward and upgrade events into one-time app steps, with flags in the player's
 * profile as the memory of what was posted. Both init and run scan the screen events, and run then
 * scans rewards and upgrades. Without a profile nothing is posted and no flag changes.
 */
#include "services/analytics/ui_analytics_system.hpp"

#include <string>

#include "core/tags/data_tags.hpp"
#include "services/analytics/app_step_poster.hpp"
#include "ui/model/events/dasher_upgraded.hpp"
#include "ui/model/events/reward_claimed.hpp"
#include "ui/model/events/ui_screen_shown_event.hpp"

namespace zarn::tubeway2 {

namespace {

// Posts the step once: the flag says whether it went already.
void PostOnce(bool& posted, std::string_view type) {
    // The flag is set after the post, so a post that throws leaves the step open for a later
    // event.
    if (posted) return;
    PostInGameAppStep(std::string(type), std::string(), 0, 0);
    posted = true;
}

}  // namespace

void UIAnalyticsSystem::init(plat::ecs::Systems&) { PostScreensShown(); }

void UIAnalyticsSystem::run(plat::ecs::Systems&) {
    PostScreensShown();
    PlayerProfile* profile = _shared->Profile.get();
    if (!profile) return;
    AnalyticsData& flags = profile->Analytics();
    // Only the presence of an event counts: of three claims in one pass, the first posts and the
    // other two return at the flag.
    for ([[maybe_unused]] const RewardClaimed& claimed : _shared->Events.All<RewardClaimed>())
        PostOnce(flags.AnyRewardClaimed, FirstRewardClaimedType);
    for ([[maybe_unused]] const DasherUpgraded& upgraded : _shared->Events.All<DasherUpgraded>())
        PostOnce(flags.AnyDasherUpgraded, FirstDasherUpgradedType);
}

void UIAnalyticsSystem::PostScreensShown() {
    PlayerProfile* profile = _shared->Profile.get();
    if (!profile) return;
    AnalyticsData& flags = profile->Analytics();
    using Screens = common::DataTags::Screens;
    for (const UIScreenShownEvent& shown : _shared->Events.All<UIScreenShownEvent>()) {
        if (shown.ScreenTag == Screens::Main) PostOnce(flags.HomeScreenSeen, HomeScreenFirstTimeType);
        if (shown.ScreenTag == Screens::DasherDetail) PostOnce(flags.DasherDetailsSeen, FirstDasherDetailsType);
    }
}

}  // namespace zarn::tubeway2
