// The simulated ad on its own: its overlay, its countdown in unscaled time, its failure draw,
// the close key and its end when it is destroyed mid-show.
#include "services/ads/editor_ad.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/ui_driver.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/ui_scene.hpp"

namespace zarn::ads {
namespace {

using plat::testing::EngineHarness;

// A scene with the game's start button under a canvas of sort order 0, and a log of what an
// ad reports.
struct AdScene {
    AdScene() {
        plat::Transform& screen = scene.stretched("ScreenMain", scene.root());
        scene.button("TapToStart", screen, plat::Vec2(0.0f), plat::Vec2(400.0f, 200.0f));
    }

    // The listeners capture this scene, so it has to outlive the ad; the tests declare the scene
    // first for that reason. There is no event for a failure: a failed ad shows in the log as
    // "closed" without a "success" before it.
    std::unique_ptr<EditorAd> Make(float duration, float failureRate = 0.0f,
                                   WatchFailureType failureType = WatchFailureType::ManualClose, float openDelay = 0.0f,
                                   float closeDelay = 0.0f) {
        // The constructor takes both delays before the failure type, while Make takes the failure
        // type first so that most tests can leave the delays out.
        auto ad = std::make_unique<EditorAd>(duration, failureRate, openDelay, closeDelay, failureType,
                                             plat::Color{0.0f, 0.0f, 1.0f, 0.8f}, "RewardedVideo", 100);
        ad->OnShow.add_listener([this] { events.push_back("shown"); });
        ad->OnSuccess.add_listener([this] { events.push_back("success"); });
        ad->OnClosed.add_listener([this] { events.push_back("closed"); });
        return ad;
    }

    plat::Engine& engine() { return scene.engine(); }
    EngineHarness& harness() { return scene.harness; }
    plat::SceneObject* Find(const std::string& path) { return driver.find(path); }
    std::string CenterText() { return driver.text_of("DUMMY_PANEL/Center Label"); }
    void PressClose() { plat::InputInjector(engine()).press(plat::KeyCode::LeftControl); }

    plat::testing::UiScene scene;
    // Built from the scene's engine, so it must stay declared after scene.
    plat::testing::UiDriver driver{scene.engine()};
    std::vector<std::string> events;
};

TEST(SimulatedAds, TheOverlayCoversTheGameWhileShownAndGoesWithTheClose) {
    AdScene s;
    auto ad = s.Make(1.0f);
    ad->Show();
    plat::SceneObject* canvas = s.Find("DUMMY_CANVAS");
    ASSERT_NE(canvas, nullptr) << "no open delay: the overlay is built at once";
    EXPECT_EQ(canvas->parent(), s.engine().scenes().roots().front()) << "under the first root object";
    EXPECT_EQ(canvas->get_component<plat::Canvas>()->sort_order(), 100);
    plat::SceneObject* panel = s.Find("DUMMY_PANEL");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->get_component<plat::Image>()->color(), (plat::Color{0.0f, 0.0f, 1.0f, 0.8f}));
    // This label shows the ad's name in capitals, while the centre label keeps it as it was given.
    EXPECT_EQ(s.driver.text_of("DUMMY_PANEL/Timer Label"), "SHOWING REWARDEDVIDEO\n\nTap LeftCtrl\n to close");
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown"}));

    s.harness().frame();
    // Only the start of the text is compared, because the remaining time after it changes as
    // frames pass.
    EXPECT_EQ(s.CenterText().rfind("RewardedVideo will finish in ", 0), 0u) << s.CenterText();
    EXPECT_EQ(s.driver.why_not_pressable("ScreenMain/TapToStart"),
              "'ScreenMain/TapToStart' is covered by 'DUMMY_PANEL'.");
    EXPECT_THROW(s.driver.press("ScreenMain/TapToStart"), plat::InvalidOperationException);

    // At 60 frames a second the 1 s countdown takes about 60 frames, so the limit of 120 leaves
    // room without hiding an ad that never finishes.
    ASSERT_TRUE(s.harness().until([&] { return s.events.size() == 2; }, 120));
    EXPECT_EQ(s.events.back(), "success");
    EXPECT_EQ(s.CenterText(), "RewardedVideo is finished");
    EXPECT_EQ(s.Find("DUMMY_PANEL/Center Label")->get_component<plat::TextLabel>()->color(),
              (plat::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    s.harness().frames(30);
    EXPECT_NE(s.Find("DUMMY_CANVAS"), nullptr) << "a finished ad waits for the close key";

    s.PressClose();
    s.harness().frames(2);
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "success", "closed"}));
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr);
    EXPECT_EQ(s.Find("DUMMY_PANEL"), nullptr);
    // The ad object is still alive here, so it must have dropped its pointer to the canvas that
    // was destroyed.
    EXPECT_EQ(ad->Canvas(), nullptr);
    EXPECT_EQ(s.driver.why_not_pressable("ScreenMain/TapToStart"), "");
}

TEST(SimulatedAds, TheCountdownAndTheDelaysCountUnscaledTime) {
    AdScene s;
    // With a scale of 0 the scaled clock stands still, so a delay or countdown that used it would
    // run into the frame limits below.
    s.engine().set_time_scale(0.0f);
    auto ad = s.Make(1.0f, 0.0f, WatchFailureType::ManualClose, 0.5f, 0.5f);
    ad->Show();
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr) << "the open delay comes first";
    ASSERT_TRUE(s.harness().until([&] { return s.Find("DUMMY_CANVAS") != nullptr; }, 60))
        << "the open delay runs while the game is paused";
    ASSERT_TRUE(s.harness().until([&] { return s.events.size() == 2; }, 90))
        << "the countdown runs while the game is paused";
    s.PressClose();
    // Two frames are far less than the 0.5 s close delay, so the overlay is already gone while the
    // close is not yet reported.
    s.harness().frames(2);
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr) << "the overlay goes at once";
    EXPECT_EQ(s.events.size(), 2u) << "the close is reported after the close delay";
    ASSERT_TRUE(s.harness().until([&] { return s.events.size() == 3; }, 60));
    EXPECT_EQ(s.events.back(), "closed");
}

TEST(SimulatedAds, TheFailureRateIsJudgedAgainstTheDraw) {
    struct Case {
        float rate, draw;
        bool fails;
    };
    // An ad fails when the draw is below the rate. At rate 0.5 a draw of 0.25 fails and 0.5 does
    // not; rate 0 never fails, and at rate 1 only a draw of exactly 1 gets through.
    const Case cases[] = {
        {0.0f, 0.0f, false}, {0.0f, 1.0f, false}, {1.0f, 0.0f, true},  {1.0f, 0.999f, true},
        {1.0f, 1.0f, false}, {0.5f, 0.25f, true}, {0.5f, 0.5f, false}, {0.5f, 0.75f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorAd::IsFailure(c.rate, c.draw), c.fails) << "rate " << c.rate << ", draw " << c.draw;
}

TEST(SimulatedAds, AFailedAdSaysSoAndClosesByItsFailureType) {
    {
        AdScene s;
        auto ad = s.Make(0.5f, 1.0f, WatchFailureType::ManualClose);
        ad->Show();
        ASSERT_TRUE(s.harness().until([&] { return s.CenterText() == "RewardedVideo has failed"; }, 60))
            << s.CenterText();
        EXPECT_EQ(s.Find("DUMMY_PANEL/Center Label")->get_component<plat::TextLabel>()->color(),
                  (plat::Color{1.0f, 0.0f, 0.0f, 1.0f}));
        s.harness().frames(30);
        EXPECT_EQ(s.events, (std::vector<std::string>{"shown"})) << "a manual close waits for the key";
        s.PressClose();
        s.harness().frames(2);
        EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "closed"}));
    }
    {
        // A new scene starts with an empty event log, so the two entries expected below come from
        // this ad alone.
        AdScene s;
        auto ad = s.Make(0.5f, 1.0f, WatchFailureType::ForceClose);
        ad->Show();
        ASSERT_TRUE(s.harness().until([&] { return s.events.size() == 2; }, 60));
        EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "closed"})) << "a forced close needs no key";
        s.harness().frame();
        EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr);
    }
}

TEST(SimulatedAds, TheCloseKeyDuringTheCountdownClosesWithoutSuccess) {
    AdScene s;
    auto ad = s.Make(5.0f);
    ad->Show();
    s.harness().frames(10);
    s.PressClose();
    s.harness().frames(2);
    EXPECT_TRUE(ad->ShouldClose());
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "closed"}));
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr);
    // The whole 5 s countdown is about 300 frames, so a countdown still running after the close
    // would have reported its success within these 400.
    s.harness().frames(400);
    EXPECT_EQ(s.events.size(), 2u) << "the countdown ended with the close";
}

TEST(SimulatedAds, ACloseFromOutsideEndsTheCountdownAndClosesOnce) {
    AdScene s;
    auto ad = s.Make(1.0f);
    ad->Show();
    s.harness().frames(10);
    // Three things could report a second close: this repeated call, the countdown running out
    // during the 120 frames, and the close key after them. The log must still hold a single
    // "closed".
    ad->CloseAd();
    ad->CloseAd();
    s.harness().frames(120);
    s.PressClose();
    s.harness().frames(2);
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "closed"}));
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr);
}

TEST(SimulatedAds, AnAdDestroyedMidShowLeavesNothingBehind) {
    AdScene s;
    auto ad = s.Make(1.0f, 0.0f, WatchFailureType::ManualClose, 0.0f, 0.5f);
    ad->Show();
    s.harness().frames(10);
    // The scene and its log outlive the ad, so an event fired late by a leftover countdown or
    // close delay would still be recorded. The 120 frames below cover both, 1 s and 0.5 s.
    ad.reset();
    s.harness().frame();
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr) << "the overlay goes with the ad";
    s.PressClose();
    s.harness().frames(120);
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown"}));

    // Destroyed by its own close listener, and while waiting out its close delay.
    auto selfClosing = s.Make(0.2f);
    // The ad is destroyed while it is still raising OnClosed, so it must not touch its own members
    // once the listeners have run.
    selfClosing->OnClosed.add_listener([&] { selfClosing.reset(); });
    selfClosing->Show();
    auto delayed = s.Make(0.2f, 0.0f, WatchFailureType::ManualClose, 0.0f, 1.0f);
    delayed->Show();
    // Twenty frames outlast the 0.2 s countdowns, about 12 frames, so one key press then closes
    // both ads. Five frames later the first has destroyed itself and the second is still inside
    // its 1 s close delay.
    s.harness().frames(20);
    s.PressClose();
    s.harness().frames(5);
    EXPECT_EQ(selfClosing, nullptr);
    delayed.reset();
    s.harness().frames(120);
    // Both overlays use this name, so finding none shows that both are gone.
    EXPECT_EQ(s.Find("DUMMY_CANVAS"), nullptr);
}

TEST(SimulatedAds, AnAdOutlivingItsEngineIsHarmless) {
    std::unique_ptr<EditorAd> ad;
    {
        AdScene s;
        // Built without Make, whose listeners would hold a pointer to the scene that is destroyed
        // before the ad.
        ad = std::make_unique<EditorAd>(5.0f, 0.0f, 0.0f, 0.0f, WatchFailureType::ManualClose, plat::Color{},
                                        "Interstitial", 100);
        ad->Show();
        s.harness().frames(10);
    }
    EXPECT_EQ(ad->Canvas(), nullptr) << "the overlay went with the engine";
    // The destructor runs here with no engine left, so it must not reach for one.
    ad.reset();
}

}  // namespace
}  // namespace zarn::ads
