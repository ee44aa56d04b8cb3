// The simulated ads through the whole framework with the development provider: the manager
// initialised, an ad requested, loaded, created and played over a game's start button, and
// its end told to the listener on the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "platform/assets/resources.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/ui_driver.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/standalone_input_module.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/ad_system_constants.hpp"
#include "services/ads/ad_user_data.hpp"
#include "services/ads/ads_registrations.hpp"
#include "services/ads/editor_rewarded_ad.hpp"
#include "services/ads/placement.hpp"
#include "support/development_ad_provider.hpp"
#include "support/development_ad_session.hpp"

namespace zarn::ads {
namespace {

using testing::AdEndingRewardedListener;
using testing::AdEndings;
using testing::DevelopmentAdProvider;
using testing::DevelopmentAdSession;

// The path follows the object names given in BuildStartButton, so the two have to change together.
constexpr const char* kStart = "ScreenMain/TapToStart";

// An engine on the development configuration with a game's start button, the development
// provider registered.
struct FrameworkScene {
    // Registrations are static state that an earlier test may have left behind, so they are
    // cleared before the engine registers its types. The provider and the button need the engine,
    // and the driver comes last, over the finished scene.
    FrameworkScene() {
        ResetAdsRegistrations();
        plat::testing::HarnessOptions options;
        options.content_root = ZARN_SOURCE_DIR "/tests/fixtures/content/simulated_ads";
        options.register_types = RegisterEditorAdTypes;
        options.screen_width = 1440;
        options.screen_height = 3200;
        harness.emplace(options);
        DevelopmentAdProvider::Register(engine());
        BuildStartButton();
        driver.emplace(engine());
    }
    // Taken down in reverse: the driver works on the harness's engine and goes first, and the
    // registrations are cleared for the next test once the engine is gone. Resetting an empty
    // optional does nothing, so a test may have released both already.
    ~FrameworkScene() {
        driver.reset();
        harness.reset();
        ResetAdsRegistrations();
    }

    plat::Engine& engine() { return harness->engine(); }
    static AdManager& Manager() { return AdManager::Instance(); }
    // Before Initialize: the loaded development configuration, to be changed by the test.
    EditorAdConfiguration& Configuration() {
        // Tests write to the loaded object itself, and the provider answers from that same
        // configuration, so a change here reaches the ads without being passed on.
        auto* c =
            plat::Resources::load<EditorAdConfiguration>(engine(), AdSystemConstants::AdConfigurationResourcesPath);
        EXPECT_NE(c, nullptr);
        return *c;
    }

    // A failed ASSERT leaves only this function, not the test that called it.
    void Initialize() {
        Manager().Initialize(common::Log::Null(),
                             std::make_shared<AdUserData>("player-1", 0, 30, 0, true, plat::DateTime()), false);
        ASSERT_TRUE(Manager().IsInitialized());
    }

    std::shared_ptr<AbstractRewardedAd> LoadRewarded(const std::string& placement) {
        return session.LoadRewarded(placement);
    }
    std::shared_ptr<AbstractInterstitial> LoadInterstitial(const std::string& placement) {
        return session.LoadInterstitial(placement);
    }

    void PressClose() { plat::InputInjector(engine()).press(plat::KeyCode::LeftControl); }
    // True only while both objects exist, so a false result means that at least one is gone, not
    // necessarily both.
    bool Shown() { return driver->find("DUMMY_CANVAS") && driver->find("DUMMY_PANEL"); }
    // The count is the total of endings since the scene began, not of new ones: a test that waits
    // for a second ad passes 2.
    bool UntilCalled(std::size_t count, int frames = 120) { return session.UntilEnded(count, frames); }

    // Optional so that a test can destroy the engine while the scene and an ad still exist, as the
    // last test does.
    std::optional<plat::testing::EngineHarness> harness;
    std::optional<plat::testing::UiDriver> driver;
    AdEndings calls;
    // Built while harness is still empty. The lambda captures this and looks the harness up only
    // when it is called, so nothing may be loaded before the constructor has filled it.
    DevelopmentAdSession session{
        calls, [this](const std::function<bool()>& done, int frames) { return harness->until(done, frames); }};

private:
    void BuildStartButton() {
        plat::SceneObject& system = engine().create_object("EventSystem");
        system.add_component<plat::EventSystem>();
        system.add_component<plat::StandaloneInputModule>();
        plat::SceneObject& canvas = engine().create_object("GameCanvas", nullptr, plat::RectTransform::factory());
        canvas.add_component<plat::Canvas>();
        canvas.add_component<plat::GraphicRaycaster>();
        plat::SceneObject& screen = canvas.create_child("ScreenMain", plat::RectTransform::factory());
        auto& rect = static_cast<plat::RectTransform&>(screen.transform());
        // Anchors from 0 to 1 with no extra size stretch the screen over its whole parent,
        // whatever the resolution.
        rect.set_anchor_min(plat::Vec2(0.0f));
        rect.set_anchor_max(plat::Vec2(1.0f));
        rect.set_size_delta(plat::Vec2(0.0f));
        plat::SceneObject& button = screen.create_child("TapToStart", plat::RectTransform::factory());
        static_cast<plat::RectTransform&>(button.transform()).set_size_delta(plat::Vec2(400.0f, 200.0f));
        button.add_component<plat::Image>();
        button.add_component<plat::Button>();
    }
};

TEST(SimulatedAds, ARewardedAdPlaysOverTheGameToItsSuccess) {
    FrameworkScene s;
    s.Initialize();
    // Checked before the ad, so that the refusal further down can only come from the overlay.
    ASSERT_EQ(s.driver->why_not_pressable(kStart), "");
    std::shared_ptr<AbstractRewardedAd> ad = s.LoadRewarded("rewarded_home");
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(AdManager::Instance().Play(*ad));
    ASSERT_TRUE(s.Shown()) << "the development configuration opens at once";
    EXPECT_EQ(s.driver->find("DUMMY_CANVAS")->get_component<plat::Canvas>()->sort_order(), 1000);
    EXPECT_TRUE(AdManager::Instance().IsRewardedAdPlaying());
    EXPECT_EQ(ad->Status(), RewardedAdStatus::Playing);
    // Caught by hand because the message matters too: it has to name the ad's panel as what is in
    // the way.
    try {
        s.driver->press(kStart);
        ADD_FAILURE() << "the start button took a press through the ad";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'DUMMY_PANEL'"), std::string::npos) << e.what();
    }

    // Watched for 5 s, then closed with the key.
    s.harness->frames(4 * 60);
    EXPECT_EQ(ad->Status(), RewardedAdStatus::Playing);
    // The 240 frames before make 4 s, and these 61 bring the total to 301, one past the 300 frames
    // of the 5 s countdown. The status must therefore change within this last second.
    s.harness->frames(61);
    EXPECT_EQ(ad->Status(), RewardedAdStatus::Success);
    EXPECT_TRUE(s.Shown()) << "a finished ad waits for the close key";
    s.PressClose();
    ASSERT_TRUE(s.UntilCalled(1));
    EXPECT_EQ(s.calls.List, (std::vector<std::string>{"rewarded Success editor_rewarded_ad"}));
    EXPECT_FALSE(s.Shown());
    EXPECT_FALSE(AdManager::Instance().IsRewardedAdPlaying());
    EXPECT_EQ(s.driver->why_not_pressable(kStart), "");
}

TEST(SimulatedAds, ARewardedAdClosedDuringItsCountdownFailsAndOneFailingAtRateOneClosesItself) {
    FrameworkScene s;
    // Set before Initialize, and it concerns only an ad whose draw fails. The first ad below is
    // closed with the key during its countdown and ends as a failure without it.
    s.Configuration()._rewardedAdRequestConfig._watchFailureType = WatchFailureType::ForceClose;
    s.Initialize();
    {
        // Held by the provider alone once played from the ready list.
        std::shared_ptr<AbstractRewardedAd> ad = s.LoadRewarded("rewarded_revive");
        ASSERT_NE(ad, nullptr);
    }
    // Played by placement name, since the test gave up its own pointer; the ad has to stay alive
    // without it.
    ASSERT_TRUE(AdManager::Instance().PlayLoadedRewardedVideo("rewarded_revive"));
    ASSERT_TRUE(s.Shown());
    s.harness->frames(60);
    s.PressClose();
    ASSERT_TRUE(s.UntilCalled(1));
    EXPECT_EQ(s.calls.List.back(), "rewarded Failure");
    EXPECT_FALSE(s.Shown());

    // The seeded draw cannot beat rate 1 (only a draw of exactly 1 would).
    s.Configuration()._rewardedAdRequestConfig._watchFailureRate = 1.0f;
    // The new rate applies to an ad loaded after the change, even though the manager is already
    // initialised, so the load has to follow it.
    std::shared_ptr<AbstractRewardedAd> failing = s.LoadRewarded("rewarded_revive");
    ASSERT_TRUE(AdManager::Instance().Play(*failing));
    // The 5 s countdown takes 300 frames, more than the default limit of 120, so 360 are allowed.
    // Waiting for the second ending also matters for the check below, because the first entry has
    // the same text.
    ASSERT_TRUE(s.UntilCalled(2, 6 * 60)) << "a forced close needs no key";
    EXPECT_EQ(s.calls.List.back(), "rewarded Failure");
    EXPECT_FALSE(s.Shown());
}

TEST(SimulatedAds, AnInterstitialPlaysAndClosesAsASuccess) {
    FrameworkScene s;
    s.Initialize();
    std::shared_ptr<AbstractInterstitial> ad = s.LoadInterstitial("interstitial_run_over");
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(AdManager::Instance().HasInterstitialReady("interstitial_run_over"));
    EXPECT_TRUE(AdManager::Instance().Play(*ad));
    ASSERT_TRUE(s.Shown());
    EXPECT_EQ(s.driver->text_of("DUMMY_PANEL/Timer Label"), "SHOWING INTERSTITIAL\n\nTap LeftCtrl\n to close");
    s.harness->frames(2 * 60);
    s.PressClose();
    ASSERT_TRUE(s.UntilCalled(1));
    // An interstitial closed with the key counts as a success, unlike a rewarded ad closed during
    // its countdown.
    EXPECT_EQ(s.calls.List, (std::vector<std::string>{"interstitial Success"}));
    EXPECT_FALSE(s.Shown());
}

TEST(SimulatedAds, TheCappedPlacementOptionCapsNoneAllOrOnePlacement) {
    FrameworkScene s;
    struct Case {
        const char* option;
        bool homeCapped, reviveCapped;
    };
    // "None" and "All" are special words, and any other option caps the one placement with exactly
    // that name: "rewarded_home" leaves "rewarded_revive" open. The interstitial configuration
    // gets the same names because the rule compares only strings.
    const Case cases[] = {{"None", false, false}, {"All", true, true}, {"rewarded_home", true, false}};
    for (const Case& c : cases) {
        RewardedAdRequestConfiguration rewarded;
        rewarded._cappedAdPlacement = c.option;
        InterstitialRequestConfiguration interstitial;
        interstitial._cappedAdPlacement = c.option;
        EXPECT_EQ(rewarded.IsAdPlacementCapped("rewarded_home"), c.homeCapped) << c.option;
        EXPECT_EQ(rewarded.IsAdPlacementCapped("rewarded_revive"), c.reviveCapped) << c.option;
        EXPECT_EQ(interstitial.IsAdPlacementCapped("rewarded_home"), c.homeCapped) << c.option;
        EXPECT_EQ(interstitial.IsAdPlacementCapped("rewarded_revive"), c.reviveCapped) << c.option;
    }

    // Through the manager, as the provider answers from the loaded configuration.
    s.Configuration()._rewardedAdRequestConfig._cappedAdPlacement = "rewarded_home";
    s.Configuration()._interstitialRequestConfig._cappedAdPlacement = "All";
    // The loaded configuration does not cap this placement, yet the manager reports it capped
    // until it is initialised. The same question gives false after Initialize.
    EXPECT_TRUE(AdManager::Instance().IsRewardedAdCapped("rewarded_revive")) << "capped before initialisation";
    s.Initialize();
    EXPECT_TRUE(AdManager::Instance().IsRewardedAdCapped("rewarded_home"));
    EXPECT_FALSE(AdManager::Instance().IsRewardedAdCapped("rewarded_revive"));
    EXPECT_TRUE(AdManager::Instance().IsInterstitialCapped("interstitial_run_over"));
}

TEST(SimulatedAds, AnAdDestroyedMidCountdownEndsCleanly) {
    FrameworkScene s;
    s.Initialize();
    auto listener = std::make_shared<AdEndingRewardedListener>(s.calls);
    // Created directly and not through the manager, so the test holds the only reference and the
    // reset below really destroys the ad in the middle of its show.
    auto ad = std::make_shared<EditorRewardedAd>(common::Log::Null(), listener, "rewarded_home", 5.0f, 0.0f, 1.0f, 0.0f,
                                                 WatchFailureType::ManualClose, 1000, nullptr, nullptr);
    ASSERT_TRUE(ad->Play());
    s.harness->frames(60);
    ASSERT_TRUE(s.Shown());
    ad.reset();
    s.harness->frame();
    EXPECT_FALSE(s.Shown()) << "the overlay goes with the ad";
    s.PressClose();
    // Ten seconds of frames, twice the 5 s given to the ad, so a countdown that survived it would
    // have had time to report.
    s.harness->frames(10 * 60);
    EXPECT_TRUE(s.calls.List.empty()) << "nothing of a destroyed ad reports";

    // One mid-countdown when the engine goes.
    std::shared_ptr<AbstractRewardedAd> held = s.LoadRewarded("rewarded_home");
    ASSERT_TRUE(AdManager::Instance().Play(*held));
    s.harness->frames(30);
    // The driver goes before the engine it works on. The ad is released last, so its destructor
    // runs with its engine already gone.
    s.driver.reset();
    s.harness.reset();
    held.reset();
}

}  // namespace
}  // namespace zarn::ads
