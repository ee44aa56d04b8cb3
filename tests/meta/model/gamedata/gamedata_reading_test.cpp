/*
 * Turns JSON gamedata into typed records and checks what is accepted, what is defaulted and which
 * error comes out. Single records go straight through GamedataJson, while whole sets are built by
 * MakeSet as named streams and moved into Collection::FromGamedataObjects. That call looks up five
 * objects by name, parses them and then checks rewards and dashers against the known currencies.
 * Each stream bumps a shared counter when destroyed, so the tests can verify after success or
 * failure that no stream stays open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/model/citadel/gamedata_objects.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "meta/model/gamedata/details.hpp"
#include "meta/model/gamedata/gamedata_json.hpp"
#include "meta/model/gamedata/gamedata_parse_exception.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/stream.hpp"

namespace zarn::tubeway2::Gamedata {
namespace {

using common::DataTags;

// A stream that reports when it is let go, to see that every object was disposed.
class WatchedStream final : public plat::Stream {
public:
    // The text is copied into the inner memory stream, so the caller's string need not outlive
    // this object.
    WatchedStream(const std::string& text, std::shared_ptr<int> released)
        : _inner(plat::Bytes(text.begin(), text.end()), false), _released(std::move(released)) {}
    // Counts through a shared pointer, because the stream is destroyed inside the code under test,
    // where the test cannot observe it directly.
    ~WatchedStream() override { ++*_released; }
    bool can_read() const override { return true; }
    bool can_write() const override { return false; }
    bool can_seek() const override { return true; }
    std::size_t read(std::span<std::uint8_t> buffer) override { return _inner.read(buffer); }
    std::int64_t seek(std::int64_t offset, plat::SeekOrigin origin) override { return _inner.seek(offset, origin); }
    std::int64_t position() const override { return _inner.position(); }
    std::int64_t length() const override { return _inner.length(); }

private:
    plat::MemoryStream _inner;
    std::shared_ptr<int> _released;
};

// What a test keeps hold of once the objects are moved away: released and count stay readable
// after objects has been consumed.
struct Set {
    std::shared_ptr<int> released = std::make_shared<int>(0);
    int count = 0;
    citadel::GamedataObjects objects;
};

// Builds one object per name and text pair. The name is the key for the lookup, and the file name
// shows up in parse errors.
Set MakeSet(const std::vector<std::pair<std::string, std::string>>& named) {
    Set set;
    std::vector<citadel::GamedataObject> objects;
    for (const auto& [name, text] : named) {
        citadel::GamedataObject object;
        object.Identifier.Name = name;
        object.Identifier.File = name + ".json";
        object.Stream = std::make_unique<WatchedStream>(text, set.released);
        objects.push_back(std::move(object));
    }
    // Must be taken before the next line, which moves the vector away and would leave nothing to
    // count.
    set.count = static_cast<int>(objects.size());
    set.objects = citadel::GamedataObjects(std::move(objects));
    return set;
}

// The five names a full collection needs, each with the smallest valid text. Tests that need other
// content build their own lists.
std::vector<std::pair<std::string, std::string>> EmptyObjects() {
    return {{"dashers", "{}"}, {"countries", "{}"}, {"perks", "{}"}, {"ladders", "{}"}, {"mysteryBox", "{}"}};
}

TEST(GamedataReading, FiveEmptyObjectsGiveAnEmptyCollection) {
    Set set = MakeSet(EmptyObjects());
    const Collection c = Collection::FromGamedataObjects(std::move(set.objects));
    EXPECT_TRUE(c.Dashers.Dashers.empty());
    EXPECT_TRUE(c.Ladders.DasherLadders.empty());
    EXPECT_TRUE(c.Countries.Countries.empty());
    // Each perk is optional, so an empty object leaves all nine absent instead of creating perks
    // at level 0.
    EXPECT_FALSE(c.Perks.MagnetOnBoard || c.Perks.BoardChargeForCoin || c.Perks.StartWithBoard ||
                 c.Perks.BoardChargeWithPowerup || c.Perks.PowerUpDurationDoubler || c.Perks.RandomPowerUp ||
                 c.Perks.SecretStarDoubler || c.Perks.BoardMultiplierIncrease || c.Perks.GainBoardEnergy);
    EXPECT_EQ(c.MysteryBox.Cost, 0);
    EXPECT_TRUE(c.MysteryBox.Rewards.empty());
    // Checked while the collection is still alive, which shows that it holds no stream after
    // reading.
    EXPECT_EQ(*set.released, set.count) << "every object is disposed";
}

TEST(GamedataReading, KeysInAnyOrderUnknownKeysSkippedAndTheLaterDuplicateKept) {
    // The tag occurs as 7 and then as 9, and 9 is kept. The unknown keys hold nested arrays and
    // objects, so skipping one must consume its whole value for the keys behind it to be read
    // correctly.
    const auto d = GamedataJson::Deserialize<DasherCollection>(R"({
        "extra": {"nested": [1, {"deep": null}], "more": "x"},
        "dashers": [{
            "dasherUpgradeSteps": [{"multiplier": 3, "level": 2, "tokenCost": 4, "coinCost": 5}],
            "available": true, "dataTag": 7, "dataTag": 9, "unknown": [[]],
            "upgradeCondition": {"dasherTag": 11, "highscore": 12}, "perks": [1, 2]
        }]})");
    ASSERT_EQ(d.Dashers.size(), 1u);
    const Dasher& dasher = d.Dashers[0];
    EXPECT_EQ(dasher.DataTag, 9);
    EXPECT_TRUE(dasher.Available);
    // The key is absent from the text, so the field keeps its default.
    EXPECT_FALSE(dasher.Unlocked);
    EXPECT_EQ(dasher.DasherUpgradeCondition.Highscore, 12);
    EXPECT_EQ(dasher.DasherUpgradeCondition.DasherTag, 11);
    EXPECT_EQ(dasher.Perks, (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(dasher.DasherUpgradeSteps.size(), 1u);
    EXPECT_EQ(dasher.DasherUpgradeSteps[0].Level, 2);
    EXPECT_EQ(dasher.DasherUpgradeSteps[0].CoinCost, 5);
    EXPECT_EQ(dasher.DasherUpgradeSteps[0].TokenCost, 4);
    EXPECT_EQ(dasher.DasherUpgradeSteps[0].Multiplier, 3);
}

TEST(GamedataReading, NullArraysAndStringsReadAsEmpty) {
    const auto c = GamedataJson::Deserialize<CountriesCollection>(
        R"({"countries": [{"name": null, "code": "NZ", "population": 5}]})");
    ASSERT_EQ(c.Countries.size(), 1u);
    EXPECT_EQ(c.Countries[0].Name, "");
    EXPECT_EQ(c.Countries[0].Code, "NZ");
    // A null array and a missing one give the same result, so code using the rewards needs no
    // separate null case.
    EXPECT_TRUE(GamedataJson::Deserialize<MysteryBox>(R"({"cost": 4, "rewards": null})").Rewards.empty());
    const Reward empty = GamedataJson::Deserialize<Reward>("{}");
    EXPECT_EQ(empty.RewardType, 0);
    EXPECT_EQ(empty.Value, 0);
}

TEST(GamedataReading, BadJsonBecomesAParseErrorWithTheParsersMessage) {
    // The cases cover broken syntax, a wrong value type, null in place of a record, and text after
    // a complete value. The message is matched in part, which leaves the parser free to word the
    // rest.
    struct Case {
        const char* name;
        const char* json;
        const char* message_part;
    } cases[] = {
        {"truncated", R"({"dashers": [{"dataTag": 1)", "unexpected end"},
        {"wrong type", R"({"dashers": [{"dataTag": "one"}]})", "expected"},
        {"null record", R"({"dashers": [null]})", "typecode is null, struct not supported"},
        {"null collection", "null", "typecode is null, struct not supported"},
        {"trailing text", R"({} {})", ""},
    };
    for (const Case& c : cases) {
        try {
            (void)GamedataJson::Deserialize<DasherCollection>(std::string_view(c.json));
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test through GoogleTest.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const GamedataParseException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << c.name << ": " << e.what();
            EXPECT_TRUE(e.inner()) << c.name << ": the parser's error is kept";
        }
    }
}

TEST(GamedataReading, AMissingObjectFailsAfterTheEarlierOnesAndEveryObjectIsDisposed) {
    // The set lacks only the ladders. A missing object raises KeyNotFoundException, not the parse
    // error used for bad content, so callers can tell the two apart.
    Set set = MakeSet(
        {{"dashers", R"({"dashers": [{"dataTag": 1}]})"}, {"countries", "{}"}, {"perks", "{}"}, {"mysteryBox", "{}"}});
    try {
        (void)Collection::FromGamedataObjects(std::move(set.objects));
        ADD_FAILURE() << "no error";
    } catch (const plat::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Missing gamedata object: ladders");
    }
    // All four objects are released, including mysteryBox, which is listed after the point of
    // failure.
    EXPECT_EQ(*set.released, set.count);

    // Here perks is present but truncated, so reading stops in the middle of the set. The objects
    // not yet read must be released as well.
    Set bad =
        MakeSet({{"dashers", "{}"}, {"countries", "{}"}, {"perks", "{"}, {"ladders", "{}"}, {"mysteryBox", "{}"}});
    EXPECT_THROW((void)Collection::FromGamedataObjects(std::move(bad.objects)), GamedataParseException);
    EXPECT_EQ(*bad.released, bad.count);
}

TEST(GamedataReading, ATooDeepObjectIsAParseErrorNamingTheObjectAndItsFile) {
    // With 300 nested arrays the text is valid JSON, but it goes past the limit of 256 levels.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    Set set = MakeSet({{"dashers", "{}"},
                       {"countries", "{}"},
                       {"perks", R"({"extra":)" + deep + "}"},
                       {"ladders", "{}"},
                       {"mysteryBox", "{}"}});
    try {
        (void)Collection::FromGamedataObjects(std::move(set.objects));
        ADD_FAILURE() << "no error";
    } catch (const GamedataParseException& e) {
        // The offset counts from zero. The text before the arrays takes 9 bytes and the outer
        // object is level 1, so the 256th bracket opens level 257 at byte 9 + 255 = 264.
        EXPECT_STREQ(e.what(),
                     "Gamedata object perks (perks.json): Invalid JSON at byte 264: arrays and objects "
                     "nested deeper than 256 levels");
        EXPECT_TRUE(e.inner()) << "the parser's error is kept";
    }
    EXPECT_EQ(*set.released, set.count);
}

// Claiming and the wallet know only the table's currencies; content naming others is refused.
TEST(GamedataReading, ContentNamingUnknownCurrenciesOrDashersIsRefused) {
    // The texts are built from the real tags, so the accepted cases keep matching the currency
    // table if a tag's number changes.
    const std::string rook = std::to_string(DataTags::Character::Dasher04._id);
    const std::string coin = std::to_string(DataTags::Currencies::Coin._id);
    const std::string unlock = std::to_string(DataTags::Currencies::DasherUnlock._id);
    const std::string dashers = R"({"dashers": [{"dataTag": )" + rook + R"(, "available": true}]})";
    // Builds a ladder with a single step, so that the reward type and value are the only things
    // that differ between cases.
    auto ladder = [&](const std::string& rewardType, const std::string& value) {
        return R"({"ladderCollection": [{"dataTag": )" + rook +
               R"(, "dasherLadderSteps": [{"score": 10, "reward": {"rewardType": )" + rewardType + R"(, "value": )" +
               value + "}}]}]}";
    };
    // For an unlock reward the value is a dasher tag and must name a dasher in the same set. The
    // token check depends on availability: dasher 99 is refused when available and accepted when
    // not.
    struct Case {
        const char* name;
        std::string dashers, ladders, box;
        const char* message_part;  // null: accepted
    } cases[] = {
        {"known currencies", dashers, ladder(coin, "5"), R"({"rewards": [{"rewardType": )" + coin + "}]}", nullptr},
        {"unlock of a listed dasher", dashers, ladder(unlock, rook), "{}", nullptr},
        {"ladder reward outside the table", dashers, ladder("5", "5"), "{}", "reward type 5 is not a currency"},
        {"empty reward", dashers, ladder("0", "0"), "{}", "reward type 0 is not a currency"},
        {"unlock naming no dasher", dashers, ladder(unlock, "12345"), "{}", "unlock reward names no dasher"},
        {"box reward outside the table", dashers, "{}", R"({"rewards": [{"rewardType": 77}]})", "reward type 77"},
        {"available dasher without tokens", R"({"dashers": [{"dataTag": 99, "available": true}]})", "{}", "{}",
         "Dasher 99 is available but has no token currency"},
        {"unavailable dasher without tokens", R"({"dashers": [{"dataTag": 99}]})", "{}", "{}", nullptr},
    };
    for (const Case& c : cases) {
        Set set = MakeSet({{"dashers", c.dashers},
                           {"countries", "{}"},
                           {"perks", "{}"},
                           {"ladders", c.ladders},
                           {"mysteryBox", c.box}});
        try {
            (void)Collection::FromGamedataObjects(std::move(set.objects));
            // Reached when the set was accepted, which is right only for cases without a message.
            EXPECT_EQ(c.message_part, nullptr) << c.name << ": accepted";
        } catch (const GamedataParseException& e) {
            // Must stay an ASSERT: it leaves the test before a null message part could reach find
            // on the next line.
            ASSERT_NE(c.message_part, nullptr) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(GamedataReading, DetailsDefaults) {
    EXPECT_EQ(Details::Default().Version, "unknown");
    EXPECT_EQ(Details::Default().Key, "unknown");
    EXPECT_EQ(Details::Default().Origin, citadel::GamedataOrigin::Static);
    // The constructor with two arguments leaves the experiment at its default, which prints as two
    // parts joined by a slash.
    const Details built("1.2", "abc");
    EXPECT_EQ(built.Experiment, citadel::ClientExperiment::Default());
    EXPECT_EQ(built.Experiment.ToString(), "default/default");
}

}  // namespace
}  // namespace zarn::tubeway2::Gamedata
