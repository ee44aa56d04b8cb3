// Start-up item "analytics" over the real analytics manager: the backend it sets up or leaves
// out, the common properties and the session's language and region.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "analytics_boot.hpp"
#include "backend/model/auth/auth_service.hpp"
#include "backend/model/network/network_service.hpp"
#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "bootstrap/model/services.hpp"
#include "core/json/tubeway_json.hpp"
#include "core/log/logs.hpp"
#include "localization/model/i_localization_system.hpp"
#include "localization/model/localization.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"
#include "services/analytics/analytics_bootstrapper.hpp"
#include "services/analytics/default_analytics_service.hpp"
#include "services/analytics/post_analytics_provider.hpp"
#include "services/model/consent_data.hpp"
#include "support/fresh_localization.hpp"

namespace zarn::tubeway2 {
namespace {

using Json = nlohmann::ordered_json;
using auth::meta::AuthIdentityToken;
using auth::meta::AuthState;
using auth::meta::AuthUser;
using plat::async::CancellationToken;
using plat::async::Task;
using zarn::testing::EventsNamed;

// Runs the analytics start-up item against the real analytics manager and judges it by the
// manager's endpoint, its delay flag and the events read back from the log. A test boots an
// engine, fills a Services object, executes the item through Run and then inspects the outcome.
// Small stubs stand in for the bootstrap context, the account and the localization; their
// asynchronous methods return finished tasks, so no frame has to be pumped for them. Everything
// the item reads must be in place before Run. Logged() ends the engine, so checks on the live
// manager come before it.
class BootstrapContext final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Logs::Bootstrap(); }
    CancellationToken Token() const override { return {}; }
};

// An account read from the device.
class LoadedAccount final : public auth::meta::IAuthService, public auth::meta::IAuthIdentityTokenProvider {
public:
    AuthState State() const override { return AuthState::Loaded; }
    AuthUser User() const override { return AuthUser{"user-7", {}, {}, {}}; }
    Task<> LoadAndRefresh(CancellationToken) override { return plat::async::completed(); }
    Task<> Load(CancellationToken) override { return plat::async::completed(); }
    Task<> Unload(CancellationToken) override { return plat::async::completed(); }
    Task<> Delete(CancellationToken) override { return plat::async::completed(); }
    Task<> Register(CancellationToken) override { return plat::async::completed(); }
    // This call and the refresh below finish with the Invalid token. A test using this account
    // therefore shows that a token provider is present, not that a usable token was obtained.
    Task<AuthIdentityToken> ProvideIdentityToken(CancellationToken) override {
        return plat::async::from_result(AuthIdentityToken::Invalid);
    }
    Task<AuthIdentityToken> RefreshIdentityToken(CancellationToken) override {
        return plat::async::from_result(AuthIdentityToken::Invalid);
    }
};

// Answers with the one culture it is given.
class OneCulture final : public localization::ITranslationProvider, public localization::ILocalizationSystem {
public:
    explicit OneCulture(plat::Culture culture) : _culture(std::move(culture)) {}
    const plat::Culture* Culture() const override { return &_culture; }
    bool IsRightToLeftText() const override { return false; }
    // Null is answered with false before the dereference; any other culture is compared by value,
    // so a separate but equal object matches.
    bool IsCulture(const plat::Culture* c) const override { return c && *c == _culture; }
    bool HasString(const std::string&) const override { return false; }
    std::string GetString(const std::string& key) const override { return key; }
    std::string GetPlural(const std::string& key, std::int32_t) const override { return key; }
    const localization::Translations& GetTranslations() const override { return _texts; }
    std::shared_ptr<const localization::ITranslationProvider> TranslationProvider() const override {
        // The aliasing constructor over an empty shared_ptr gives a pointer to this object that
        // owns nothing, so letting it go deletes nothing. It is valid only while this OneCulture
        // lives.
        return std::shared_ptr<const localization::ITranslationProvider>(std::shared_ptr<const void>(), this);
    }
    Task<std::vector<plat::Culture>> GetCultures(CancellationToken) override {
        return plat::async::from_result(std::vector<plat::Culture>{_culture});
    }
    std::optional<std::vector<plat::Culture>> GetCultures() override { return std::vector<plat::Culture>{_culture}; }
    Task<> LoadAsync(CancellationToken) override { return plat::async::completed(); }
    void Load() override {}
    Task<> LoadAsync(const plat::Culture*, CancellationToken) override { return plat::async::completed(); }
    void Load(const plat::Culture*) override {}
    void Unload() override {}

private:
    plat::Culture _culture;
    localization::Translations _texts;
};

class AnalyticsBootstrapperTest : public zarn::testing::AnalyticsBoot {
protected:
    // The item and its context live just for this call, so the task has to be finished when
    // Execute returns; a faulted or pending one fails here with its reason. The fatal assertion
    // leaves this helper alone, and the calling test goes on with its next line.
    void Run(Services& services) {
        AnalyticsBootstrapper item(services);
        BootstrapContext context;
        const Task<> run = item.Execute(context);
        ASSERT_TRUE(run.is_succeeded()) << (run.is_faulted() ? plat::message_of(run.exception()) : "still running");
    }
    // The cast gives null both when the manager has no endpoint and when the endpoint is of
    // another type, so a null result means "no post provider" and nothing finer.
    static std::shared_ptr<analytics::PostAnalyticsProvider> Endpoint() {
        return std::dynamic_pointer_cast<analytics::PostAnalyticsProvider>(
            analytics::AnalyticsManager::Service()->Endpoint());
    }
    // The language settings reach only the sessions after the first (whose start the common
    // properties release before the item sets them): one more after a long absence.
    void StartANewSession() {
        // The focus is taken away and one frame run before the long frame, so the 1801 seconds
        // pass while the game is already in the background. The last frame lets the return of the
        // focus be handled before the caller reads the log.
        harness->engine().application().inject_focus(false);
        harness->frame();
        harness->frame(1801.0f);
        harness->engine().application().inject_focus(true);
        harness->frame();
    }
    // Belongs after Boot and before Run, because the item looks up the language and the region
    // while it executes.
    static void WithCulture(const plat::Culture& culture) {
        localization::Localization::Initialize(std::make_shared<OneCulture>(culture));
    }

    zarn::testing::FreshLocalization freshLocalization;
};

TEST_F(AnalyticsBootstrapperTest, WithoutADeletionJobTheBackendIsSetUpAndTheAccountProvidesTheTokens) {
    struct Case {
        const char* name;
        bool account;
        bool canPost;
    };
    // Both cases use the fixture's data folder, so the second Boot is a restart on it. A new
    // Services in each turn keeps the first case's account out of the second.
    for (const Case c : {Case{"a loaded account", true, true}, Case{"no account", false, false}}) {
        SCOPED_TRACE(c.name);
        Boot();
        Services services;
        // A closed port of this machine: nothing leaves it.
        services.Environment.MetaEndpointURL = "https://127.0.0.1:9/meta//";
        if (c.account)
            services.Auth = std::make_shared<AuthService>(common::Log::Null(), std::make_shared<LoadedAccount>());
        Run(services);
        const auto endpoint = Endpoint();
        ASSERT_NE(endpoint, nullptr);
        // Both slashes at the end are removed, not just one, while the slash inside the address
        // stays.
        EXPECT_EQ(endpoint->BaseURL, "https://127.0.0.1:9/meta") << "without its trailing slashes";
        EXPECT_EQ(endpoint->CanPost(), c.canPost) << "a token provider only with an account";
        // The delay ends in both cases: releasing the held events does not depend on having an
        // account.
        EXPECT_FALSE(analytics::AnalyticsManager::IsPostDelayed());
    }
}

TEST_F(AnalyticsBootstrapperTest, AQueuedOrDoneDeletionJobLeavesTheBackendOutButSetsTheProperties) {
    for (const DataProcessingJobState state : {DataProcessingJobState::Queued, DataProcessingJobState::Done}) {
        SCOPED_TRACE(plat::enum_name(state));
        Boot();
        Services services;
        // Consent() gives access to the stored record itself, so this assignment is what the item
        // finds when it runs.
        services.Profile->PlayerProfile()->Consent().DataProcessingState = state;
        Run(services);
        EXPECT_EQ(Endpoint(), nullptr) << "no collector";
        EXPECT_FALSE(analytics::AnalyticsManager::IsPostDelayed());
        StartANewSession();
        // Two starts are expected in each turn although the turns share a data folder, so the
        // events of the Queued turn must not be counted again in the Done turn.
        const std::vector<Json> starts = EventsNamed(Logged(), "session_start");
        ASSERT_EQ(starts.size(), 2u) << "the first released by the common properties";
        EXPECT_TRUE(starts[0]["common"].contains("profile_id"));
        EXPECT_TRUE(starts[1]["custom"].contains("lang")) << starts[1].dump();
    }
}

TEST_F(AnalyticsBootstrapperTest, AConsentRecordWithoutTheJobStateSetsUpTheBackend) {
    Boot();
    Services services;
    // The whole record is replaced by one parsed from text that lacks the job state. This covers
    // the value the reader leaves in that field, which the two states set directly in the test
    // above do not.
    services.Profile->PlayerProfile()->Consent() =
        common::TubewayJson::Deserialize<ConsentData>(R"({"age":30,"status":"Given"})");
    Run(services);
    EXPECT_NE(Endpoint(), nullptr) << "read as no job at all";
}

TEST_F(AnalyticsBootstrapperTest, TheCommonSetHoldsTheAccountTheGamedataAndTheNetworkInOrder) {
    Boot();
    Services services;
    services.Auth = std::make_shared<AuthService>(common::Log::Null(), std::make_shared<LoadedAccount>());
    services.GamedataService->Configure(Gamedata::Details("1.2.3", "key"), {});
    Run(services);
    const std::vector<Json> starts = EventsNamed(Logged(), "session_start");
    // No second session is started here, so the one start in the log is the event that was held
    // until the item set the common properties.
    ASSERT_EQ(starts.size(), 1u);
    const Json& common = starts[0]["common"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : common.items()) keys.push_back(key);
    // Json is the ordered variant, which keeps the keys as they were written; the plain one would
    // sort them and hide their order. The first four are compared and further keys may follow, so
    // the size is checked first to keep begin() + 4 within the vector.
    ASSERT_GE(keys.size(), 4u) << common.dump();
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"profile_id", "game_data_version", "net_type", "ab_list"}));
    EXPECT_EQ(common["profile_id"], "user-7");
    EXPECT_EQ(common["game_data_version"], "1.2.3");
    // The expected value is asked of the service itself, so the test holds whatever network the
    // machine has.
    EXPECT_EQ(common["net_type"], std::string(plat::enum_name(services.Network->NetworkStatus())));
    // With no tests assigned the key is still sent, as an empty object rather than as null.
    EXPECT_EQ(common["ab_list"], Json::object());
}

TEST_F(AnalyticsBootstrapperTest, TheRegionComesFromTheCurrentCultureOrIsEmptyWithThreeWarnings) {
    // Copied from a known culture so that its other fields stay filled; the name and the id are
    // what change. The name does have a region part, yet an empty region is expected, so the
    // region is not simply cut from the name.
    plat::Culture unknown = plat::text::find_culture("en");
    unknown.name = "xx-XX";
    unknown.lcid = 0x7A7A;
    struct Case {
        plat::Culture culture;
        std::string region;
        bool warned;
    };
    const Case cases[] = {
        {plat::text::find_culture("en-US"), "US", false},
        {plat::text::find_culture("en"), "", true},
        {unknown, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture.name);
        zarn::testing::FreshLocalization fresh;
        Boot();
        WithCulture(c.culture);
        // The capture starts after Boot, so that what is logged while the engine starts stays out
        // of the count.
        plat::testing::LogCapture console;
        Services services;
        Run(services);
        StartANewSession();
        std::vector<std::string> warnings;
        for (const plat::ConsoleLine& line : console.lines())
            if (line.severity == plat::LogSeverity::Warning && line.tag == "bootstrap") warnings.push_back(line.text);
        if (c.warned) {
            // Fatal, because the lines below index the vector. The failure is reported as a
            // headline, the type and the message; of the message just the prefix is compared,
            // which leaves its wording free.
            ASSERT_EQ(warnings.size(), 3u);
            EXPECT_EQ(warnings[0], "Error while determining the region code:");
            EXPECT_EQ(warnings[1], " - Type: plat::ArgumentException");
            EXPECT_TRUE(warnings[2].starts_with(" - Message: ")) << warnings[2];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        const std::vector<Json> starts = EventsNamed(Logged(), "session_start");
        ASSERT_EQ(starts.size(), 2u);
        // The language is sent even when the region can't be found: for "en" the session carries
        // "en" with an empty region_code.
        EXPECT_EQ(starts[1]["custom"]["lang"], c.culture.name);
        EXPECT_EQ(starts[1]["custom"]["region_code"], c.region);
    }
}

}  // namespace
}  // namespace zarn::tubeway2
