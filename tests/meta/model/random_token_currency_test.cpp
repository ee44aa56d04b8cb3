// The random choice of the dasher a token reward pays into.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/hashing/i_randomizer.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;
using Utility::Currencies;

constexpr DataTag kRook = DataTags::Character::Dasher04;
constexpr DataTag kTilly = DataTags::Character::Dasher12;
constexpr DataTag kMoss = DataTags::Character::Dasher03;

// The expected result of a pick: the shared token currency combined with the dasher's tag. Held
// tokens are put into the profile under the same tag.
DataTag Tokens(DataTag dasher) { return DataTag::Composite(DataTags::Currencies::DasherToken, dasher); }

// Answers every draw with its index and notes the ranges it was asked for.
class ScriptedRandomizer final : public common::IRandomizer {
public:
    // The index is returned whatever range is asked for, so a test has to script one that fits its
    // candidates; 0 takes the first.
    explicit ScriptedRandomizer(std::int32_t index = 0) : _index(index) {}
    float Range(float min, float) override { return min; }
    std::int32_t Range(std::int32_t min, std::int32_t max) override {
        Asked.emplace_back(min, max);
        return _index;
    }
    // One pair per integer draw in call order, which lets a test check the bounds and that there
    // was a single draw.
    std::vector<std::pair<std::int32_t, std::int32_t>> Asked;

private:
    std::int32_t _index;
};

// Levels 2 to 4 cost 5, 10 and 20 tokens: 35 still needed from level 1.
Gamedata::Dasher Dasher(DataTag tag, bool unlocked = true, bool available = true) {
    Gamedata::Dasher d;
    d.DataTag = tag;
    d.Unlocked = unlocked;
    d.Available = available;
    // The first number of a row is the level and the third its token cost. From level 2 only 10 +
    // 20 = 30 tokens are still needed, and from level 4 none.
    d.DasherUpgradeSteps = {{1, 0, 0, 0}, {2, 100, 5, 1}, {3, 200, 10, 2}, {4, 400, 20, 3}};
    return d;
}

DataTag Pick(const Gamedata::DasherCollection& dashers, PlayerProfile& profile, std::int32_t index = 0) {
    ScriptedRandomizer randomizer(index);
    return Currencies::GetRandomNotMaxedOutUnlockedDasherTokenCurrency(dashers, profile, randomizer);
}

// Each case offers a single dasher and draws index 0, so the pick is either that dasher's tokens
// or, without a candidate, the empty tag.
TEST(RewardClaiming, TheTokenPickPassesOverDashersThatNeedNoTokensOrAreLocked) {
    struct Case {
        const char* name;
        Gamedata::Dasher dasher;
        std::int32_t level;
        std::int32_t held;
        bool unlockedInProfile;
        DataTag expected;
    };
    // Held tokens are weighed against the sum of all remaining steps, not just the next one: at
    // level 1, 35 held leaves 35 - 35 = 0 and drops the dasher, while 34 leaves one to earn and
    // keeps it. At level 2 the sum is 30, so 31 is more than enough.
    const Case cases[] = {
        {"fully upgraded", Dasher(kRook), 4, 0, false, DataTag()},
        {"holds exactly what its remaining steps cost", Dasher(kRook), 1, 35, false, DataTag()},
        {"holds more than that", Dasher(kRook), 2, 31, false, DataTag()},
        {"holds one token fewer", Dasher(kRook), 1, 34, false, Tokens(kRook)},
        {"locked in gamedata and profile", Dasher(kRook, false), 1, 0, false, DataTag()},
        {"locked in gamedata, unlocked in the profile", Dasher(kRook, false), 1, 0, true, Tokens(kRook)},
        {"not offered", Dasher(kRook, true, false), 1, 0, false, DataTag()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile profile;
        profile.SetDasherLevel(kRook, c.level);
        // An unlock in either place is enough: the profile's makes a candidate of a dasher that
        // gamedata keeps locked.
        if (c.unlockedInProfile) profile.SetDasherUnlock(kRook, true);
        PlayerProfileHelper::SetOrAddCurrency(profile, Tokens(kRook), c.held, false);
        const Gamedata::DasherCollection dashers{{c.dasher}};
        EXPECT_EQ(Pick(dashers, profile), c.expected);
    }
}

TEST(RewardClaiming, TheTokenPickDrawsAnIndexOverTheCandidatesInCollectionOrder) {
    PlayerProfile profile;
    // The locked middle dasher drops out before the draw, leaving kRook at 0 and kMoss at 1. Were
    // it counted, the range would be 0 to 3 and index 1 would name kTilly.
    const Gamedata::DasherCollection dashers{{Dasher(kRook), Dasher(kTilly, false), Dasher(kMoss)}};
    ScriptedRandomizer randomizer(1);
    EXPECT_EQ(Currencies::GetRandomNotMaxedOutUnlockedDasherTokenCurrency(dashers, profile, randomizer), Tokens(kMoss));
    EXPECT_EQ(randomizer.Asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2}}))
        << "the upper bound is excluded: the count of candidates";
    EXPECT_EQ(PlayerProfileHelper::GetOrAddCurrency(profile, Tokens(kTilly)).Count, 0)
        << "the held tokens were read, adding the pair";
}

TEST(RewardClaiming, TheTokenPickReadsUpgradeTablesThatSkipLevelsOrHaveNone) {
    Gamedata::Dasher skipping = Dasher(kRook);
    // Costs are summed over the rows present, whatever gaps lie between their levels: 10 for level
    // 3 and 20 for level 7 make 30.
    skipping.DasherUpgradeSteps = {{1, 0, 0, 0}, {3, 0, 10, 0}, {7, 0, 20, 0}};
    Gamedata::Dasher none = Dasher(kTilly);
    none.DasherUpgradeSteps.clear();
    struct Case {
        const char* name;
        std::int32_t held;
        DataTag expected;
    };
    for (const Case& c : {Case{"30 needed, 29 held", 29, Tokens(kRook)}, Case{"30 needed and held", 30, DataTag()}}) {
        SCOPED_TRACE(c.name);
        PlayerProfile profile;
        PlayerProfileHelper::SetOrAddCurrency(profile, Tokens(kRook), c.held, false);
        // The dasher without steps comes first, so index 0 would return its tokens if it were
        // counted as a candidate.
        EXPECT_EQ(Pick(Gamedata::DasherCollection{{none, skipping}}, profile), c.expected)
            << "the dasher without steps is no candidate; the other needs the tokens of levels 3 and 7";
    }
}

TEST(RewardClaiming, TheTokenPickComposesTheCurrencyOfADasherOutsideTheTable) {
    PlayerProfile profile;
    const DataTag stranger = DataTags::Character::Dasher01;
    EXPECT_EQ(Pick(Gamedata::DasherCollection{{Dasher(stranger)}}, profile), Tokens(stranger))
        << "its tokens count in the shared DasherToken pair, yet the pick names its own composite";
}

}  // namespace
}  // namespace zarn::tubeway2
