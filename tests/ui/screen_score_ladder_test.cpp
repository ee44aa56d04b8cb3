// The score ladder on the shipped screen over a fixture ladder: its rows against the high score,
// its auto-scroll, and claims through its system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/events.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "loaded_screen_system.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"
#include "meta/model/rewards/dasher_unlock_context.hpp"
#include "meta/model/rewards/reward_context.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/ui_driver.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/ladder_context.hpp"
#include "ui/model/events/reward_claimed.hpp"
#include "ui/screens/screen_score_ladder_system.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTag;
using common::DataTags;
using Currency = DataTags::Currencies;

constexpr const char* kCurrencies = "e5e0ec1d5a2241deb5511e5f1eb453aa";
constexpr const char* kLadderRewards = "5231a8bee75647bda469ba026286e379";
constexpr DataTag kRook = DataTags::Character::Dasher04;
constexpr DataTag kTilly = DataTags::Character::Dasher12;
// Tokens are tagged with the currency and the character together, so Rook's tokens differ from
// those of another dasher.
const DataTag kRookTokens = DataTag::Composite(Currency::DasherToken, kRook);

// Rook's steps: coins, a key, tokens, coins, and the unlock of Tilly.
Gamedata::LadderCollection FixtureLadder(std::vector<Gamedata::DasherLadderStep> steps = {
                                             {1000, "1,000", {Currency::Coin, 100}},
                                             {2000, "2,000", {Currency::Key, 1}},
                                             {3000, "3,000", {kRookTokens, 5}},
                                             {4000, "4,000", {Currency::Coin, 400}},
                                             {5000, "5,000", {Currency::DasherUnlock, kTilly}}}) {
    // One ladder, owned by Rook, with thresholds in ascending order. A step's position gives its
    // row name: index 3, the 4000 step paying 400 coins, is Tier3. Characters other than Rook have
    // no ladder here.
    Gamedata::DasherLadder ladder;
    ladder.DataTag = kRook;
    ladder.DasherLadderSteps = std::move(steps);
    return Gamedata::LadderCollection{{ladder}};
}

plat::testing::HarnessOptions ShippedOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    return options;
}

// The ladder's system loaded beside the UI system over one world, with the shipped currency and
// reward configurations (or the one given) and a roster of Rook and Tilly with their portraits.
class LadderScreen : public LoadedScreenSystem<ScreenScoreLadderSystem> {
public:
    explicit LadderScreen(Gamedata::LadderCollection ladders = FixtureLadder(),
                          const DasherLadderRewardConfig* rewardConfig = nullptr)
        : LoadedScreenSystem(ShippedOptions()) {
        // The handles are members because the system is given plain pointers to their results, and
        // tests read the same configs later to compare icons.
        currencies = harness.catalog().load<CurrencyConfig>(plat::AssetKey(kCurrencies));
        rewards = harness.catalog().load<DasherLadderRewardConfig>(plat::AssetKey(kLadderRewards));
        EXPECT_TRUE(harness.complete(currencies) && harness.complete(rewards));
        roster.DefaultCharacter = kRook;
        roster.CharactersDataConfigs.push_back(
            CharacterMetaInfo{"Rook", kRook, SpriteReference("34435a43177be517a999a9365373f1e3"), {}, {}});
        roster.CharactersDataConfigs.push_back(
            CharacterMetaInfo{"Tilly", kTilly, SpriteReference("7f0e7f97dd534fe8cd3d9f6bd05d3858"), {}, {}});
        // One sixtieth of a second is the default step for scroll and count-up; tests that need a
        // pause or another speed overwrite it.
        shared.Time.Delta = 1.0f / 60.0f;
        // The system receives the address of the roster member, and reward contexts pass that same
        // address on, so the roster has to live as long as they are used. A reward config given by
        // the caller is handed over by pointer as well.
        Load(std::make_shared<ScreenScoreLadderSystem>(
            Views::DefaultPlus1(), references.result()->ScoreLadderScreen, std::move(ladders), currencies.result(),
            rewardConfig ? rewardConfig : rewards.result(), &roster, Gamedata::DasherCollection{}));
        Animator().set_trace_enabled(true);
    }

    // Opened as the home screen opens it.
    void Open(std::int32_t highScore, std::int32_t coins = 1000) {
        // The header takes its coins and high score from this context, not from the profile, so a
        // test that compares balances must set both to the same amount. The closing Frame lets the
        // UI system handle the event.
        auto context = std::make_shared<LadderContext>();
        context->CoinsInitAmount = coins;
        context->ScoreInitAmount = highScore;
        Buffer().Push(UIScreenEvent{DataTags::Screens::ScoreLadder, std::move(context), true});
        Frame();
    }
    // The click lands and what it pushed is taken before the UI system applies it.
    std::vector<UIScreenEvent> Claim(const std::string& path) {
        driver.press(path);
        // These are engine frames without the systems, so the click is delivered while its screen
        // events stay in the buffer.
        harness.frames(2);
        std::vector<UIScreenEvent> pushed;
        // Copying the events keeps their shared contexts alive after the buffer is reset, so a
        // caller can still inspect one or run its tap action.
        for (std::int32_t i = 0; i < Buffer().Count(); ++i) pushed.push_back(Buffer().Get(i));
        // The claimed events have to be counted before the bus is reset on the next line; the
        // total grows over several claims.
        claimedEvents += Claimed();
        shared.Events.ResetAll();
        // With the buffer emptied first, the closing Frame cannot open the reward screen that the
        // click asked for.
        Buffer().Reset();
        Frame();
        return pushed;
    }
    // Marks a step as claimed directly in Rook's profile, with no click, reward or event. Call it
    // before Open, because the rows take their state from the profile when they are built.
    void Claim(std::uint32_t hash) { Profile().GetLadderClaimedRewards(kRook).push_back(hash); }
    // The RewardClaimed events on the bus now.
    int Claimed() {
        int n = 0;
        for ([[maybe_unused]] const RewardClaimed& e : shared.Events.All<RewardClaimed>()) ++n;
        return n;
    }

    // What the row shows: the state display of the shipped row, read from its markers.
    std::string State(std::size_t index) {
        // Rows are indexed by step, lowest first, and an index past the end throws. The recent
        // marker belongs to the row while the other markers belong to the reward look, so both are
        // read. Locked is tested first and ignores the recent marker; a look with no active marker
        // gives "None".
        ScoreTierWidget* row = Screen().Rows().at(index);
        const ScoreTierElement* look = row->CurrentReward();
        if (!look) return "no look";
        const plat::Transform& t = look->transform();
        const bool recent = row->transform().find("Recent")->owner().active_self();
        if (t.find("Locked")->owner().active_self()) return "Locked";
        if (t.find("Claim")->owner().active_self()) return recent ? "AvailableRecent" : "Available";
        if (t.find("Claimed")->owner().active_self()) return recent ? "ClaimedRecent" : "Claimed";
        return "None";
    }
    std::vector<std::string> States() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < Screen().Rows().size(); ++i) out.push_back(State(i));
        return out;
    }
    std::string Text(const std::string& path) { return driver.text_of("ScreenScoreLadder/" + path); }
    int HeaderUpdates() {
        // Counts from the moment the constructor switched tracing on, as the trace is not cleared
        // in between.
        const auto& trace = Animator().trace();
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const plat::AnimatorTraceEntry& e) {
            return e.kind == plat::AnimatorTraceEntry::Kind::Trigger && e.name == "HeaderUpdate";
        }));
    }

    ScreenScoreLadder& Screen() { return *system->Screen(); }
    PlayerProfile& Profile() { return *shared.Profile; }
    plat::Animator& Animator() { return *Screen().owner().get_component<plat::Animator>(); }

    plat::LoadHandle<CurrencyConfig> currencies;
    plat::LoadHandle<DasherLadderRewardConfig> rewards;
    CharactersDataConfig roster;
    int claimedEvents = 0;
};

// The hash is made from the step's content and its index, so it must come from the same steps the
// screen shows. It reads the default fixture and therefore suits tests on that ladder, with an
// index from 0 to 4.
std::uint32_t HashOf(std::int32_t index) {
    return Gamedata::DasherLadderStepExtensions::GetHash(
        FixtureLadder().DasherLadders[0].DasherLadderSteps[static_cast<std::size_t>(index)], index);
}

TEST(ScreenScoreLadder, EachRowShowsItsStepAgainstTheHighScore) {
    struct Case {
        const char* name;
        std::int32_t highScore;
        std::vector<std::int32_t> claimed;
        std::vector<std::string> states;
        std::int32_t target;  // the step the list scrolls to
    };
    // A step is reached when the high score is at least its threshold: 2000 reaches steps 0 and 1.
    // The highest reached step is recent as long as a locked one lies above it. The expected
    // targets fit the lowest row that is Available or Locked, and the last row if there is none:
    // with 3500 and steps 0 and 2 claimed, that is row 1.
    const Case cases[] = {
        {"none reached", 0, {}, {"Locked", "Locked", "Locked", "Locked", "Locked"}, 0},
        {"a score equal to a step's reaches it",
         2000,
         {},
         {"Available", "AvailableRecent", "Locked", "Locked", "Locked"},
         0},
        {"the highest reached step is recent, the others not",
         3500,
         {0, 2},
         {"Claimed", "Available", "ClaimedRecent", "Locked", "Locked"},
         1},
        {"all reached: none is recent", 9000, {}, {"Available", "Available", "Available", "Available", "Available"}, 0},
        {"all reached and claimed: the top",
         9000,
         {0, 1, 2, 3, 4},
         {"Claimed", "Claimed", "Claimed", "Claimed", "Claimed"},
         4},
        {"claimed below a locked step", 1500, {0}, {"ClaimedRecent", "Locked", "Locked", "Locked", "Locked"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen and profile for each case keep the claims of one from reaching the next.
        LadderScreen ladder;
        for (const std::int32_t step : c.claimed) ladder.Claim(HashOf(step));
        // Keys come from the profile and coins from the opening context, so the two header checks
        // below cover separate sources.
        ladder.Profile().SetKeys(7);
        ladder.Open(c.highScore, 1234);
        ASSERT_TRUE(ladder.Screen().Active());
        EXPECT_EQ(ladder.States(), c.states);
        EXPECT_EQ(ladder.Screen().Scroller().ItemIndex(), c.target);
        EXPECT_EQ(ladder.Text("Header/Coins"), "1234");
        EXPECT_EQ(ladder.Text("Header/Keys"), "7");
        EXPECT_EQ(ladder.driver.text_of("Tier3/Coin/Reward"), "400");
        // The row shows the step's own label text, with its separator, while the header prints
        // 1234 coins without one.
        EXPECT_EQ(ladder.driver.text_of("Tier3/Score"), "4,000");
    }
}

TEST(ScreenScoreLadder, RowsRunFromTheHighestStepDownAndShowTheirRewardsLook) {
    LadderScreen ladder;
    ladder.Open(0);
    for (int i = 0; i < 10; ++i) ladder.Frame();
    std::vector<std::string> order;
    // The children are read in display order, the highest step on top, whereas Rows() starts with
    // the lowest step.
    for (plat::Transform* child : ladder.driver.find("ScreenScoreLadder/Scroll/Content")->transform().children())
        order.push_back(child->owner().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Tier4", "Tier3", "Tier2", "Tier1", "Tier0"}));
    const std::vector<ScoreTierWidget*> rows = ladder.Screen().Rows();
    // The look is chosen by the kind of reward, so both coin steps use the same one.
    const char* looks[] = {"Coin", "Key", "DasherToken", "Coin", "DasherUnlock"};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->CurrentReward()->owner().name(), looks[i]) << "Tier" << i;
    const CurrencyConfig& currencies = *ladder.currencies.result();
    // A token row takes its two pictures from different places: the currency icon is looked up by
    // the plain token tag, the portrait by the tag that includes Rook.
    EXPECT_EQ(rows[2]->CurrencyIcon().get(), currencies.GetCurrencyConfig(Currency::DasherToken).Icon);
    EXPECT_EQ(rows[2]->PortraitIcon().get(), ladder.rewards.result()->GetRewardConfig(kRookTokens).Icon);
    // The unlock portrait is loaded on its own and may arrive some frames later, so the test waits
    // for it before reading its name.
    ASSERT_TRUE(ladder.harness.until([&] { return rows[4]->PortraitIcon() != nullptr; }));
    EXPECT_EQ(rows[4]->PortraitIcon()->name(), "PortraitTilly") << "the unlock shows the dasher's portrait";
}

TEST(ScreenScoreLadder, AChildlessLadderHasNoRowsAndStillAHeader) {
    LadderScreen ladder;
    // The fixture holds a ladder for Rook alone, so making Tilly the current character leaves the
    // screen without steps.
    ladder.Profile().SetCharacter(kTilly);
    ladder.Open(123456, 5);
    EXPECT_TRUE(ladder.Screen().Rows().empty());
    EXPECT_EQ(ladder.Text("Header/HighScore"), "123,456");
    EXPECT_EQ(ladder.Text("Header/Coins"), "5");
    ladder.Frame();
    EXPECT_EQ(ladder.Screen().Scroller().Progress(), 0.0f) << "no scroll without rows";
    auto* portrait = ladder.driver.find("ScreenScoreLadder/Header/Portrait")->get_component<plat::Image>();
    ASSERT_TRUE(ladder.harness.until([&] { return portrait->sprite()->name() == "PortraitTilly"; }))
        << "the header shows the current dasher";
    // No frame runs between hiding and the check: the authored sprite must be back by the time
    // SetActive returns.
    ladder.Screen().SetActive(false);
    EXPECT_EQ(portrait->sprite()->name(), "PortraitRook")
        << "its loaded portrait let go, the header shows the authored one, not one about to be freed";
}

TEST(ScreenScoreLadder, TheAutoScrollFollowsTheScaledFrameTimeAndRunsAgainAtEachOpening) {
    LadderScreen ladder;
    ladder.Claim(HashOf(0));
    ladder.Claim(HashOf(1));
    // The delta is zero before Open because Open itself runs a frame, which would otherwise
    // already move the list.
    ladder.shared.Time.Delta = 0.0f;
    ladder.Open(3500);
    // At 3500, step 2 is reached and unclaimed, but as the highest reached step it is recent and
    // does not become the target; the list goes on to step 3.
    ASSERT_EQ(ladder.Screen().Scroller().ItemIndex(), 3) << "the first locked step, away from the top";
    for (int i = 0; i < 20; ++i) ladder.Frame();
    EXPECT_EQ(ladder.Screen().Scroller().Progress(), 0.0f) << "a paused game does not scroll";
    ladder.shared.Time.Delta = 0.05f;
    ladder.Frame();
    const float step = ladder.Screen().Scroller().Progress();
    EXPECT_GT(step, 0.0f);
    ladder.Frame();
    // The scroll is linear in time: two equal frames give twice the progress of one, capped at 1.
    EXPECT_NEAR(ladder.Screen().Scroller().Progress(), std::min(1.0f, 2 * step), 1e-5f);
    // The limit of 200 frames ends the loop if the scroll stalls; the assertion after it then
    // reports the failure. Progress must land on exactly 1, which the cap provides.
    for (int i = 0; i < 200 && ladder.Screen().Scroller().Progress() < 1.0f; ++i) ladder.Frame();
    ASSERT_EQ(ladder.Screen().Scroller().Progress(), 1.0f);
    ladder.Screen().SetActive(false);
    // A small delta keeps the two frames that follow, one inside Open and one after it, from
    // finishing the new scroll before it is checked.
    ladder.shared.Time.Delta = 0.01f;
    ladder.Open(3500);
    ladder.Frame();
    EXPECT_LT(ladder.Screen().Scroller().Progress(), 1.0f) << "scrolls again";
}

TEST(ScreenScoreLadder, ACoinClaimIsBookedAtOnceAndOpensTheRewardScreen) {
    LadderScreen ladder;
    // The profile starts at the same 1000 coins that Open gives the header by default, so the
    // count-up later ends on the real balance.
    ladder.Profile().SetCoins(1000);
    ladder.Open(2500);
    const std::vector<UIScreenEvent> pushed = ladder.Claim("Tier0/Coin/Claim");
    EXPECT_EQ(ladder.Profile().Coins(), 1100);
    EXPECT_EQ(ladder.Profile().GetLadderClaimedRewards(kRook), std::vector<std::uint32_t>{HashOf(0)});
    // The state is plain Claimed, not recent, because 2500 also reaches step 1, which is the
    // recent one.
    EXPECT_EQ(ladder.State(0), "Claimed") << "its row is built again";
    EXPECT_EQ(ladder.claimedEvents, 1);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].ScreenTag, DataTags::Screens::ScreenReward);
    EXPECT_TRUE(pushed[0].Open);
    // The event carries its context through a base pointer; the cast both checks the kind of
    // context and gives access to the reward fields.
    const auto* reward = dynamic_cast<const RewardContext*>(pushed[0].Context.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Amount, 100);
    EXPECT_EQ(reward->Title, "Coins");
    EXPECT_EQ(reward->RewardDataTag, Currency::Coin);
    EXPECT_EQ(reward->ClaimType, ClaimType::Coin);
    EXPECT_TRUE(reward->ActivateImmideatly);
    EXPECT_EQ(reward->CurrencyIcon, ladder.currencies.result()->GetCurrencyConfig(Currency::Coin).Icon);
    EXPECT_EQ(reward->PortraitSprite, ladder.rewards.result()->GetRewardConfig(Currency::Coin).Icon);
    EXPECT_EQ(reward->SharedData, &ladder.shared);
    EXPECT_EQ(reward->CharactersDataConfig, &ladder.roster);
    EXPECT_NE(reward->DasherCollection, nullptr);
    ASSERT_TRUE(reward->OnTapAction);
    EXPECT_EQ(ladder.Text("Header/Coins"), "1000") << "the header waits for the tap";

    // Running the tap action stands for the player closing the reward screen; this is what starts
    // the header's count from 1000 to 1100.
    reward->OnTapAction();
    std::vector<std::int32_t> counted;
    // Ninety frames at one sixtieth make 1.5 seconds, enough for the count to finish. Parsing with
    // stoi works because the coin text has no group separator; "1,100" would be read as 1.
    for (int i = 0; i < 90; ++i) {
        ladder.Frame();
        counted.push_back(std::stoi(ladder.Text("Header/Coins")));
    }
    EXPECT_EQ(ladder.HeaderUpdates(), 1);
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    // 1050 is halfway between the balances, so a first value below it shows that the count did not
    // jump to the end.
    EXPECT_LT(counted.front(), 1050) << "from the old balance";
    EXPECT_EQ(counted.back(), 1100) << "to the new one";
}

TEST(ScreenScoreLadder, KeysFollowTheWalletAtOnceAndAKeyRewardOnTheTap) {
    LadderScreen ladder;
    ladder.Profile().SetKeys(2);
    ladder.Open(2500);
    // No frame follows this call, so the header can only have changed through the notification
    // itself.
    ladder.Profile().SetKeys(9);
    EXPECT_EQ(ladder.Text("Header/Keys"), "9") << "through the profile's notification";
    const std::vector<UIScreenEvent> pushed = ladder.Claim("Tier1/Key/Claim");
    // The step pays one key on top of the 9 in the wallet. The header keeps its 9 until the tap
    // action runs.
    EXPECT_EQ(ladder.Profile().Keys(), 10);
    EXPECT_EQ(ladder.Text("Header/Keys"), "9") << "a key claim raises no notification";
    ASSERT_EQ(pushed.size(), 1u);
    // Casting to a reference throws if the context is of another type, which fails the test
    // without a separate null check.
    dynamic_cast<const RewardContext&>(*pushed[0].Context).OnTapAction();
    EXPECT_EQ(ladder.Text("Header/Keys"), "10");
    EXPECT_EQ(ladder.HeaderUpdates(), 0) << "only coins count up";
}

TEST(ScreenScoreLadder, AnUnlockOpensTheUnlockScreenWithoutTheHeadersContinuation) {
    LadderScreen ladder;
    // A score of 5000 equals the last threshold, which is enough to make the unlock row claimable.
    ladder.Open(5000);
    const std::vector<UIScreenEvent> pushed = ladder.Claim("Tier4/DasherUnlock/Claim");
    EXPECT_TRUE(ladder.Profile().IsDasherUnlocked(kTilly));
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].ScreenTag, DataTags::Screens::DasherUnlockReward);
    const auto* unlock = dynamic_cast<const DasherUnlockContext*>(pushed[0].Context.get());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->Value, kTilly);
    EXPECT_FALSE(unlock->ActivateImmideatly) << "the unlock screen shows itself once ready";
    EXPECT_EQ(ladder.claimedEvents, 1);
    // Half a second of frames leaves time for a header update to appear if the claim had wrongly
    // started one.
    for (int i = 0; i < 30; ++i) ladder.Frame();
    EXPECT_EQ(ladder.HeaderUpdates(), 0);
}

TEST(ScreenScoreLadder, ReopeningBuildsEveryRowAgainAgainstTheNewHighScore) {
    LadderScreen ladder;
    // The first opening reaches step 0 alone, so rows left over from it would still show four
    // locked states after the second.
    ladder.Open(1000);
    ladder.Screen().SetActive(false);
    ladder.Open(9000);
    EXPECT_EQ(ladder.States(), (std::vector<std::string>(5, "Available")));
    ladder.Frame();
    // Rows added on top of the earlier ones would give ten children instead of five.
    EXPECT_EQ(ladder.driver.find("ScreenScoreLadder/Scroll/Content")->transform().child_count(), 5u)
        << "the rows of the first opening are gone";
}

TEST(ScreenScoreLadder, ClaimsThatFailOrChangeNothingOpenNothing) {
    // The tokens belong to a dasher who is not in the roster, and the wallet refuses them.
    const DataTag stranger = DataTag::Composite(Currency::DasherToken, DataTags::Character::Dasher01);
    LadderScreen ladder(FixtureLadder({{1000, "1,000", {stranger, 5}}}));
    ladder.Open(2000);
    // A copy by value, so comparing it after the click reveals a change anywhere in the profile,
    // not just in the wallet.
    const Profile before = ladder.Profile().AsProfile();
    // Capture starts after the screen is open, so the messages checked below come from the claims.
    plat::testing::LogCapture log;
    EXPECT_TRUE(ladder.Claim("Tier0/DasherToken/Claim").empty());
    EXPECT_EQ(ladder.Profile().AsProfile(), before) << "the wallet refused the currency before any change";
    EXPECT_EQ(ladder.claimedEvents, 0);
    EXPECT_TRUE(log.contains("could not be claimed")) << "logged, not thrown out of the click";
    EXPECT_EQ(ladder.State(0), "Available") << "still to claim";

    // No claim strategy took it: nothing was booked, so nothing is shown as claimed.
    ladder.system->OnClaimReward({{Currency::Coin, 5}, ClaimType::Invalid}, [] { FAIL() << "continued"; });
    EXPECT_EQ(ladder.Buffer().Count(), 0);
    EXPECT_EQ(ladder.Claimed(), 0);
    EXPECT_TRUE(log.contains("was not claimed"));
}

TEST(ScreenScoreLadder, ARewardWithoutAPortraitEntryShowsItsRowWithoutOne) {
    // Declared before the screen and so destroyed after it, because the system holds this config
    // by pointer. Its single entry is for keys and has no icon, which leaves coins, tokens and the
    // unlock without an entry.
    DasherLadderRewardConfig keysOnly;
    keysOnly.RewardConfigs.push_back({Currency::Key, 0, nullptr});
    // The capture must begin before the screen is built and opened, as the message about the
    // lacking portrait is expected from there.
    plat::testing::LogCapture log;
    LadderScreen ladder(FixtureLadder(), &keysOnly);
    ladder.Open(2500);
    ASSERT_EQ(ladder.Screen().Rows().size(), 5u) << "the ladder builds";
    EXPECT_EQ(ladder.Screen().Rows()[0]->PortraitIcon(), nullptr);
    EXPECT_TRUE(log.contains("is shown without a portrait"));
    const std::vector<UIScreenEvent> pushed = ladder.Claim("Tier0/Coin/Claim");
    ASSERT_EQ(pushed.size(), 1u) << "and its reward still opens";
    // The reward context carries a null portrait, so whoever reads PortraitSprite has to allow for
    // null.
    EXPECT_EQ(dynamic_cast<const RewardContext&>(*pushed[0].Context).PortraitSprite, nullptr);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
