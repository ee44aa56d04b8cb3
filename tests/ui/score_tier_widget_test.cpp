/*
 * Checks how a reward row picks one of several child looks by currency, and how state, reward text
 * and the remaining properties then go through the chosen look. The fixture builds the row from
 * JSON, in which numeric ids link each currency entry to its look and each look to its label.
 * State reactions are authored as listeners that call a Recorder, and the tests read their notes
 * back from ScreenTrace() in call order. The chosen look is kept between calls, so the cases
 * within a test depend on their order.
 */
#include "ui/screens/score_tier_widget.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "platform/testing/log_capture.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;
using Currency = common::DataTags::Currencies;

// A state display whose Locked reaction notes "<who> locked".
std::string StateDisplay(const std::string& who) {
    // The reference 1 is the id given to the Recorder on the "Tier" node, so a row built without
    // it has nowhere to send its notes. Only Locked has a listener; other states stay silent. The
    // name goes into the JSON unescaped and must not contain quotes or backslashes.
    return R"({"_rewardCallbacks": [{"State": "Locked", "Event": {"listeners": [
        {"target": {"ref": 1}, "method": "Note", "arg": ")" +
           who + R"( locked"}]}}]})";
}

// The label starts with the look's own name as its text, so reading Reward() from the row tells
// which look is in use. Both ids must be unique within the built object.
ObjectNode Look(const std::string& name, std::int64_t id, std::int64_t label) {
    return ObjectNode(name)
        .id(id)
        .component("ScoreTierElement", R"({"_reward": {"ref": )" + std::to_string(label) +
                                           R"(}, "_rewardStateElement": )" + StateDisplay(name) + "}")
        .child(ObjectNode(name + "Text").component("TextLabel", R"({"text": ")" + name + R"("})", label));
}

// A tier row with looks for coins, keys and (twice, the second winning) dasher tokens.
class ScoreTierWidgetTest : public UITest {
protected:
    ScoreTierWidgetTest() {
        // The entries point at looks by id, and their order matters for the two with the same
        // currency: 30 comes before 40, so "tokens2" is the one that wins.
        const std::string entries = R"([{"Currency": )" + std::to_string(Currency::Coin) +
                                    R"(, "ScoreTier": {"ref": 10}},
                {"Currency": )" + std::to_string(Currency::Key) +
                                    R"(, "ScoreTier": {"ref": 20}},
                {"Currency": )" + std::to_string(Currency::DasherToken) +
                                    R"(, "ScoreTier": {"ref": 30}},
                {"Currency": )" + std::to_string(Currency::DasherToken) +
                                    R"(, "ScoreTier": {"ref": 40}}])";
        plat::SceneObject& o =
            Build(ObjectNode("Tier")
                      .component("Recorder", "{}", 1)
                      .component("ScoreTierWidget", R"({"_rewardStateElement": )" + StateDisplay("row") +
                                                        R"(, "_currencyToTierWidgets": )" + entries + "}")
                      .child(Look("coins", 10, 11))
                      .child(Look("keys", 20, 21))
                      .child(Look("tokens", 30, 31))
                      .child(Look("tokens2", 40, 41)));
        row = o.get_component<ScoreTierWidget>();
        for (const char* name : {"coins", "keys", "tokens", "tokens2"})
            looks.push_back(&o.transform().find(name)->owner());
    }

    // Reads each look's own active flag, not whether it is visible in the hierarchy, and returns
    // names in the fixed order of the children.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const plat::SceneObject* look : looks)
            if (look->active_self()) out.push_back(look->name());
        return out;
    }

    ScoreTierWidget* row = nullptr;
    std::vector<plat::SceneObject*> looks;
};

TEST_F(ScoreTierWidgetTest, TheRewardsCurrencyPicksItsLook) {
    struct Case {
        const char* name;
        common::DataTag currency;
        std::vector<std::string> shown;
    };
    // A token currency made for one character. It differs from the plain DasherToken of the
    // entries, so the row has to reduce it to its base before it can match.
    const common::DataTag dasher =
        Utility::Currencies::GetDasherTokenCurrencyOrDefault(common::DataTags::Character::Dasher04);
    const Case cases[] = {
        {"coins", Currency::Coin, {"coins"}},
        {"a currency without a look keeps the one in use", Currency::DasherUnlock, {"coins"}},
        {"a composite token currency takes its base currency's look; the last match wins", dasher, {"tokens2"}},
        {"keys", Currency::Key, {"keys"}},
    };
    // The cases share one row and run in order: the second expects "coins" only because the first
    // one chose it.
    for (const Case& c : cases) {
        row->SetRewardCurrencyType(c.currency);
        EXPECT_EQ(Shown(), c.shown) << c.name;
    }
    // The last case left the keys look in use, whose label still has its authored text. Setting
    // the reward then changes that same label.
    EXPECT_EQ(row->Reward(), "keys");
    row->SetReward("5 keys");
    EXPECT_EQ(row->Reward(), "5 keys");
}

TEST_F(ScoreTierWidgetTest, SetStateReachesTheRowAndItsLook) {
    row->SetRewardCurrencyType(Currency::Coin);
    row->SetState(RewardState::Locked);
    // The row's own reaction comes before that of its look, and the looks not in use add no note.
    EXPECT_EQ(ScreenTrace(), (std::vector<std::string>{"row locked", "coins locked"}));
    ScreenTrace().clear();
    row->SetState(RewardState::Claimed);  // no reaction of that state
    EXPECT_TRUE(ScreenTrace().empty());
}

TEST_F(ScoreTierWidgetTest, BeforeALookIsChosenOnlyTheRowsOwnStateIsSetAndThePropertiesReadEmpty) {
    row->SetRewardCurrencyType(Currency::DasherUnlock);
    EXPECT_TRUE(Shown().empty()) << "no match on the first call: every look hidden";
    // Capturing starts after the currency call, so only the uses that follow are counted.
    plat::testing::LogCapture log;
    row->SetState(RewardState::Locked);
    EXPECT_EQ(ScreenTrace(), std::vector<std::string>{"row locked"});
    row->SetReward("ignored");
    EXPECT_EQ(row->Reward(), "");
    EXPECT_EQ(row->PortraitIcon(), nullptr);
    EXPECT_EQ(row->ClaimRewardButton(), nullptr);
    // The five are SetState, SetReward, Reward, PortraitIcon and ClaimRewardButton. SetState still
    // reaches the row's own display, as the trace above shows.
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 5u) << "one error per use";
    EXPECT_TRUE(log.contains("before a reward look was chosen"));
    // The score belongs to the row and needs no look. The JSON gives it no label, so the text is
    // dropped and reads back empty.
    row->SetScore("1,000");
    EXPECT_EQ(row->Score(), "") << "no score label authored";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
