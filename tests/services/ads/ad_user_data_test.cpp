/*
 * Tests the ad user record, the data set that builds one, and the client capping rules, mostly as
 * plain objects and at the end as content loaded through an engine harness. User() makes records
 * that differ in age, consent and client parameters, and the cases then read back what the record
 * derives from them. The capping tests use a rule that counts its calls, so they can check the
 * order of asking as well as the answer. The last test writes assets as JSON, loads them and puts
 * similar questions to the loaded objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/time.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/ads/ad_user_data.hpp"
#include "services/ads/client_capping_conditional.hpp"
#include "services/ads/client_capping_conditional_list.hpp"
#include "services/ads/register_ad_types.hpp"
#include "services/ads/user_data_set.hpp"
#include "support/recording_log_channel.hpp"

namespace zarn::ads {
namespace {

using Unit = ClientCappingConditionalList::AdUnit;

// A fixed date gives the expected text and number below: ToString prints it as 05/06/2024
// 07:08:09, month first, and the timestamp test expects 1714979289 for it.
const plat::DateTime kCreated = plat::DateTime::from_parts(2024, 5, 6, 7, 8, 9);

// Level stays 3 and purchases stay 0, so the golden strings can rely on them. The record takes
// level, age, purchases, then consent; the integers sit side by side, and swapping two would still
// compile.
AdUserData User(std::int32_t age, bool consent, AdUserData::CustomParameters parameters = {}) {
    return AdUserData("profile-1", 3, age, 0, consent, kCreated, std::move(parameters));
}

std::string ConsentParameter(const AdUserData& user) {
    const AdUserData::CustomParameters all = user.AllCustomParameters();
    const std::string* value = all.Find("consentGiven");
    return value ? *value : "<none>";
}

TEST(AdUserData, ConsentCountsFrom13AndChildProtectionLastsUntil16) {
    struct Case {
        std::int32_t age;
        bool explicitConsent;
        bool consentGiven;
        bool coppa;
        const char* parameter;
    };
    // The rows sit on both sides of each limit. At 12 explicit consent has no effect, at 13 it
    // counts while the user is still a COPPA user, and at 16 the COPPA flag drops whether or not
    // consent was given.
    const Case cases[] = {
        {12, true, false, true, "false"}, {13, true, true, true, "true"},     {15, false, false, true, "false"},
        {16, true, true, false, "true"},  {16, false, false, false, "false"},
    };
    for (const Case& c : cases) {
        const AdUserData user = User(c.age, c.explicitConsent);
        SCOPED_TRACE("age " + std::to_string(c.age) + (c.explicitConsent ? " with consent" : " without consent"));
        EXPECT_EQ(user.ConsentGiven(), c.consentGiven);
        EXPECT_EQ(user.IsCoppaUser(), c.coppa);
        EXPECT_EQ(ConsentParameter(user), c.parameter);
    }
}

TEST(AdUserData, TheConsentFlagReplacesAClientEntryInPlace) {
    const AdUserData user = User(20, true, {{"a", "1"}, {"consentGiven", "yes"}, {"b", "2"}});
    const AdUserData::CustomParameters all = user.AllCustomParameters();
    // Copied into a vector so that the comparison covers order as well as content: the replaced
    // flag has to stay between "a" and "b" and not move to the end.
    std::vector<std::pair<std::string, std::string>> entries(all.begin(), all.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"a", "1"}, {"consentGiven", "true"}, {"b", "2"}};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(*user.ClientCustomParameters.Find("consentGiven"), "yes") << "the client's own map stays as given";
}

TEST(AdUserData, ACopyKeepsOnlyConsentThatCounts) {
    AdUserData child = User(12, true);
    child.ForceCOPPAOnlyConfiguration = true;
    // The second argument supplies the copy's client parameters. The child had none, so the single
    // entry counted below comes from here.
    AdUserData copy(child, {{"k", "v"}});
    EXPECT_EQ(copy.UserId, "profile-1");
    EXPECT_TRUE(copy.ForceCOPPAOnlyConfiguration);
    EXPECT_EQ(copy.UserCreationDate, kCreated);
    EXPECT_EQ(copy.ClientCustomParameters.size(), 1u);
    // Age is a plain field and ConsentGiven follows it. Had the copy taken over the raw explicit
    // flag, 13 with consent would now answer true, as in the table above; the copy has to hold the
    // consent that counted at 12, which is false.
    copy.Age = 13;
    EXPECT_FALSE(copy.ConsentGiven()) << "a child's explicit consent must not come back once the copy turns 13";

    const AdUserData teen = User(13, true);
    // The counterpart: consent that already counts at 13 survives the copy, so copying does not
    // simply clear it.
    EXPECT_TRUE(AdUserData(teen, {}).ConsentGiven());
}

TEST(AdUserData, ValidateLogsEveryFailedCheck) {
    struct Case {
        std::string id;
        std::int32_t level;
        std::int32_t age;
        std::int32_t purchases;
        std::vector<std::string> errors;
    };
    // An empty error list marks a valid record. Both ends of the age range are allowed, so 0 and
    // 200 pass while -1 and 201 fail. The last row breaks two checks at once and expects both
    // messages, the UserId one first, so validation may not stop at the first failure.
    const Case cases[] = {
        {"u", 0, 0, 0, {}},
        {"u", 0, 200, 0, {}},
        {"u", 0, 201, 0, {"Age must be between 0 and 200"}},
        {"u", 0, -1, 0, {"Age must be between 0 and 200"}},
        {"u", 0, 20, -1, {"NumberOfIAPs cannot be less than 0"}},
        {"", -1, 20, 0, {"UserId cannot be empty or null", "Level cannot be less than 0"}},
    };
    for (const Case& c : cases) {
        // A new log for each row keeps the messages of one case out of the next comparison.
        zarn::testing::RecordingLog log;
        const AdUserData user(c.id, c.level, c.age, c.purchases, true, kCreated);
        SCOPED_TRACE(user.ToString());
        EXPECT_EQ(user.Validate(log.Log), c.errors.empty());
        EXPECT_EQ(log.Channel->Messages("error: "), c.errors);
    }
}

TEST(AdUserData, ToStringGolden) {
    EXPECT_EQ(User(12, true).ToString(),
              "[ Ad User Id (Profile Id): profile-1, Level: 3, ConsentGiven: False, Age: 12, NumberofIAPS: 0, "
              "UserCreationDate: 05/06/2024 07:08:09, CustomParameters: [consentGiven : false] ]");
    // The parameters print in the order given, "tier" before "ab", and are not sorted. With no
    // client entry to replace, consentGiven goes to the end.
    EXPECT_EQ(User(30, true, {{"tier", "gold"}, {"ab", "b"}}).ToString(),
              "[ Ad User Id (Profile Id): profile-1, Level: 3, ConsentGiven: True, Age: 30, NumberofIAPS: 0, "
              "UserCreationDate: 05/06/2024 07:08:09, CustomParameters: [tier : gold,ab : b,consentGiven : true] ]");
}

TEST(AdUserData, UnixTimestampTruncatesTowardZero) {
    const plat::DateTime epoch = plat::DateTime::from_parts(1970, 1, 1);
    struct Case {
        plat::DateTime date;
        std::int64_t seconds;
    };
    // The negative rows tell truncation from rounding down: -1500 ms gives -1 where a floor would
    // give -2, and -500 ms gives 0 where a floor would give -1.
    const Case cases[] = {
        {kCreated, 1714979289},
        {epoch, 0},
        {epoch.add_milliseconds(1900), 1},
        {epoch.add_milliseconds(-500), 0},
        {epoch.add_milliseconds(-1500), -1},
    };
    for (const Case& c : cases) {
        AdUserData user = User(20, false);
        user.UserCreationDate = c.date;
        EXPECT_EQ(user.UserCreationDateUnixTimestamp(), c.seconds) << c.date.to_iso8601();
    }
}

TEST(AdUserData, ADataSetMakesItsRecordOnce) {
    // Here consent comes before the purchase count, the reverse of the AdUserData constructor:
    // level 4, age 17, consent true, 2 purchases.
    UserDataSet set("tester", 4, 17, true, 2, {{"k", "1"}, {"m", "3"}, {"k", "2"}});
    const AdUserData& data = set.Data();
    // Comparing addresses shows that the second call returns the same record and does not build an
    // equal one.
    EXPECT_EQ(&set.Data(), &data);
    EXPECT_EQ(set.Data().UserId, data.UserId);
    EXPECT_EQ(data.Level, 4);
    EXPECT_EQ(data.Age, 17);
    EXPECT_EQ(data.NumberOfIAPs, 2);
    EXPECT_TRUE(data.ConsentGiven());
    // Three pairs go in and two come out, because "k" occurs twice.
    ASSERT_EQ(data.ClientCustomParameters.size(), 2u);
    EXPECT_EQ(*data.ClientCustomParameters.Find("k"), "2") << "a later duplicate key wins";
    EXPECT_EQ(*data.ClientCustomParameters.Find("m"), "3");
}

TEST(AdUserData, RandomUserIdIsEightCharactersOfItsAlphabet) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = UserDataSet::RandomUserId();
        ASSERT_EQ(id.size(), 8u);
        EXPECT_EQ(id.find_first_not_of(UserDataSet::UserIdAlphabet), std::string::npos) << id;
        seen.insert(id);
    }
    // Random ids may repeat, so the test asks for more than one distinct value among the 50 and
    // not for 50. A generator that always gave the same id would fail.
    EXPECT_GT(seen.size(), 1u);
}

// A rule that counts how often it was asked.
class CountingRule final : public ClientCappingConditional {
public:
    CountingRule() = default;
    explicit CountingRule(bool capped) : Capped(capped) {}
    bool IsPlacementCapped() const override {
        ++Asked;
        return Capped;
    }
    bool Capped = false;
    // Mutable because the const IsPlacementCapped has to count its own calls.
    mutable int Asked = 0;

    // Only Capped is readable from content; Asked is test bookkeeping and starts at 0.
    static void reflect(plat::TypeBuilder<CountingRule>& t) { t.field("Capped", &CountingRule::Capped); }
};

class OtherRule final : public ClientCappingConditional {
public:
    bool IsPlacementCapped() const override { return false; }
};

TEST(AdUserData, CappingAsksThePlacementRuleThenTheUnitsRulesUntilOneCaps) {
    // The list keeps the addresses of these rules, as the ConditionalForPlacement check shows, so
    // they are declared before it and outlive it.
    CountingRule placementOpen(false), placementCapped(true);
    CountingRule rewardedCaps(true), rewardedAfter(true), interstitialOpen(false);
    // The null entries are deliberate: a placement may have no rule, and a null among a unit's
    // rules must be passed over so that rewardedCaps behind it is still asked.
    const ClientCappingConditionalList list(
        {{"shop", &placementOpen}, {"revive", &placementCapped}, {"empty", nullptr}},
        {nullptr, &rewardedCaps, &rewardedAfter}, {&interstitialOpen});

    EXPECT_TRUE(list.IsPlacementCapped(Unit::RewardedAd, "shop"))
        << "a unit-wide rule caps a placement its own rule lets through";
    EXPECT_EQ(placementOpen.Asked, 1);
    EXPECT_EQ(rewardedCaps.Asked, 1);
    EXPECT_EQ(rewardedAfter.Asked, 0) << "asking stops at the first capped rule";

    // The counters add up over the whole test, so the order of these calls matters. This one asks
    // interstitialOpen for the first time; the "revive" call must leave its count at 1.
    EXPECT_FALSE(list.IsPlacementCapped(Unit::Interstitial, "shop"));
    EXPECT_TRUE(list.IsPlacementCapped(Unit::Interstitial, "revive"));
    EXPECT_EQ(interstitialOpen.Asked, 1) << "a capped placement rule answers before the unit's rules";
    // A placement with a null rule is not capped by it. The check comes after the count above
    // because it can ask interstitialOpen again.
    EXPECT_FALSE(list.IsPlacementCapped(Unit::Interstitial, "empty"));

    EXPECT_TRUE(list.ContainsEntryForPlacement("shop"));
    EXPECT_FALSE(list.ContainsEntryForPlacement("unknown"));
    EXPECT_EQ(list.ConditionalForPlacement("revive"), &placementCapped);
    // Lookup goes by the fully qualified type name, anonymous namespace included, so renaming
    // CountingRule or moving it to another namespace means changing these strings.
    EXPECT_TRUE(list.ContainsEntryForAdUnit(Unit::RewardedAd, "zarn::ads::(anonymous namespace)::CountingRule"));
    EXPECT_FALSE(list.ContainsEntryForAdUnit(Unit::Interstitial, "zarn::ads::(anonymous namespace)::OtherRule"));
    // The rewarded list does hold a CountingRule, yet a unit value of 7 finds nothing.
    EXPECT_FALSE(list.ContainsEntryForAdUnit(static_cast<Unit>(7), "zarn::ads::(anonymous namespace)::CountingRule"));
}

// What a provider's configuration asset holds: the capping list as a record.
class CappingHolder final : public plat::Asset {
public:
    ClientCappingConditionalList List;
    static void reflect(plat::TypeBuilder<CappingHolder>& t) { t.field("List", &CappingHolder::List); }
};

TEST(AdUserData, DataSetsAndCappingListsAreAuthoredAsContent) {
    plat::testing::HarnessOptions options;
    options.latency = plat::LoadLatency::immediate();
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterAdRecordTypes(registry);
        // Registered with ClientCappingConditional as its base, the type that the list's entries
        // refer to.
        registry.asset<CountingRule, ClientCappingConditional>("CountingRule");
        registry.asset<CappingHolder>("CappingHolder");
    };
    plat::testing::EngineHarness harness(options);
    plat::testing::ContentBuilder content(harness.catalog());
    // Authored first because the key it returns is spliced into the holder's JSON, where the same
    // rule serves both the "shop" placement and the interstitial unit.
    const std::string rule = content.asset("CountingRule", "Daily", R"({"Capped": true})");
    const std::string holder = content.asset("CappingHolder", "Capping",
                                             R"({"List": {
        "_placementConditionals": [{"_placementName": "shop", "_conditional": {"asset": ")" +
                                                 rule + R"("}}],
        "_rewardedAdConditionals": [], "_interstitialConditionals": [{"asset": ")" +
                                                 rule + R"("}]}})");
    const std::string set = content.asset("UserDataSet", "Tester", R"({"_name": "tester", "_level": 2, "_age": 21,
        "_consent": true, "_numberOfIAPs": 1, "_customProperties": [{"_key": "tier", "_value": "gold"}]})");

    auto capping = harness.catalog().load<CappingHolder>(plat::AssetKey(holder));
    ASSERT_TRUE(harness.complete(capping));
    ASSERT_EQ(capping.status(), plat::LoadStatus::Succeeded) << capping.error();
    const ClientCappingConditionalList& list = capping.result()->List;
    EXPECT_TRUE(list.IsPlacementCapped(Unit::RewardedAd, "shop"));
    // "revive" has no entry of its own and the rewarded list is empty, so nothing caps it here.
    // For interstitials the unit-wide rule does.
    EXPECT_FALSE(list.IsPlacementCapped(Unit::RewardedAd, "revive"));
    EXPECT_TRUE(list.IsPlacementCapped(Unit::Interstitial, "revive"));

    auto users = harness.catalog().load<UserDataSet>(plat::AssetKey(set));
    ASSERT_TRUE(harness.complete(users));
    ASSERT_EQ(users.status(), plat::LoadStatus::Succeeded) << users.error();
    UserDataSet& loaded = *users.result();
    EXPECT_EQ(loaded.Name(), "tester");
    const AdUserData& data = loaded.Data();
    EXPECT_EQ(data.Age, 21);
    EXPECT_EQ(data.Level, 2);
    EXPECT_TRUE(data.IsPaying());
    EXPECT_TRUE(data.ConsentGiven());
    EXPECT_EQ(*data.ClientCustomParameters.Find("tier"), "gold");
    // The content gives no creation date, so it comes from the engine clock. Exact equality works
    // because the harness clock does not advance between the two readings.
    EXPECT_EQ(data.UserCreationDate, plat::DateTime::from_utc_time(harness.engine().clock().utc_now()));
    // The references taken above point into the loaded assets, so the handles are released only
    // after the last check.
    capping.release();
    users.release();
}

}  // namespace
}  // namespace zarn::ads
