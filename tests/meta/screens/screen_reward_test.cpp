// The reward screen on the shipped screen: opened with a claimed reward, closed by its widget or
// from outside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "meta/screens/dasher_token_reward_widget.hpp"
#include "platform/testing/log_capture.hpp"
#include "reward_screen_support.hpp"
#include "ui/model/events/ladder_context.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Currency = common::DataTags::Currencies;

// Follows the reward screen from the event that opens it to its closing, by its widget or from
// outside, and checks the bar, the callbacks and how long the widget lives. The fixture hides the
// screen class of the same name, so Screen() has to spell out the namespace. Each reward is put in
// the wallet by Claimed before Open shows it, and the bar therefore starts at the balance less the
// amount, except for tokens, which show the full balance at once.
class ScreenReward : public RewardScreenTest {
protected:
    tubeway2::ScreenReward& Screen() { return *system->Screen(); }
    std::int32_t Bar(const std::string& currency) { return std::stoi(Text("ScreenReward/Bar/" + currency)); }
};

TEST_F(ScreenReward, A500CoinRewardShowsTheOldBalanceCountsAfterTheTapAndCloses) {
    shared.Profile->SetKeys(6);
    int closed = 0;
    auto reward = Claimed(Currency::Coin, 500, 1500);
    reward->OnClosedRewardAction = [&] { ++closed; };
    Open(reward);
    ASSERT_TRUE(Screen().Active());
    EXPECT_EQ(Bar("Key"), 6) << "the bar shows the wallet";
    EXPECT_EQ(Bar("Coin"), 1000);
    EXPECT_EQ(Screen().Widget()->owner().name(), "RewardWidget") << "named after its template";
    EXPECT_EQ(reward->CurrencyBar.try_get(), Screen().owner().get_component_in_children<CurrencyBarWidget>());
    EXPECT_EQ(reward->Anchor.try_get(), &driver.find("ScreenReward/Bar/CoinIcon")->transform());
    Press("ScreenReward/Root/RewardWidget");
    for (int i = 0; i < 120 && Screen().Active(); ++i) Frame();
    EXPECT_FALSE(Screen().Active());
    EXPECT_EQ(closed, 1) << "the opener's closed action runs before the screen closes";
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Bar("Coin"), 1500);
    // The widget is looked for one frame after the screen closed, not in the closing frame itself.
    Frame();
    EXPECT_EQ(Screen().Widget(), nullptr) << "the widget goes with the screen";
    EXPECT_EQ(driver.find("ScreenReward/Root/RewardWidget"), nullptr);
}

TEST_F(ScreenReward, ATokenRewardTakesTheTokenWidgetAndLeavesTheBarUncounted) {
    Open(Claimed(kRookTokens, 5, 12));
    ASSERT_NE(dynamic_cast<DasherTokenRewardWidget*>(Screen().Widget()), nullptr);
    EXPECT_EQ(Bar("RookTokens"), 12) << "updated on open, not counted from 7";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Bar("RookTokens"), 12);
    // The two frames inside Press are enough here, while the coin reward has to count after its
    // tap and gets up to 120.
    Press("ScreenReward/Root/DasherTokenRewardWidget");
    EXPECT_FALSE(Screen().Active());
    EXPECT_EQ(Bar("RookTokens"), 12);
}

TEST_F(ScreenReward, ClosingFromOutsideDestroysTheWidgetAndUpdatesTheBar) {
    Open(Claimed(Currency::Coin, 500, 1500));
    const plat::Handle<RewardWidget> widget(Screen().Widget());
    // The wallet changes while the bar still waits for a tap at 1000. Closing has to write 1700 at
    // once, as no frame runs before the check.
    shared.Profile->SetCoins(1700);
    Screen().SetActive(false);
    EXPECT_EQ(Bar("Coin"), 1700);
    Frame();
    EXPECT_FALSE(widget) << "destroyed";
    Open(Claimed(Currency::Coin, 10, 1710));
    EXPECT_NE(Screen().Widget(), nullptr) << "the next reward makes a new widget";
    // The new claim brings the wallet to 1710, so the bar starts at 1710 - 10.
    EXPECT_EQ(Bar("Coin"), 1700);
}

TEST_F(ScreenReward, ContextsOtherThanARewardAndCurrenciesWithoutAWidgetShowNothing) {
    Open(std::make_shared<LadderContext>());
    EXPECT_EQ(Screen().Widget(), nullptr) << "another context is ignored";
    Screen().SetActive(false);

    // Capturing starts after the ignored context, so the warning can only come from the unlock
    // reward.
    plat::testing::LogCapture log;
    Open(Claimed(Currency::DasherUnlock, 1, 1));
    EXPECT_EQ(Screen().Widget(), nullptr);
    EXPECT_FALSE(Screen().Active()) << "no widget for unlocks: the screen closes again";
    EXPECT_TRUE(log.contains("has no widget for the currency")) << "warned";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
