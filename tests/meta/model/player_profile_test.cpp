/*
 * Drives a live PlayerProfile through its setters, its dasher and ladder lists and the settling of
 * runs, then compares the result with a plain Profile copy. A run goes in through UpdateFromRun:
 * unfinished, it is only parked as the incomplete run; finished, it is added to the wallet,
 * highscore and counters and posted to analytics. AddIncompleteRun settles a parked run later, and
 * SpendKeysRunFirst takes keys from that run before the wallet. The tests also pin which
 * operations set the dirty flag, since some changes to the held data leave it alone.
 */
#include "meta/model/player_profile.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/base/errors.hpp"
#include "support/recording_analytics_poster.hpp"

#include "profile_print.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;

constexpr DataTag kCoin = DataTags::Currencies::Coin;
constexpr DataTag kKey = DataTags::Currencies::Key;
constexpr DataTag kDefaultCharacter = DataTags::Character::Dasher04;

// A live profile that records its notifications and game-finish posts.
struct Recorded {
    // The handlers capture this, so the object has to stay where it was built. They subscribe
    // after the profile has taken its start value, so the lists hold only what the test itself
    // causes.
    explicit Recorded(const Profile& start = Profile::Empty()) : profile(start) {
        profile.OnCoinsUpdatedEvent().Subscribe([this](std::int32_t v) { coins.push_back(v); });
        profile.OnKeysUpdatedEvent().Subscribe([this](std::int32_t v) { keys.push_back(v); });
    }
    PlayerProfile profile;
    std::vector<std::int32_t> coins;
    std::vector<std::int32_t> keys;
    zarn::testing::ScopedRecordingPoster analytics;
};

// The other fields of the run, such as the tutorial step and frame rate, keep their defaults
// unless a test sets them afterwards.
RunData run_data(float time, std::int32_t score, std::int32_t coins, std::int32_t keys) {
    RunData run;
    run.Time = time;
    run.Score = score;
    run.Coins = coins;
    run.Keys = keys;
    return run;
}

TEST(PlayerProfile, ANewProfileAddsItsCoinPairOnFirstReadWithoutBecomingDirty) {
    PlayerProfile profile;
    EXPECT_EQ(profile.Coins(), 0);
    EXPECT_EQ(profile.Keys(), 3);
    // The key pair was there from the start with 3, and reading the coins appended a second pair
    // with 0. Filling in that pair is not a change worth saving, so neither the flag nor the
    // change count moves.
    EXPECT_EQ(profile.Wallet(), (Profile::WalletArray{{kKey, 3}, {kCoin, 0}}));
    EXPECT_FALSE(profile.IsDirty());
    EXPECT_EQ(profile.ChangeCount(), 0u);
}

TEST(PlayerProfile, CounterWritesAndTheDirtyFlag) {
    const struct {
        const char* name;
        // std::function takes member function pointers with the profile as first argument, so one
        // table can drive all the setters. Character goes through lambdas that convert its value
        // to and from a plain number.
        std::function<void(PlayerProfile&, std::int32_t)> write;
        std::function<std::int32_t(PlayerProfile&)> read;
        // Also says whether ChangeCount must rise. BoardActivatedTimes is the one row that is
        // false: its setter stores the 42 but leaves both the flag and the count alone, so that
        // value is saved only along with some other change.
        bool marksDirty;
    } cases[] = {
        {"Runs", &PlayerProfile::SetRuns, &PlayerProfile::Runs, true},
        {"TutorialStep", &PlayerProfile::SetTutorialStep, &PlayerProfile::TutorialStep, true},
        {"StompedTimes", &PlayerProfile::SetStompedTimes, &PlayerProfile::StompedTimes, true},
        {"BouncedTimes", &PlayerProfile::SetBouncedTimes, &PlayerProfile::BouncedTimes, true},
        {"BoardActivatedTimes", &PlayerProfile::SetBoardActivatedTimes, &PlayerProfile::BoardActivatedTimes, false},
        {"Coins", &PlayerProfile::SetCoins, &PlayerProfile::Coins, true},
        {"Keys", &PlayerProfile::SetKeys, &PlayerProfile::Keys, true},
        {"CurrentCharacterHighscore", &PlayerProfile::SetCurrentCharacterHighscore,
         &PlayerProfile::CurrentCharacterHighscore, true},
        {"Character", [](PlayerProfile& p, std::int32_t v) { p.SetCharacter(v); },
         [](PlayerProfile& p) -> std::int32_t { return p.Character(); }, true},
    };
    for (const auto& c : cases) {
        PlayerProfile profile;
        c.write(profile, 42);
        EXPECT_EQ(c.read(profile), 42) << c.name;
        EXPECT_EQ(profile.IsDirty(), c.marksDirty) << c.name;
        EXPECT_EQ(profile.ChangeCount() > 0, c.marksDirty) << c.name;
    }
}

TEST(PlayerProfile, CharacterFallsBackToTheDefaultDasher) {
    PlayerProfile profile;
    // An empty profile stores character 0, and the getter answers that with the default tag
    // instead of passing the 0 on.
    EXPECT_EQ(profile.Character(), kDefaultCharacter);
    EXPECT_EQ(static_cast<std::int32_t>(profile.Character()), -1836944478);
    profile.SetCharacter(DataTags::Character::Dasher12);
    EXPECT_EQ(profile.Character(), DataTags::Character::Dasher12);
    EXPECT_EQ(profile.AsProfile().Character, DataTags::Character::Dasher12);
}

TEST(PlayerProfile, CoinAndKeyWritesNotifyTheNewTotal) {
    Recorded r;
    r.profile.SetCoins(15);
    r.profile.SetKeys(1);
    r.profile.SetCoins(20);
    // Handlers get the total after the write, not the difference: the second coin write reports
    // 20, not 5. Each currency has its own event, so the key write in between does not show up
    // here.
    EXPECT_EQ(r.coins, (std::vector<std::int32_t>{15, 20}));
    EXPECT_EQ(r.keys, (std::vector<std::int32_t>{1}));
}

TEST(PlayerProfile, ReplaceKeepsFlagAndSubscribersAndRaisesNothing) {
    Recorded r;
    // Makes the profile dirty before the swap, so that the check after Replace can tell a kept
    // flag from a cleared one.
    r.profile.SetRuns(3);
    Profile other = Profile::Empty();
    other.Runs = 9;
    r.profile.Replace(other);
    EXPECT_EQ(r.profile.Runs(), 9);
    EXPECT_TRUE(r.profile.IsDirty());
    EXPECT_TRUE(r.coins.empty());
    // The handler subscribed before Replace still fires, so callers need not subscribe again after
    // a load.
    r.profile.SetCoins(1);
    EXPECT_EQ(r.coins, (std::vector<std::int32_t>{1}));

    // The held value is a copy both ways.
    other.Runs = 100;
    Profile copy = r.profile.AsProfile();
    // Adds to the list of the copy only. If AsProfile shared its list with the live profile, the
    // null entry would turn up in the second copy taken below.
    copy.DasherProfiles->push_back(nullptr);
    EXPECT_EQ(r.profile.Runs(), 9);
    EXPECT_TRUE(r.profile.AsProfile().DasherProfiles->empty());
}

TEST(PlayerProfile, DasherReadsOfAMissingEntryGiveDefaultsAndAddNothing) {
    // A default Profile has no lists at all, unlike Profile::Empty, whose lists are present and
    // empty.
    Profile stored;  // dasher list absent
    PlayerProfile profile(stored);
    // A dasher without an entry counts as level 1, locked, unseen and with highscore 0. The lookup
    // must cope with the absent list before it can search it.
    EXPECT_EQ(profile.GetDasherLevel(5), 1);
    EXPECT_FALSE(profile.IsDasherUnlocked(5));
    EXPECT_FALSE(profile.WasDasherSeen(5));
    EXPECT_EQ(profile.GetHighscore(5), 0);
    // The absent list was made an empty one, nothing more.
    EXPECT_EQ(profile.AsProfile().DasherProfiles,
              std::optional<Profile::DasherProfileList>(Profile::DasherProfileList{}));
    EXPECT_FALSE(profile.IsDirty());
}

TEST(PlayerProfile, DasherWritesAppendAnEntryWhenThereIsNone) {
    const struct {
        const char* name;
        std::function<void(PlayerProfile&)> write;
        // The whole entry expected at the end of the list: id 5, the one written value, and the
        // defaults of a new entry for the rest, with level 1 rather than 0.
        DasherProfile appended;
    } cases[] = {
        {"level", [](PlayerProfile& p) { p.SetDasherLevel(5, 4); }, {5, 4, false, false, 0}},
        {"unlock", [](PlayerProfile& p) { p.SetDasherUnlock(5, true); }, {5, 1, true, false, 0}},
        {"seen", [](PlayerProfile& p) { p.SetDasherSeen(5, true); }, {5, 1, false, true, 0}},
        {"highscore", [](PlayerProfile& p) { p.SetHighscore(5, 900); }, {5, 1, false, false, 900}},
        {"unlock false still appends", [](PlayerProfile& p) { p.SetDasherUnlock(5, false); }, {5, 1, false, false, 0}},
    };
    for (const auto& c : cases) {
        Profile stored;
        // An entry for another dasher is already there, so the write has to compare ids and append
        // instead of using the entry it finds.
        stored.DasherProfiles = Profile::DasherProfileList{std::make_shared<DasherProfile>(DasherProfile{8, 2})};
        PlayerProfile profile(stored);
        c.write(profile);
        const Profile after = profile.AsProfile();
        ASSERT_EQ(after.DasherProfiles->size(), 2u) << c.name;
        EXPECT_EQ(*after.DasherProfiles->back(), c.appended) << c.name;
        EXPECT_TRUE(profile.IsDirty()) << c.name;
    }
}

TEST(PlayerProfile, DasherLookupsSkipNullEntriesAndUseTheFirstMatch) {
    Profile stored;
    // The null in front would crash a lookup that does not check for it. The two entries with id 5
    // differ in their other values, so each read below shows that the first one was used.
    stored.DasherProfiles =
        Profile::DasherProfileList{nullptr, std::make_shared<DasherProfile>(DasherProfile{5, 3, true, false, 70}),
                                   std::make_shared<DasherProfile>(DasherProfile{5, 9, false, true, 99})};
    PlayerProfile profile(stored);
    EXPECT_EQ(profile.GetDasherLevel(5), 3);
    EXPECT_TRUE(profile.IsDasherUnlocked(5));
    EXPECT_FALSE(profile.WasDasherSeen(5));
    EXPECT_EQ(profile.GetHighscore(5), 70);

    profile.SetDasherLevel(5, 3);  // same value: still dirty
    EXPECT_TRUE(profile.IsDirty());
    // The 10 replaces the higher 70. Keeping the better score is the work of UpdateFromRun, not of
    // this setter.
    profile.SetHighscore(5, 10);  // no comparison
    const Profile after = profile.AsProfile();
    // Still three entries: both writes went to the first match, the null was neither filled nor
    // removed, and the duplicate kept its values.
    ASSERT_EQ(after.DasherProfiles->size(), 3u);
    EXPECT_EQ((*after.DasherProfiles)[0], nullptr);
    EXPECT_EQ(*(*after.DasherProfiles)[1], (DasherProfile{5, 3, true, false, 10}));
    EXPECT_EQ(*(*after.DasherProfiles)[2], (DasherProfile{5, 9, false, true, 99}));
}

TEST(PlayerProfile, LadderClaimedRewardsAreChangedInPlace) {
    Profile stored;
    stored.DasherLaddersClaimed =
        Profile::DasherLadderList{nullptr, std::make_shared<DasherLadderClaimed>(DasherLadderClaimed{5, std::nullopt})};
    PlayerProfile profile(stored);

    // An entry read without its list gets a new empty one on first use.
    std::vector<std::uint32_t>& five = profile.GetLadderClaimedRewards(5);
    EXPECT_TRUE(five.empty());
    // This id is above 2147483647, so it would not survive being held as a signed 32-bit number.
    five.push_back(3000000000u);
    // No entry: one is appended.
    profile.GetLadderClaimedRewards(7).push_back(1u);
    EXPECT_EQ(profile.GetLadderClaimedRewards(5), (std::vector<std::uint32_t>{3000000000u}));
    // The profile cannot see pushes made through the reference, and neither the new list nor the
    // new entry counts as a change. A claimed reward is therefore saved by WriteIfDirty only if
    // something else marks the profile dirty.
    EXPECT_FALSE(profile.IsDirty());

    const Profile after = profile.AsProfile();
    ASSERT_EQ(after.DasherLaddersClaimed->size(), 3u);
    EXPECT_EQ((*after.DasherLaddersClaimed)[0], nullptr);
    EXPECT_EQ(*(*after.DasherLaddersClaimed)[1], (DasherLadderClaimed{5, std::vector<std::uint32_t>{3000000000u}}));
    EXPECT_EQ(*(*after.DasherLaddersClaimed)[2], (DasherLadderClaimed{7, std::vector<std::uint32_t>{1u}}));

    // Starts without any ladder list, so one call has to create both the list and the entry for
    // dasher 2.
    PlayerProfile absent{Profile{}};
    absent.GetLadderClaimedRewards(2);
    EXPECT_EQ(absent.AsProfile().DasherLaddersClaimed->size(), 1u);
}

TEST(PlayerProfile, AnUnfinishedRunIsKeptAsTheIncompleteRunOnly) {
    Recorded r;
    r.profile.UpdateFromRun(run_data(12.5f, 300, 20, 2), false);
    r.profile.UpdateFromRun(run_data(14.0f, 350, 25, 3), false);  // replaces the earlier one
    EXPECT_TRUE(r.profile.IsDirty());
    // Comparing against an empty profile with just this field set proves that runs, wallet,
    // highscore and counters were not touched. The values are those of the second call, not sums:
    // 25 coins, not 45.
    Profile expected = Profile::Empty();
    expected.IncompleteRun = Profile::CoreRunData{14.0f, 350, 25, 3};
    EXPECT_EQ(r.profile.AsProfile(), expected);
    EXPECT_EQ(r.profile.IncompleteRunCoins(), 25);
    EXPECT_EQ(r.profile.IncompleteRunKeys(), 3);
    // The wallet did not change, so no handler ran, and an unfinished run posts no event.
    EXPECT_TRUE(r.coins.empty());
    EXPECT_TRUE(r.analytics->Events.empty());
}

TEST(PlayerProfile, AFinishedRunUpdatesTheProfile) {
    const struct {
        const char* name;
        std::int32_t highscoreBefore;
        std::int32_t tutorialBefore;
        std::int32_t runScore;
        std::int32_t runTutorial;
        std::int32_t highscoreAfter;
        std::int32_t tutorialAfter;
    } cases[] = {
        {"higher score, further tutorial", 100, 2, 500, 4, 500, 4},
        {"lower score and tutorial keep the profile's", 800, 6, 500, 3, 800, 6},
    };
    for (const auto& c : cases) {
        Profile stored = Profile::Empty();
        stored.Runs = 4;
        stored.TutorialStep = c.tutorialBefore;
        stored.StompedTimes = 50;
        stored.BouncedTimes = 60;
        stored.BoardActivatedTimes = 70;
        stored.Wallet = Profile::WalletArray{{kKey, 3}, {kCoin, 100}};
        stored.DasherProfiles = Profile::DasherProfileList{
            std::make_shared<DasherProfile>(DasherProfile{kDefaultCharacter, 1, true, true, c.highscoreBefore})};
        // Left over from an earlier run. It has to be cleared without being counted: its one coin
        // would make the total 131 instead of 130.
        stored.IncompleteRun = Profile::CoreRunData{5.0f, 1, 1, 1};
        Recorded r(stored);

        RunData run = run_data(42.5f, c.runScore, 30, 2);
        run.TutorialStep = c.runTutorial;
        run.StompedTimes = 5;  // lower than the profile's: taken anyway
        run.BouncedTimes = 6;
        run.BoardActivatedTimes = 7;
        run.RevivedTimes = 1;
        run.AverageFPS = 59.5f;
        // Order matters inside this call: the number of runs goes up first, since the event
        // reports game_no 5 for a profile that had 4.
        r.profile.UpdateFromRun(run, true);

        EXPECT_TRUE(r.profile.IsDirty()) << c.name;
        EXPECT_EQ(r.profile.Runs(), 5) << c.name;
        // One notification with the new total, 100 + 30. The keys work the same way, 3 + 2.
        EXPECT_EQ(r.coins, (std::vector<std::int32_t>{130})) << c.name;
        EXPECT_EQ(r.keys, (std::vector<std::int32_t>{5})) << c.name;
        // Highscore and tutorial step take the larger of profile and run: 100 against 500 gives
        // 500, while 800 against 500 stays 800. The three counters below are simply overwritten
        // with the values of the run.
        EXPECT_EQ(r.profile.CurrentCharacterHighscore(), c.highscoreAfter) << c.name;
        EXPECT_EQ(r.profile.TutorialStep(), c.tutorialAfter) << c.name;
        EXPECT_EQ(r.profile.StompedTimes(), 5) << c.name;
        EXPECT_EQ(r.profile.BouncedTimes(), 6) << c.name;
        EXPECT_EQ(r.profile.BoardActivatedTimes(), 7) << c.name;
        EXPECT_EQ(r.profile.AsProfile().IncompleteRun, Profile::CoreRunData{}) << c.name;
        ASSERT_EQ(r.analytics->Names(), std::vector<std::string>{"game_finish"}) << c.name;
        // The score is that of the run, even when it is no highscore: the second case posts 500
        // while the profile keeps 800. The two float values are rounded to whole numbers, and a
        // half goes to the even neighbour: 59.5 becomes 60 and 42.5 becomes 42.
        const analytics::ParameterMap expected{
            {"revives", 1},
            {"game_no", 5},
            {"score", c.runScore},
            {"active_features", std::vector<std::string>{}},
            {"location", std::string()},
            {"avg_fps", 60},    // halves to even
            {"game_time", 42},  // halves to even
        };
        EXPECT_TRUE(r.analytics->Events[0].Parameters == expected) << c.name;
    }
}

TEST(PlayerProfile, AFinishedRunForANewDasherCreatesItsEntry) {
    PlayerProfile profile;  // no poster bound: the null one drops the event
    profile.UpdateFromRun(run_data(10.0f, 250, 0, 0), true);
    // The empty profile has no entry for the default dasher, so storing the highscore appends one,
    // which starts at level 1.
    EXPECT_EQ(profile.GetHighscore(kDefaultCharacter), 250);
    EXPECT_EQ(profile.GetDasherLevel(kDefaultCharacter), 1);
}

TEST(PlayerProfile, AddIncompleteRun) {
    const struct {
        const char* name;
        Profile::CoreRunData incomplete;
        // A time above 0 is what marks a parked run as real. A cleared one has time 0, so calling
        // AddIncompleteRun without a pending run changes nothing, whatever its coins and keys say.
        bool counted;
    } cases[] = {
        {"time 0 with coins: nothing", {0.0f, 900, 40, 2}, false},
        {"negative time: nothing", {-1.0f, 900, 40, 2}, false},
        {"a real incomplete run is counted", {8.0f, 900, 40, 2}, true},
    };
    for (const auto& c : cases) {
        Profile stored = Profile::Empty();
        stored.Runs = 2;
        stored.TutorialStep = 3;
        stored.BouncedTimes = 4;
        stored.IncompleteRun = c.incomplete;
        Recorded r(stored);
        r.profile.AddIncompleteRun();

        // Starts from the stored values, so anything not changed below must stay as it was.
        // Tutorial step 3 and 4 bounces stay even when the run is counted, because a parked run
        // carries only time, score, coins and keys.
        Profile expected = stored;
        if (c.counted) {
            expected.Runs = 3;
            // The three starting keys plus the run's 2 give 5. The wallet had no coin pair, so one
            // is appended with 40.
            expected.Wallet = Profile::WalletArray{{kKey, 5}, {kCoin, 40}};
            expected.DasherProfiles->push_back(
                std::make_shared<DasherProfile>(DasherProfile{kDefaultCharacter, 1, false, false, 900}));
            // The parked run is cleared once it is counted, or a second call would bank it again.
            expected.IncompleteRun = Profile::CoreRunData{};
        }
        EXPECT_EQ(r.profile.AsProfile(), expected) << c.name;
        EXPECT_EQ(r.profile.IsDirty(), c.counted) << c.name;
        EXPECT_EQ(r.coins.size(), c.counted ? 1u : 0u) << c.name;
        EXPECT_EQ(r.keys.size(), c.counted ? 1u : 0u) << c.name;
        // Unlike a finished run, a run settled this way posts no game_finish event.
        EXPECT_TRUE(r.analytics->Events.empty()) << c.name;
    }
}

// The revive price comes out of the run's own keys first, so the run does not bank them again.
TEST(PlayerProfile, SpendKeysRunFirst) {
    // The first three numbers are the input and the last three the key counts after each step.
    // With 2 banked, 1 in the run and a price of 3, the run's key goes first and the bank pays the
    // other 2, leaving 0 in both. If the two together do not reach the price, neither is touched.
    const struct {
        const char* name;
        std::int32_t banked;
        std::int32_t runKeys;
        std::int32_t price;
        bool paid;
        std::int32_t bankedAfterPaying;
        std::int32_t runKeysAfterPaying;
        std::int32_t keysAfterBanking;
    } cases[] = {
        {"run keys cover it", 0, 1, 1, true, 0, 0, 0},
        {"run keys first, the rest from the bank", 2, 1, 3, true, 0, 0, 0},
        {"only banked keys", 5, 0, 2, true, 3, 0, 3},
        {"run keys left over are banked", 4, 3, 1, true, 4, 2, 6},
        {"not enough: nothing is paid", 1, 1, 3, false, 1, 1, 2},
        {"free", 1, 1, 0, true, 1, 1, 2},
    };
    // Every price is tried with both ways of settling a run, since both must take off the keys
    // already spent.
    for (int finish = 0; finish < 2; ++finish) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (finish ? " (finished run)" : " (incomplete run)");
            Profile stored = Profile::Empty();
            stored.Wallet = Profile::WalletArray{{kKey, c.banked}};
            PlayerProfile profile(stored);
            const RunData run = run_data(20.0f, 10, 0, c.runKeys);
            // Parks the run first: SpendKeysRunFirst takes the run's share from the incomplete run
            // held by the profile.
            profile.UpdateFromRun(run, false);

            EXPECT_EQ(profile.SpendKeysRunFirst(c.price), c.paid) << name;
            EXPECT_EQ(profile.Keys(), c.bankedAfterPaying) << name;
            EXPECT_EQ(profile.IncompleteRunKeys(), c.runKeysAfterPaying) << name;

            // The finished run comes in with its full key count, so the profile has to remember
            // how many were spent. With 4 banked, 3 in the run and a price of 1, the last step
            // adds 3 - 1 = 2 and ends at 6, not 7. The other way banks the already reduced parked
            // run.
            if (finish) profile.UpdateFromRun(run, true);
            else profile.AddIncompleteRun();
            EXPECT_EQ(profile.Keys(), c.keysAfterBanking) << name;

            // Settled: the next run banks all of its keys.
            profile.UpdateFromRun(run_data(5.0f, 0, 0, 1), true);
            EXPECT_EQ(profile.Keys(), c.keysAfterBanking + 1) << name;
        }
    }
}

TEST(PlayerProfile, SpendKeysRunFirstRejectsANegativePrice) {
    PlayerProfile profile;
    EXPECT_THROW(profile.SpendKeysRunFirst(-1), plat::ArgumentOutOfRangeException);
    // The price is refused before anything is taken, so the three starting keys are still there.
    EXPECT_EQ(profile.Keys(), 3);
}

TEST(PlayerProfile, ReplaceForgetsTheRunKeysSpent) {
    PlayerProfile profile;
    profile.UpdateFromRun(run_data(20.0f, 0, 0, 2), false);
    ASSERT_TRUE(profile.SpendKeysRunFirst(2));
    Profile loaded = Profile::Empty();
    // The loaded run has as many keys as were just spent. If Replace kept the old amount, it would
    // be taken off here too and leave 0 instead of 2.
    loaded.IncompleteRun = Profile::CoreRunData{3.0f, 0, 0, 2};
    profile.Replace(loaded);
    EXPECT_EQ(profile.IncompleteRunKeys(), 2);
}

}  // namespace
}  // namespace zarn::tubeway2
