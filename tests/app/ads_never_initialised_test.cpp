// The shipped game alone never initialises the ads framework: after the frames dasher plays by
// default, with the consent screens answered, there is no request manager, no provider and no
// service of a provider, and the consent flow's tracking request still answers as on Android.
#include <gtest/gtest.h>

#include "app/consent_answered_game.hpp"
#include "platform/engine/engine.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/ad_request_manager.hpp"
#include "services/ads/ad_service_kinds.hpp"
#include "services/ads/ads_registrations.hpp"

namespace zarn::testing {
namespace {

TEST(ShippedGameAds, TheGameNeverInitialisesTheAds) {
    ConsentAnsweredGame game;
    game.Frames(300);  // as `dasher --frames 300 --answer-consent` plays
    ASSERT_NE(game.Systems(), nullptr) << "start-up did not finish in 300 frames";
    EXPECT_EQ(game.Systems()->Shared().Profile->Consent().Age, static_cast<int>(app::ConsentAnswerer::kAge))
        << "the consent screens, the tracking request's among them, were answered";

    for (const plat::SceneObject* o : game.Engine().find_objects_of_type<plat::SceneObject>(true))
        EXPECT_NE(o->name(), ads::AdRequestManager::ObjectName);
    EXPECT_EQ(ads::AdRequestManager::Instance(), nullptr);
    EXPECT_TRUE(ads::AdProviders().Entries().empty()) << "the game registers no provider";
    EXPECT_EQ(ads::AdServiceKinds::Rewarded().Entries().size(), 1u) << "only the framework's own service";
    EXPECT_EQ(ads::AdServiceKinds::Interstitial().Entries().size(), 1u) << "only the framework's own service";
    EXPECT_FALSE(ads::AdManager::Instance().IsInitialized());

    auto answer = ads::AdManager::RequestATTrackingAuthorization({}, false);
    ASSERT_TRUE(game.Until([&] { return answer.is_done(); }, 60));
    EXPECT_EQ(static_cast<int>(answer.result()), 99999);
}

}  // namespace
}  // namespace zarn::testing
