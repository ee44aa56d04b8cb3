/*
 * Pins the stored JSON form of a Profile in both directions. Writing is compared with exact text,
 * so key order, enumeration names and nulls are part of the format. Reading is more lenient: keys
 * may come in any order, unknown ones are skipped and missing ones keep fixed values, while wrong
 * types and broken text are errors. The last test leaves JSON aside and checks that copying a
 * Profile also copies the entries behind its shared pointers.
 */
#include "meta/model/profile.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/json/parse_exception.hpp"
#include "core/json/tubeway_json.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/base/errors.hpp"

#include "profile_print.hpp"

namespace zarn::tubeway2 {
namespace {

namespace json = common::TubewayJson;

// The raw strings join into one line without spaces between them. The text is compared whole, so a
// renamed, moved or added key breaks the test even if reading would still work. The one wallet
// pair is the three starting keys.
constexpr const char* kEmptyFile =
    R"({"runs":0,"character":0,"tutorialStep":0,"stompedTimes":0,"bouncedTimes":0,"boardActivatedTimes":0,)"
    R"("dasherLaddersClaimed":[],"dasherProfiles":[],)"
    R"("consent":{"age":0,"status":"Default","dataProcessingState":"None"},)"
    R"("wallet":[{"dataTag":-1085419483,"count":3}],)"
    R"("analytics":{"homeScreenShownOnce":false,"anyRewardClaimed":false,"dasherDetailsSeen":false,"anyDasherUpgraded":false}})";

// The arguments follow the field order of DasherProfile, which is filled by position; the two
// bools side by side are easy to swap.
std::shared_ptr<DasherProfile> dasher(std::int32_t id, std::int32_t level, bool unlocked, bool seen,
                                      std::int32_t highscore) {
    return std::make_shared<DasherProfile>(DasherProfile{id, level, unlocked, seen, highscore});
}

// No list and an empty list are different here: std::nullopt is written as null, an empty vector
// as [].
std::shared_ptr<DasherLadderClaimed> ladder(std::int32_t id, std::optional<std::vector<std::uint32_t>> rewards) {
    return std::make_shared<DasherLadderClaimed>(DasherLadderClaimed{id, std::move(rewards)});
}

// Every stored field non-default, with null entries and an entry without its list.
Profile full_profile() {
    // IncompleteRun stays at its zeros on purpose, because the round trip compares what was read
    // with this profile and that field does not come back.
    Profile p;
    p.Runs = 12;
    p.Character = common::DataTags::Character::Dasher04;
    p.TutorialStep = 7;
    p.StompedTimes = 4;
    p.BouncedTimes = 5;
    p.BoardActivatedTimes = 6;
    p.DasherLaddersClaimed = Profile::DasherLadderList{
        ladder(common::DataTags::Character::Dasher04, std::vector<std::uint32_t>{3000000000u, 17u}), nullptr,
        ladder(99, std::nullopt)};
    p.DasherProfiles = Profile::DasherProfileList{dasher(common::DataTags::Character::Dasher04, 3, true, true, 4321),
                                                  nullptr, dasher(99, 1, false, true, 0)};
    p.Consent = ConsentData{30, ConsentStatus::Given, DataProcessingJobState::Done};
    p.Wallet = Profile::WalletArray{{common::DataTags::Currencies::Key, 9}, {common::DataTags::Currencies::Coin, 250}};
    p.Analytics = AnalyticsData{true, false, true, true};
    return p;
}

TEST(ProfileFile, EmptyProfileIsWrittenByteForByte) { EXPECT_EQ(json::Serialize(Profile::Empty()), kEmptyFile); }

TEST(ProfileFile, FullProfileGolden) {
    Profile p = full_profile();
    p.IncompleteRun = Profile::CoreRunData{12.5f, 100, 3, 2};  // never written
    // Tags are written as signed numbers, enumerations by name and a missing reward list as null.
    // Null entries keep their place in the list, and level 1 or highscore 0 are written out rather
    // than left off.
    EXPECT_EQ(
        json::Serialize(p),
        R"({"runs":12,"character":-1836944478,"tutorialStep":7,"stompedTimes":4,"bouncedTimes":5,)"
        R"("boardActivatedTimes":6,)"
        R"("dasherLaddersClaimed":[{"id":-1836944478,"ladderClaimedRewards":[3000000000,17]},null,)"
        R"({"id":99,"ladderClaimedRewards":null}],)"
        R"("dasherProfiles":[{"id":-1836944478,"level":3,"isUnlocked":true,"wasSeen":true,"highScore":4321},)"
        R"(null,{"id":99,"level":1,"isUnlocked":false,"wasSeen":true,"highScore":0}],)"
        R"("consent":{"age":30,"status":"Given","dataProcessingState":"Done"},)"
        R"("wallet":[{"dataTag":-1085419483,"count":9},{"dataTag":-633437229,"count":250}],)"
        R"("analytics":{"homeScreenShownOnce":true,"anyRewardClaimed":false,"dasherDetailsSeen":true,"anyDasherUpgraded":true}})");
}

TEST(ProfileFile, RoundTripKeepsEveryStoredFieldAndDropsTheIncompleteRun) {
    Profile absent;  // lists and wallet absent: they must come back absent, not empty
    absent.Runs = 1;
    const struct {
        const char* name;
        Profile profile;
    } cases[] = {{"full", full_profile()}, {"empty", Profile::Empty()}, {"absent lists", absent}};
    for (const auto& c : cases) {
        Profile written = c.profile;
        // Set only on the copy that is written. If it were stored after all, the profile read back
        // would differ from the original.
        written.IncompleteRun = Profile::CoreRunData{3.5f, 10, 2, 1};
        const Profile read = json::Deserialize<Profile>(json::Serialize(written));
        EXPECT_EQ(read, c.profile) << c.name;
        EXPECT_EQ(read.IncompleteRun, Profile::CoreRunData{}) << c.name;
    }
}

TEST(ProfileFile, ReadsReorderedKeysAndSkipsUnknownOnesAtEveryLevel) {
    // The unknown values are chosen to trip a simple skipper: nested lists and objects, and a
    // string holding a closing brace that must not end the object. The real keys stand in reverse
    // order, so no field may depend on its place.
    const char* text = R"({
        "future": {"deep": [1, {"x": [null, true]}], "s": "}"},
        "wallet": [{"extra": [1, 2], "count": 250, "dataTag": -633437229}],
        "analytics": {"anyDasherUpgraded": true, "more": {}, "homeScreenShownOnce": true},
        "consent": {"dataProcessingState": "Done", "hint": [], "status": "Given", "age": 30},
        "dasherProfiles": [{"highScore": 4321, "wasSeen": true, "tag": {"a": 1}, "isUnlocked": true,
                            "level": 3, "id": -1836944478}],
        "dasherLaddersClaimed": [{"ladderClaimedRewards": [3000000000], "note": "x", "id": 5}],
        "boardActivatedTimes": 6, "bouncedTimes": 5, "stompedTimes": 4, "tutorialStep": 7,
        "character": -1836944478, "runs": 12, "version": 3
    })";
    Profile expected;
    expected.Runs = 12;
    expected.Character = common::DataTags::Character::Dasher04;
    expected.TutorialStep = 7;
    expected.StompedTimes = 4;
    expected.BouncedTimes = 5;
    expected.BoardActivatedTimes = 6;
    expected.DasherLaddersClaimed = Profile::DasherLadderList{ladder(5, std::vector<std::uint32_t>{3000000000u})};
    expected.DasherProfiles =
        Profile::DasherProfileList{dasher(common::DataTags::Character::Dasher04, 3, true, true, 4321)};
    expected.Consent = ConsentData{30, ConsentStatus::Given, DataProcessingJobState::Done};
    expected.Wallet = Profile::WalletArray{{common::DataTags::Currencies::Coin, 250}};
    // The text names only two of the four analytics flags; the others read as false.
    expected.Analytics = AnalyticsData{true, false, false, true};
    EXPECT_EQ(json::Deserialize<Profile>(text), expected);
}

// What a stored file reads as: the fields the text does not give stay zero, false or absent.
TEST(ProfileFile, ReadingRules) {
    const struct {
        const char* name;
        const char* text;
        // Changes only what the text of the case states, so each row also checks that all other
        // fields kept their fixed values. Note the dasher without a level: it reads as 0, not as
        // the 1 that a live profile gives a new entry.
        std::function<void(Profile&)> expected;  // applied to a profile of zeros and absent lists
    } cases[] = {
        {"empty object: counters 0, lists absent, consent not queued", "{}", [](Profile&) {}},
        {"missing consent reads state None", R"({"runs":2})", [](Profile& p) { p.Runs = 2; }},
        {"consent without dataProcessingState reads None", R"({"consent":{"age":20,"status":"Refused"}})",
         [](Profile& p) {
             // The text gives age and status but no state, so the state has to come out as None on
             // its own, even inside a consent object that is present.
             p.Consent = {20, ConsentStatus::Refused, DataProcessingJobState::None};
         }},
        {"explicit Queued", R"({"consent":{"dataProcessingState":"Queued"}})",
         [](Profile& p) { p.Consent.DataProcessingState = DataProcessingJobState::Queued; }},
        {"explicit 0 is Queued", R"({"consent":{"dataProcessingState":0}})",
         [](Profile& p) { p.Consent.DataProcessingState = DataProcessingJobState::Queued; }},
        {"enumerations as numbers", R"({"consent":{"status":2,"dataProcessingState":-1}})",
         [](Profile& p) { p.Consent.Status = ConsentStatus::Given; }},
        {"dasher without level reads level 0", R"({"dasherProfiles":[{"id":7,"isUnlocked":true}]})",
         [](Profile& p) { p.DasherProfiles = Profile::DasherProfileList{dasher(7, 0, true, false, 0)}; }},
        {"null dasher and ladder entries stay null", R"({"dasherProfiles":[null],"dasherLaddersClaimed":[null]})",
         [](Profile& p) {
             // Each list holds one null entry. Dropping it or filling in a default record would
             // make the result unequal.
             p.DasherProfiles = Profile::DasherProfileList{nullptr};
             p.DasherLaddersClaimed = Profile::DasherLadderList{nullptr};
         }},
        {"null lists are absent", R"({"dasherProfiles":null,"dasherLaddersClaimed":null,"wallet":null})",
         [](Profile&) {}},
        {"empty lists are present", R"({"dasherProfiles":[],"dasherLaddersClaimed":[],"wallet":[]})",
         [](Profile& p) {
             // Makes the three lists present but empty. An absent list does not compare equal to
             // an empty one, so this row and the one with null lists keep the two apart.
             p.DasherProfiles.emplace();
             p.DasherLaddersClaimed.emplace();
             p.Wallet.emplace();
         }},
        {"ladder entry without its list", R"({"dasherLaddersClaimed":[{"id":3}]})",
         [](Profile& p) { p.DasherLaddersClaimed = Profile::DasherLadderList{ladder(3, std::nullopt)}; }},
        {"partial analytics", R"({"analytics":{"dasherDetailsSeen":true}})",
         [](Profile& p) { p.Analytics.DasherDetailsSeen = true; }},
        {"a repeated key keeps the later value", R"({"runs":1,"runs":4})", [](Profile& p) { p.Runs = 4; }},
        {"the incomplete run is never read", R"({"incompleteRun":{"time":3,"coins":5}})", [](Profile&) {}},
    };
    for (const auto& c : cases) {
        // Spelled out rather than taken from the record's defaults, which are under test here.
        Profile expected;
        // None has the number -1 and Queued the number 0, as the cases with numbers show. A state
        // that was merely zeroed would therefore mean Queued, so a missing one has to be set to
        // None explicitly.
        expected.Consent = ConsentData{0, ConsentStatus::Default, DataProcessingJobState::None};
        expected.Analytics = AnalyticsData{false, false, false, false};
        c.expected(expected);
        // Caught inside the loop so that one unreadable text fails its own case and the others
        // still run.
        try {
            EXPECT_EQ(json::Deserialize<Profile>(c.text), expected) << c.name;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

TEST(ProfileFile, NullWhereARecordValueIsExpectedIsAnInvalidOperation) {
    // These are held by value and have no way to be null. Lists, dashers and ladder entries can be
    // absent or null, which is why null is accepted for them elsewhere.
    const char* cases[] = {"null", R"({"wallet":[null]})", R"({"consent":null})", R"({"analytics":null})"};
    for (const char* text : cases) {
        try {
            json::Deserialize<Profile>(text);
            // Reached only when the text was read without an exception.
            ADD_FAILURE() << text << ": read without error";
        } catch (const plat::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "typecode is null, struct not supported") << text;
        }
    }
}

TEST(ProfileFile, MalformedTextAndWrongValuesAreParseErrors) {
    // Covers a string for a number, an unclosed object, one more than the largest std::int32_t, a
    // number for a bool, a negative reward id, unknown enumeration names and numbers, and a second
    // object after the first. The state "none" fails because names are matched with their case, as
    // "None" is valid.
    const char* cases[] = {
        R"({"runs":"3"})",
        R"({"runs":3)",
        R"({"runs":2147483648})",
        R"({"dasherProfiles":[{"isUnlocked":1}]})",
        R"({"dasherLaddersClaimed":[{"ladderClaimedRewards":[-1]}]})",
        R"({"consent":{"status":"Maybe"}})",
        R"({"consent":{"status":7}})",
        R"({"consent":{"dataProcessingState":"none"}})",
        R"({"runs":1} {})",
    };
    for (const char* text : cases) EXPECT_THROW(json::Deserialize<Profile>(text), common::ParseException) << text;
}

TEST(Profile, CopiesOwnTheirEntries) {
    const Profile original = full_profile();
    // The lists hold shared pointers, so a plain member-by-member copy would share the entries.
    // Level 10 set through the copy would then show up in the original, which must still say 3.
    Profile copy = original;
    (*copy.DasherProfiles)[0]->Level = 10;
    (*(*copy.DasherLaddersClaimed)[0]->LadderClaimedRewards).push_back(5);
    (*copy.Wallet)[0].Count = 0;
    EXPECT_EQ((*original.DasherProfiles)[0]->Level, 3);
    EXPECT_EQ((*(*original.DasherLaddersClaimed)[0]->LadderClaimedRewards).size(), 2u);
    EXPECT_EQ((*original.Wallet)[0].Count, 9);

    // Assignment is checked apart from the copy constructor, since each needs its own deep copy.
    Profile assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);
    // Equality compares the content of the entries, so equal profiles do not prove separate ones;
    // the addresses do.
    EXPECT_NE((*assigned.DasherProfiles)[0].get(), (*original.DasherProfiles)[0].get());
}

}  // namespace
}  // namespace zarn::tubeway2
