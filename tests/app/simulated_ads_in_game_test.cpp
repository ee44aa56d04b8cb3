// The simulated ads over the shipped game in this process: start-up with the consent screens
// answered as a player would, the development provider registered and the ads manager
// initialised at Home from the profile, three ads over the home screen, then a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/consent_answered_game.hpp"
#include "bootstrap/model/game_state.hpp"
#include "core/log/log.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/ui_driver.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/ad_user_data.hpp"
#include "services/ads/ads_registrations.hpp"
#include "services/ads/editor_ad_configuration.hpp"
#include "services/model/consent_data.hpp"
#include "support/development_ad_provider.hpp"
#include "support/development_ad_session.hpp"

namespace zarn::testing {
namespace {

using ads::testing::AdEndings;
using ads::testing::DevelopmentAdProvider;
using ads::testing::DevelopmentAdSession;
using tubeway2::GameState;

constexpr const char* kStart = ConsentAnsweredGame::kStart;

// The panel's quad in this frame's snapshot: at least nine tenths of the screen in the colour.
bool SnapshotHoldsThePanel(plat::Engine& engine, const plat::Color& colour) {
    plat::FrameSnapshot snapshot;
    engine.build_snapshot(snapshot);
    const float screen = static_cast<float>(snapshot.screen_width) * static_cast<float>(snapshot.screen_height);
    for (const plat::SnapshotQuad& q : snapshot.quads)
        if (q.color == colour && q.rect.width * q.rect.height >= 0.9f * screen) return true;
    return false;
}

// A press on the home screen's start button names the overlay's panel as what covers it.
std::string StartButtonCover(plat::testing::UiDriver& driver) {
    try {
        driver.press(kStart);
    } catch (const plat::InvalidOperationException& e) {
        return e.what();
    }
    return "the press went through";
}

class SimulatedAdsInGame : public ::testing::Test {
protected:
    void SetUp() override { ads::ResetAdsRegistrations(); }
    void TearDown() override { ads::ResetAdsRegistrations(); }
};

TEST_F(SimulatedAdsInGame, ThreeAdsShowOverTheHomeScreenAndTheRunStartsAfterTheLast) {
    ConsentAnsweredGame game;
    ASSERT_TRUE(game.Until([&] { return game.AtHome(); }, 3000)) << game.Driver.why_not_pressable(kStart);

    // The development content beside the shipped one, the provider, and the manager from the profile.
    ads::RegisterEditorAdTypes(game.Engine().type_registry());
    plat::assets(game.Engine()).mount(ZARN_SOURCE_DIR "/tests/fixtures/content/simulated_ads");
    DevelopmentAdProvider::Register(game.Engine());
    const tubeway2::ConsentData consent = game.Systems()->Shared().Profile->Consent();
    EXPECT_EQ(consent.Age, static_cast<int>(app::ConsentAnswerer::kAge)) << "start-up asked the age and got it";
    EXPECT_EQ(consent.Status, tubeway2::ConsentStatus::Given) << plat::format("{0}", consent.Status);
    ads::AdManager::Instance().Initialize(
        common::Log::Null(),
        std::make_shared<ads::AdUserData>("simulated-ads-player", 0, consent.Age, 0,
                                          consent.Status == tubeway2::ConsentStatus::Given, plat::DateTime()),
        false);
    ASSERT_TRUE(ads::AdManager::Instance().IsInitialized());

    AdEndings endings;
    DevelopmentAdSession session(
        endings, [&](const std::function<bool()>& done, int frames) { return game.Until(done, frames); });
    const plat::Color rewardedBlue{0.0f, 0.0f, 1.0f, 0.8f};
    auto pressClose = [&] { plat::InputInjector(game.Engine()).press(plat::KeyCode::LeftControl); };

    // Watched to its end, then closed with the key.
    std::shared_ptr<ads::AbstractRewardedAd> first = session.LoadRewarded("rewarded_home");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(ads::AdManager::Instance().Play(*first));
    game.Frame();
    EXPECT_TRUE(SnapshotHoldsThePanel(game.Engine(), rewardedBlue));
    EXPECT_EQ(StartButtonCover(game.Driver), "'ScreenMain/TapToStart' is covered by 'DUMMY_PANEL'.");
    ASSERT_TRUE(game.Until([&] { return first->Status() == ads::RewardedAdStatus::Success; }, 6 * 60));
    pressClose();
    ASSERT_TRUE(session.UntilEnded(1));

    // Closed during its countdown.
    std::shared_ptr<ads::AbstractRewardedAd> second = session.LoadRewarded("rewarded_home");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ads::AdManager::Instance().Play(*second));
    game.Frames(60);
    pressClose();
    ASSERT_TRUE(session.UntilEnded(2));

    // An interstitial, watched and closed.
    std::shared_ptr<ads::AbstractInterstitial> third = session.LoadInterstitial("interstitial_home");
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(ads::AdManager::Instance().Play(*third));
    game.Frame();
    EXPECT_TRUE(SnapshotHoldsThePanel(game.Engine(), plat::Color{1.0f, 0.0f, 1.0f, 0.8f}));
    EXPECT_EQ(StartButtonCover(game.Driver), "'ScreenMain/TapToStart' is covered by 'DUMMY_PANEL'.");
    game.Frames(6 * 60);
    pressClose();
    ASSERT_TRUE(session.UntilEnded(3));

    EXPECT_EQ(endings.List, (std::vector<std::string>{"rewarded Success editor_rewarded_ad", "rewarded Failure",
                                                      "interstitial Success"}));
    EXPECT_EQ(game.Driver.find("DUMMY_CANVAS"), nullptr);

    ASSERT_TRUE(game.Until([&] { return game.Driver.why_not_pressable(kStart).empty(); }, 10));
    game.Driver.press(kStart);
    EXPECT_TRUE(game.Until([&] { return game.Systems()->States().Current() == GameState::Run; }, 600))
        << "the run did not start after the ads";
}

}  // namespace
}  // namespace zarn::testing
