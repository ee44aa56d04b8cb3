// The reward widgets on the shipped reward screen, frame by frame, and the bar and content line
// on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/loaders/asset_catalog_localization_loader.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/model/localization.hpp"
#include "localization/system/default_localization_system.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/currencies.hpp"
#include "meta/screens/currency_bar_widget.hpp"
#include "meta/screens/dasher_token_reward_widget.hpp"
#include "meta/screens/mystery_reward_widget.hpp"
#include "platform/text/cultures.hpp"
#include "platform/ui/slider.hpp"
#include "reward_screen_support.hpp"
#include "support/fresh_localization.hpp"
#include "ui/framework/rect_transform_extensions.hpp"
#include "ui/model/ui_root.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Currency = common::DataTags::Currencies;
using plat::testing::ObjectNode;

// Opens claimed rewards on the shipped screen and steps it frame by frame, reading labels, sprites
// and the slider to follow a count from the old balance to the new one. Claimed writes the balance
// after the claim into the shared profile, Open sends the event and runs a frame, and from then on
// the screen has its widget. A coin or key widget waits for a tap before it counts, while a token
// widget counts at once and closes on the tap. The last tests build small templates and call the
// widgets directly.
constexpr const char* kCoinWidget = "ScreenReward/Root/RewardWidget";
constexpr const char* kTokenWidget = "ScreenReward/Root/DasherTokenRewardWidget";

class RewardWidgets : public RewardScreenTest {
protected:
    plat::Handle<RewardWidget> ShownWidget() { return plat::Handle<RewardWidget>(system->Screen()->Widget()); }
    // A destroyed widget counts as closed; the handle is tested first, so the owner of a widget
    // that is gone is never read.
    static bool IsOpen(const plat::Handle<RewardWidget>& widget) { return widget && widget->owner().active_self(); }
    // The label has to start with the number: std::stoi throws on an empty text and would stop at
    // a thousands separator, reading "1,500" as 1.
    std::int32_t Bar(const std::string& currency) { return std::stoi(Text("ScreenReward/Bar/" + currency)); }
    // Frames until the tap has landed; false when it never did.
    bool TapAndWait(const std::string& widget) {
        // The loop ends in the very frame the tap lands, so a caller can watch what follows from
        // its first frame. The result asks for exactly one more tap, so a tap handled twice is a
        // failure too.
        const int before = taps;
        driver.press(widget);
        for (int i = 0; i < 5 && taps == before; ++i) Frame();
        return taps == before + 1;
    }
};

TEST_F(RewardWidgets, ACoinRewardCountsTheBarThroughTheHideClipAndClosesInTheFrameItReachesTheBalance) {
    // The wallet already holds the claimed coins, so the bar has to start at 1500 - 500 = 1000.
    Open(Claimed(Currency::Coin, 500, 1500));
    const plat::Handle<RewardWidget> widget = ShownWidget();
    ASSERT_TRUE(IsOpen(widget));
    EXPECT_EQ(Text(std::string(kCoinWidget) + "/Amount"), "500");
    EXPECT_EQ(Text(std::string(kCoinWidget) + "/Title"), "Reward");
    // Without a tap the count must not start, however many frames pass.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Bar("Coin"), 1000) << "the balance before the claim, while the widget waits for the tap";

    ASSERT_TRUE(TapAndWait(kCoinWidget));
    std::vector<std::int32_t> counted;
    for (int i = 0; i < 120 && IsOpen(widget); ++i) {
        // Sampled before the frame runs, so the last entry is what the bar showed as the closing
        // frame began.
        counted.push_back(Bar("Coin"));
        Frame();
        // Below 1500 the count is unfinished and the widget must still be there. The limit of 120
        // frames keeps a widget that never closes from hanging the test.
        if (Bar("Coin") < 1500) {
            EXPECT_TRUE(IsOpen(widget)) << "closed before the bar reached the balance";
        }
    }
    EXPECT_FALSE(IsOpen(widget));
    EXPECT_EQ(Bar("Coin"), 1500);
    // Together these rule out a jump: ten samples or more, none lower than the one before, from
    // under 1100 to over 1400 on the way from 1000 to 1500.
    ASSERT_GE(counted.size(), 10u) << "the count runs as long as the hide clip";
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_LT(counted.front(), 1100);
    EXPECT_GT(counted.back(), 1400);
    EXPECT_FALSE(system->Screen()->Active()) << "the closed widget closes the screen";
}

TEST_F(RewardWidgets, ARewardOfNothingClosesInTheFrameAfterTheTap) {
    // Nothing to count: the start, 4 - 0, is already the balance.
    Open(Claimed(Currency::Key, 0, 4));
    const plat::Handle<RewardWidget> widget = ShownWidget();
    // Keys are shown by the same template as coins, hence the coin widget's path.
    ASSERT_TRUE(TapAndWait(kCoinWidget));
    Frame();
    EXPECT_FALSE(IsOpen(widget));
    EXPECT_EQ(Bar("Key"), 4);
}

TEST_F(RewardWidgets, ATokenRewardFillsTheBarTowardsTheNextUpgrade) {
    struct Case {
        const char* name;
        std::int32_t level, coins;
        std::vector<std::string> texts;  // some of the texts on the way, in order
        // Doubles as the expected slider maximum: 25 is the token price of level 2, and 1 stands
        // for a dasher with no upgrade left.
        std::int32_t fullFrom;           // the first count with the full fill
        bool upgradeIcon;
    };
    // Each case holds 30 tokens after gaining 20, so the count starts at 10. At level 1 the next
    // step costs 25 tokens and 100 coins: 100 coins show the upgrade icon and 99 do not, though
    // the tokens suffice both times. Level 3 is Rook's last step, so the text loses its target and
    // the icon stays away.
    const Case cases[] = {
        {"10 to 30 against 25, coins enough", 1, 100, {"10 / 25", "25 / 25", "30 / 25"}, 25, true},
        {"10 to 30 against 25, a coin short", 1, 99, {"10 / 25", "30 / 25"}, 25, false},
        {"fully upgraded: a plain count against 1", 3, 100000, {"10", "30"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and coins are in the profile before the screen opens, as the target and the icon
        // depend on them. Claimed then sets the tokens back to 30 for each case.
        shared.Profile->SetDasherLevel(kRook, c.level);
        shared.Profile->SetCoins(c.coins);
        Open(Claimed(kRookTokens, 20, 30));
        auto* widget = dynamic_cast<DasherTokenRewardWidget*>(system->Screen()->Widget());
        ASSERT_NE(widget, nullptr) << "the token template";
        EXPECT_EQ(Text(std::string(kTokenWidget) + "/DasherName"), "Rook");
        EXPECT_EQ(Text(std::string(kTokenWidget) + "/Amount"), "+20");
        auto* slider = driver.find(std::string(kTokenWidget) + "/Progress")->get_component<plat::Slider>();
        auto* fill = driver.find(std::string(kTokenWidget) + "/Progress/Fill")->get_component<plat::Image>();
        std::vector<std::string> texts;
        for (int i = 0; i < 120 && widget->IsCounting(); ++i) {
            Frame();
            const std::string text = Text(std::string(kTokenWidget) + "/Progress/Count");
            // Repeated texts are dropped, so the size checked below is the number of changes seen
            // and not the number of frames.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
            // std::stoi stops at the space, so "25 / 25" reads as 25.
            const std::int32_t count = std::stoi(text);
            // Checked in both directions on every frame: at 24 of 25 the full sprite would be
            // wrong, and from 25 on it is required.
            EXPECT_EQ(fill->sprite()->name() == "BarProgressFull", count >= c.fullFrom) << text;
            if (count >= 30) break;
        }
        for (const std::string& text : c.texts)
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " never shown";
        EXPECT_EQ(texts.back(), c.texts.back());
        EXPECT_GE(texts.size(), 5u) << "it counts over the show clip";
        EXPECT_EQ(slider->max_value(), c.fullFrom == 1 ? 1.0f : 25.0f);
        EXPECT_EQ(driver.is_shown(std::string(kTokenWidget) + "/UpgradeIcon"), c.upgradeIcon);
        EXPECT_EQ(Bar("RookTokens"), 30) << "the token widget leaves the bar as the screen set it";
        // Closing the screen and running a frame lets the old widget go before the next case opens
        // the screen and looks up the same paths.
        system->Screen()->SetActive(false);
        Frame();
    }
}

TEST_F(RewardWidgets, TheTokenOverviewShowsTheFinalCountAtOnceAndATapClosesIt) {
    Open(Claimed(kRookTokens, 20, 30));
    auto* widget = dynamic_cast<DasherTokenRewardWidget*>(system->Screen()->Widget());
    ASSERT_NE(widget, nullptr);
    // No frame runs between this call and the checks, so the final text has to be set inside the
    // call itself.
    widget->ShowPreview();
    EXPECT_EQ(Text(std::string(kTokenWidget) + "/Progress/Count"), "30 / 25");
    EXPECT_FALSE(widget->IsCounting());
    const plat::Handle<RewardWidget> shown = ShownWidget();
    // No further frame follows the tap: with no count to wait for, the widget closes in the frame
    // the tap lands. The handle is used because the widget may be destroyed by then.
    ASSERT_TRUE(TapAndWait(kTokenWidget));
    EXPECT_FALSE(IsOpen(shown)) << "the token widget closes on the tap";
    EXPECT_FALSE(system->Screen()->Active());
}

TEST_F(RewardWidgets, ATapAfterTheWidgetWasDisabledDoesNothing) {
    Open(Claimed(Currency::Coin, 50, 150));
    RewardWidget* widget = system->Screen()->Widget();
    // Switching off and on again leaves the widget visible, so the press meets an active object
    // and it is the disabling that must have ended its wait for the tap.
    widget->owner().set_active(false);
    widget->owner().set_active(true);
    driver.press(kCoinWidget);
    // As many frames as TapAndWait gives a tap to land.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(widget->IsCounting());
    EXPECT_TRUE(widget->owner().active_self());
}

TEST_F(RewardWidgets, ATokenRewardForADasherOffTheRosterShowsNoName) {
    // The roster and the dasher collection hold only Rook, so there is no name to find for this
    // dasher. The token template is still chosen, as that follows from the base currency.
    const common::DataTag tillyTokens =
        common::DataTag::Composite(Currency::DasherToken, common::DataTags::Character::Dasher12);
    Open(Claimed(tillyTokens, 3, 3));
    ASSERT_NE(dynamic_cast<DasherTokenRewardWidget*>(system->Screen()->Widget()), nullptr);
    EXPECT_EQ(Text(std::string(kTokenWidget) + "/DasherName"), "");
    EXPECT_EQ(Text(std::string(kTokenWidget) + "/Amount"), "+3");
}

// The particles fly to the bar's anchor for the currency; without one they stay where they are.
TEST_F(RewardWidgets, TheParticlesMoveOntoTheBarsAnchorWhenThereIsOne) {
    // The ref in the JSON is the id given to a child: 2 is Particles, the rectangle the widget
    // moves. Anchor is not wired to the widget and reaches it only through the context.
    plat::SceneObject& o =
        Build(ObjectNode("Widget")
                  .rect(R"({"sizeDelta": [600, 600]})")
                  .component("RewardWidget", R"({"_particleAnchor": {"ref": 2}})")
                  .child(ObjectNode("Particles").id(2).rect(R"({"anchoredPosition": [10, 20], "sizeDelta": [50, 50]})"))
                  .child(ObjectNode("Anchor").id(3).rect(R"({"anchoredPosition": [200, 250], "sizeDelta": [50, 50]})")),
              &UIRoot::Canvas());
    auto* particles = plat::as_rect_transform(o.transform().find("Particles")->owner().transform());
    auto* anchor = plat::as_rect_transform(o.transform().find("Anchor")->owner().transform());
    auto& widget = *o.get_component<RewardWidget>();
    auto reward = Claimed(Currency::Coin, 5, 5);
    widget.ApplyContext(reward);
    EXPECT_EQ(particles->anchored_position(), plat::Vec2(10.0f, 20.0f)) << "no anchor: no move";
    reward->Anchor = plat::Handle<plat::RectTransform>(anchor);
    // Computed before the second ApplyContext, while the particles are still where the widget will
    // find them.
    const plat::Vec2 onTheAnchor = RectTransformExtensions::SwitchToRectTransform(*anchor, *particles);
    // If the converted point were the starting point, the last check would pass without any move.
    ASSERT_NE(onTheAnchor, plat::Vec2(10.0f, 20.0f));
    widget.ApplyContext(reward);
    EXPECT_EQ(particles->anchored_position(), onTheAnchor) << "through the layout's rectangle conversion";
}

// Two tuples of one currency: both labels follow the wallet, only the first follows a count and
// gives the anchor.
TEST_F(RewardWidgets, ACurrencyBarsFirstTupleOfACurrencyWins) {
    const std::string coin = std::to_string(common::DataTags::Currencies::Coin);
    // Refs 11 and 21 are the label components, 10 and 20 the objects carrying them, so each tuple
    // has a label and an anchor of its own.
    plat::SceneObject& o =
        Build(ObjectNode("Bar")
                  .rect(R"({"sizeDelta": [600, 100]})")
                  .component("CurrencyBarWidget",
                             R"({"_currencyTuples": [
                {"CurrencyTag": )" +
                                 coin + R"(, "CurrencyReferences": {"Label": {"ref": 11}, "Anchor": {"ref": 10}}},
                {"CurrencyTag": )" +
                                 coin + R"(, "CurrencyReferences": {"Label": {"ref": 21}, "Anchor": {"ref": 20}}}]})")
                  .child(ObjectNode("First").id(10).rect("{}").component("TextLabel", "{}", 11))
                  .child(ObjectNode("Second").id(20).rect("{}").component("TextLabel", "{}", 21)),
              &UIRoot::Canvas());
    auto& bar = *o.get_component<CurrencyBarWidget>();
    auto text = [&](const char* name) {
        return o.transform().find(name)->owner().get_component<plat::TextLabel>()->text();
    };
    PlayerProfile profile;
    profile.SetCoins(42);
    bar.UpdateWidget(profile);
    EXPECT_EQ(text("First"), "42");
    EXPECT_EQ(text("Second"), "42");
    // Only the number is passed and the profile keeps its 42, so during a count the two labels
    // differ until UpdateWidget writes both from the wallet again.
    bar.UpdateCurrency(common::DataTags::Currencies::Coin, 7);
    EXPECT_EQ(text("First"), "7");
    EXPECT_EQ(text("Second"), "42");
    EXPECT_EQ(bar.GetAnchor(common::DataTags::Currencies::Coin), &o.transform().find("First")->owner().transform());
    EXPECT_EQ(bar.GetAnchor(common::DataTags::Currencies::Key), nullptr);
    bar.UpdateCurrency(common::DataTags::Currencies::Key, 3);  // no tuple: nothing
}

TEST_F(RewardWidgets, AContentLineNamesTheCurrencyAndItsAmountOrRange) {
    // Declared first and so destroyed last, after the other locals of the test.
    const zarn::testing::FreshLocalization fresh;
    localization::Localization::Initialize(std::make_shared<localization::DefaultLocalizationSystem>(
        common::Logs::Localization(),
        std::make_unique<localization::AssetCatalogLocalizationLoader>(common::Logs::Localization()),
        localization::DefaultLocalizationSystem::FontLoaders{},
        std::make_unique<localization::testing::FakePreferences>(), u';'));
    // The expected names are English texts, so the culture has to be loaded before Init fills the
    // line.
    localization::Localization::Load(&plat::text::find_culture("en"));
    auto config = harness.catalog().load<CurrencyConfig>(plat::AssetKey("e5e0ec1d5a2241deb5511e5f1eb453aa"));
    ASSERT_NE(config.wait_for_completion(), nullptr);
    plat::SceneObject& o =
        Build(ObjectNode("Line")
                  .component("MysteryRewardWidget",
                             R"({"_currency": {"ref": 2}, "_name": {"ref": 3}, "_amount": {"ref": 4}})")
                  .child(ObjectNode("Icon").component("Image", "{}", 2))
                  .child(ObjectNode("Name").component("TextLabel", "{}", 3))
                  .child(ObjectNode("Amount").component("TextLabel", "{}", 4)));
    struct Case {
        Gamedata::WeightedReward reward;
        const char *name, *amount;
    };
    // The two numbers after the tag are the ends of the range: equal ends print once, as "100",
    // and different ones as "50 - 200". The last number does not appear in the text.
    const Case cases[] = {
        {{Currency::Coin, 100, 100, 50}, "Coins", "100"},
        {{Currency::Coin, 50, 200, 50}, "Coins", "50 - 200"},
        {{kRookTokens, 1, 3, 10}, "Dasher Tokens", "1 - 3"},
    };
    for (const Case& c : cases) {
        // The same line is filled again for each case, so Init has to replace everything the
        // previous reward left.
        o.get_component<MysteryRewardWidget>()->Init(c.reward, *config.result());
        const auto* name = o.transform().find("Name")->owner().get_component<plat::TextLabel>();
        const auto* amount = o.transform().find("Amount")->owner().get_component<plat::TextLabel>();
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(amount->text(), c.amount);
        // The look belongs to the base currency: Rook's tokens are reduced to DasherToken before
        // the lookup. Colour and icon are compared with the config, so a restyled currency does
        // not break the test.
        const CurrencyConfig::CurrencyReference& look =
            config.result()->GetCurrencyConfig(Utility::Currencies::GetBaseCurrencyOrDefault(c.reward.RewardType));
        EXPECT_EQ(name->color(), look.Color);
        EXPECT_EQ(amount->color(), look.Color);
        EXPECT_EQ(o.transform().find("Icon")->owner().get_component<plat::Image>()->sprite().get(), look.Icon);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
