/*
 * Exercises the personalized ads consent screen in both of its layouts by preparing it for a
 * device, prompting, pressing a button and reading the task's answer. The Android layout answers
 * straight from the button, while the iOS layout first awaits a tracking request. Each test loads
 * the screen, calls PrepareForDevice before PromptForConsent, and runs a frame before it looks at
 * the UI. The fixture's recording poster catches the analytics along the way, so the presented and
 * responded steps can be compared with the answer.
 */
#include "services/consent/screen_consent_personalized_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent_screens.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/consent/consent_personalized_ads_bootstrapper.hpp"
#include "support/recording_analytics_poster.hpp"

namespace zarn::consent_screens {
namespace {

using namespace tubeway2;

using zarn::testing::RecordingAnalyticsPoster;
using zarn::testing::ScopedRecordingPoster;

// Each "app_step" as its custom keys in order with their values.
std::vector<std::string> Steps(const RecordingAnalyticsPoster& poster) {
    std::vector<std::string> out;
    for (const RecordingAnalyticsPoster::Posted& e : poster.Named("app_step")) {
        std::string line;
        for (const auto& [key, value] : e.Parameters) {
            line += line.empty() ? "" : " ";
            line += key + "=";
            // A value that is neither a string nor an int32 adds nothing after the equals sign, so
            // such a key still shows up in the line as "key=".
            if (const auto* text = std::get_if<std::string>(&value)) line += *text;
            else if (const auto* number = std::get_if<std::int32_t>(&value)) line += std::to_string(*number);
        }
        out.push_back(line);
    }
    return out;
}

// The fixture has the same name as the screen under test and hides it in this scope, which is why
// the screen's type is written with tubeway2:: throughout.
class ScreenConsentPersonalizedAds : public ShippedConsentScreens {
protected:
    tubeway2::ScreenConsentPersonalizedAds& Screen() { return Load(References().ConsentAdsScreen); }
    std::string KeyShown(tubeway2::ScreenConsentPersonalizedAds& screen) {
        return screen.owner().get_component_in_children<localization::Localize>(true)->Key();
    }

    ScopedRecordingPoster posted;
};

TEST_F(ScreenConsentPersonalizedAds, OnAndroidOkGivesAndNoRefusesWithThePresentedAndRespondedSteps) {
    struct Case {
        const char* button;
        ConsentStatus answer;
    };
    const Case cases[] = {{"ConsentAds/_androidParent/_okButton", ConsentStatus::Given},
                          {"ConsentAds/_androidParent/_noButton", ConsentStatus::Refused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both cases share the fixture's one recorder, so the first case's two steps must go
        // before the second case counts its own.
        posted->Events.clear();
        tubeway2::ScreenConsentPersonalizedAds& screen = Screen();
        EXPECT_FALSE(ConsentPersonalizedAdsBootstrapper::IsiOS14()) << "the engine is an Android device";
        screen.PrepareForDevice(ConsentPersonalizedAdsBootstrapper::IsiOS14());
        plat::async::Task<ConsentStatus> answer = screen.PromptForConsent({});
        harness.frame();
        EXPECT_TRUE(ui.is_shown("ConsentAds/_androidParent"));
        EXPECT_FALSE(ui.is_shown("ConsentAds/_iOSParent"));
        EXPECT_EQ(KeyShown(screen), "ui.consent.ads.android");
        // The presented step is out before any button is pressed; the responded step joins it only
        // with the answer.
        EXPECT_EQ(
            Steps(*posted),
            (std::vector<std::string>{"type=advertising_consent sub_type=ad_consent_presented step_no=2 steps=3"}));
        ui.press(c.button);
        harness.frames(3);
        ASSERT_TRUE(answer.is_succeeded());
        EXPECT_EQ(answer.result(), c.answer);
        EXPECT_FALSE(screen.Active());
        EXPECT_EQ(Steps(*posted), (std::vector<std::string>{
                                      "type=advertising_consent sub_type=ad_consent_presented step_no=2 steps=3",
                                      "type=advertising_consent sub_type=ad_consent_responded step_no=3 steps=3"}));
        // Unloads the popup and runs a frame, so that the next case starts from a newly loaded
        // screen and not from the one just answered.
        UIViews::Get(Views::Popup()).UnloadAll();
        harness.frame();
    }
}

TEST_F(ScreenConsentPersonalizedAds, ContinueAwaitsTheTrackingRequestWhoseAndroidAnswerRefuses) {
    tubeway2::ScreenConsentPersonalizedAds& screen = Screen();
    // Passing true selects the iOS layout although the engine is an Android device, so Continue
    // runs the real request and gets the answer of a platform without it.
    screen.PrepareForDevice(true);
    plat::async::Task<ConsentStatus> answer = screen.PromptForConsent({});
    harness.frame();
    EXPECT_TRUE(ui.is_shown("ConsentAds/_iOSParent/_continueButton"));
    EXPECT_FALSE(ui.is_shown("ConsentAds/_androidParent"));
    EXPECT_EQ(KeyShown(screen), "ui.consent.ads.ios");
    ui.press("ConsentAds/_iOSParent/_continueButton");
    ASSERT_TRUE(harness.complete(answer, 120)) << "the request answers within a few frames";
    ASSERT_TRUE(answer.is_succeeded());
    EXPECT_EQ(answer.result(), ConsentStatus::Refused) << "99999, not supported, is no authorization";
    EXPECT_FALSE(screen.Active());
    EXPECT_EQ(posted->Named("app_step").size(), 2u) << "presented, then responded after the answer";
}

TEST_F(ScreenConsentPersonalizedAds, TwoContinuePressesInFlightGiveOneAnswerAndOneRespondedStep) {
    tubeway2::ScreenConsentPersonalizedAds& screen = Screen();
    screen.PrepareForDevice(true);
    plat::async::Task<ConsentStatus> answer = screen.PromptForConsent({});
    harness.frame();
    // Calls the handler directly, twice with no frame between, so the second press arrives while
    // the first request is still in flight.
    screen.ContinuePressed();
    screen.ContinuePressed();
    ASSERT_TRUE(harness.complete(answer, 120));
    // The answer is already there; the extra frames give a second request the time to post a
    // duplicate responded step, which the comparison below would then show.
    harness.frames(10);
    EXPECT_EQ(answer.result(), ConsentStatus::Refused);
    EXPECT_EQ(Steps(*posted),
              (std::vector<std::string>{"type=advertising_consent sub_type=ad_consent_presented step_no=2 steps=3",
                                        "type=advertising_consent sub_type=ad_consent_responded step_no=3 steps=3"}));
}

TEST_F(ScreenConsentPersonalizedAds, AFailedTrackingRequestIsLoggedAndLeavesThePromptForAnotherPress) {
    tubeway2::ScreenConsentPersonalizedAds& screen = Screen();
    screen.PrepareForDevice(true);
    plat::async::CancellationSource canceled;
    // The token is canceled before the prompt starts, yet the prompt stays open: the cancellation
    // only shows once Continue passes it on to the request.
    canceled.cancel();
    plat::async::Task<ConsentStatus> answer = screen.PromptForConsent(canceled.token());
    harness.frame();
    // Capturing starts after the prompt is up, so the single error counted below belongs to the
    // press.
    plat::testing::LogCapture log;
    ui.press("ConsentAds/_iOSParent/_continueButton");
    harness.frames(30);
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 1u) << "the request's failure";
    EXPECT_FALSE(answer.is_done()) << "still pending";
    EXPECT_TRUE(ui.why_not_pressable("ConsentAds/_iOSParent/_continueButton").empty()) << "the player can press again";
    EXPECT_EQ(posted->Named("app_step").size(), 1u) << "no answer was posted";
}

}  // namespace
}  // namespace zarn::consent_screens
