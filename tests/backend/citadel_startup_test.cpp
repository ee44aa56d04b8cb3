// The start-up items "citadel", "environment" and "load" with the real client against the
// loopback gamedata service, in real time: the deadline and the request limit are the real
// clock's, as the transfers are.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "backend/citadel/citadel_update_bootstrapper.hpp"
#include "backend/citadel/gamedata_ready_signals.hpp"
#include "backend/citadel/meta_environment_bootstrapper.hpp"
#include "backend/citadel/meta_gamedata_bootstrapper.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/i_network_listener.hpp"
#include "backend/model/network/network_service.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/logs.hpp"
#include "core/settings/settings.hpp"
#include "loopback_gamedata_service.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/engine/engine.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/citadel_sets.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using citadel::GamedataOrigin;
using citadel::testing::LoopbackGamedataService;

// Used in the settings file, in the service's client and in the served manifest, so that all three
// describe the same client.
const std::string kSecret = "test-secret";
// The real package from the source tree. Tests that expect shipped values, such as the meta-prod
// address, change with its content.
const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";

// What the device's connectivity listener reports; a throwing one stands for any failure inside
// the item.
class FixedNetwork final : public INetworkListener {
public:
    enum class Kind { Online, Offline, Throwing };
    explicit FixedNetwork(Kind kind) : _kind(kind) {}
    bool IsInternetAvailable() const override {
        // Only this query throws; a throwing listener answers the others as if it were offline.
        if (_kind == Kind::Throwing) throw plat::InvalidOperationException("the listener broke");
        return _kind == Kind::Online;
    }
    network::connection::NetworkStatus CurrentNetworkStatus() const override {
        return _kind == Kind::Online ? network::connection::NetworkStatus::ConnectedToWIFI
                                     : network::connection::NetworkStatus::NoConnection;
    }
    bool HasFetchedServerTime() const override { return false; }
    plat::DateTime ServerTime() const override { return {}; }
    plat::async::Task<bool> ScheduleInternetConnectionCheck(plat::async::CancellationToken) override {
        return plat::async::from_result(_kind == Kind::Online);
    }

private:
    Kind _kind;
};

// The least an item needs to run. The token is default-made and tied to no source, so the tests
// end an update through the deadline and not by cancelling from outside.
class Context final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Logs::Bootstrap(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

// extra is spliced in directly before the closing brace, so it has to begin with a comma, as in ,
// "services": {...}. Leaving it empty gives a manifest without service addresses or links.
std::string ClientManifest(const std::string& key, const std::string& extra = "") {
    return R"({"game": "dasher", "secret": ")" + kSecret +
           R"(", "version": "0.1.0", "platform": "android", "lifecycle": "production", "gamedata": ")" + key + "\"" +
           extra + "}";
}

// One start-up's three items.
struct StartUp {
    // Held by pointer because the items write their results into this object through a reference:
    // the StartUp can be returned from Run while the Services stay at the same address.
    std::shared_ptr<Services> services = std::make_shared<Services>();
    std::shared_ptr<GamedataReadySignals> signals = std::make_shared<GamedataReadySignals>();
    plat::async::Task<> update, environment, load;
};

// Owns one temporary data folder, one loopback service and one engine for each test. Several calls
// of Run in a test share them, which is how a second start-up meets the pin left by the first.
// folder is declared before the members that use its path, so it is built before them and
// destroyed after them.
class CitadelStartUpTest : public ::testing::Test {
protected:
    zarn::testing::TempFolder folder;
    plat::testing::LogCapture logs;
    LoopbackGamedataService service{folder.path(),
                                    LoopbackGamedataService::Client{"dasher", "0.1.0", "android", kSecret}};
    fs::path data = folder / "data";
    std::unique_ptr<plat::Engine> engine;

    // With one thread the engine keeps its default pool; more than one asks for a pool of that
    // size. The package is a parameter so that a derived class can mount a changed copy.
    explicit CitadelStartUpTest(const fs::path& package = kPackage, int threads = 1) {
        plat::EngineConfig config;
        config.real_time = true;
        config.persistent_data_path = data;
        config.package_root = package;
        if (threads > 1) config.pool = plat::async::PoolMode::threads(threads);
        // The settings file is written before Configure, so that the first fetch can find it. All
        // three host names point at the loopback service, which keeps manifests, objects and
        // references on this machine.
        fs::create_directories(data / "settings");
        std::ofstream(data / "settings" / "zarn.citadel.default.json") << R"({
  "Game": "dasher", "Secret": ")" << kSecret << R"(", "UseEncryption": false,
  "HostnameManifests": ")" << service.Host() << R"(", "HostnameGamedata": ")"
                                                                       << service.Host()
                                                                       << R"(", "HostnameGamedataReferences": ")"
                                                                       << service.Host() << R"("
})";
        engine = std::make_unique<plat::Engine>(config);
        common::Settings::Configure(data, plat::PackageFiles(package));
    }
    ~CitadelStartUpTest() override {
        // The engine goes first, while the service, the folder and the shared settings that its
        // work may still use exist. The settings are reset last because they belong to the process
        // and not to this object.
        engine.reset();
        common::Settings::Reset();
    }

    // The shipped set under another version, offered by the service; its key.
    std::string OfferNewSet(const std::string& version, const std::string& manifestExtra = "") {
        // Serving the set yields its key, and the client manifest must name that key for the
        // update to find the set. The files are assembled in a folder named after the version, so
        // a test that offers several sets gives each its own version.
        const std::string key = service.ServeSet(zarn::testing::ShippedSetAs(version, folder / version));
        service.ServeClientManifest(ClientManifest(key, manifestExtra));
        return key;
    }

    // Runs the three items as the default sequence does; the waiting items start before the
    // update, as they do in the tree. The deadline is long enough for a loaded machine unless a
    // test is about the deadline itself.
    StartUp Run(FixedNetwork::Kind network, plat::Duration deadline = 5s, plat::Duration limit = 1s,
                CitadelUpdateBootstrapper::ServiceFactory build = CitadelUpdateBootstrapper::FromLoadSettings) {
        StartUp s;
        // The cast is not checked at run time, so it holds only as long as the service hands out
        // an HttpRequester.
        s.services->Requester = std::static_pointer_cast<http::HttpRequester>(service.Requester(limit));
        s.services->Network = std::make_shared<NetworkService>(std::make_shared<FixedNetwork>(network));
        const Context context;
        // Each waiting item gets the task of one signal, while the update item gets the signals
        // themselves. ManifestReady therefore releases the environment and GamedataReady the load,
        // independently of each other.
        MetaEnvironmentBootstrapper environment(*s.services, s.signals->ManifestReady.task());
        MetaGamedataBootstrapper load(*s.services, s.signals->GamedataReady.task());
        CitadelUpdateBootstrapper update(*s.services, deadline, s.signals, std::move(build));
        s.environment = environment.Execute(context);
        s.load = load.Execute(context);
        s.update = update.Execute(context);
        // Execute returns a finished task even though transfers may still be running. Its result
        // tells only whether the item itself failed; the outcome of the update is read from the
        // signals.
        EXPECT_TRUE(s.update.is_done()) << "the item does not wait for the update";
        // The items are locals of this method, so their tasks are driven to the end before it
        // returns. It also lets tests read the results of both signals without waiting: the
        // environment cannot finish before ManifestReady has ended, nor the load before
        // GamedataReady has.
        EXPECT_TRUE(Finish(s.environment)) << "the environment waited for ever";
        EXPECT_TRUE(Finish(s.load)) << "the gamedata waited for ever";
        return s;
    }

    template <class T>
    bool Finish(const plat::async::Task<T>& task, std::chrono::milliseconds limit = 20s) {
        // Steps the engine until the task ends or the limit runs out, and reports only that it is
        // done, not that it succeeded. The sleep lets real time pass for the transfers; the limit
        // turns a hang into a failed expectation.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!task.is_done() && std::chrono::steady_clock::now() < until) {
            engine->step(1.0f / 60.0f);
            std::this_thread::sleep_for(1ms);
        }
        return task.is_done();
    }

    // Counts lines that equal the text exactly. The capture lasts for the whole test, so with
    // several start-ups the number covers all of them and a caller has to compare before and
    // after.
    std::size_t Lines(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : logs.lines()) n += line.text == text ? 1 : 0;
        return n;
    }
};

class CitadelStartUp : public CitadelStartUpTest {};

TEST_F(CitadelStartUp, OnlineTheServicesNewSetIsPinnedAndLoadedInTheSameStartUp) {
    // The manifest names no address for the production endpoint and only a terms link.
    const std::string key = OfferNewSet("2027.1.1", R"(, "services": {"meta-dev": "https://127.0.0.1:1/dev"},)"
                                                    R"( "metadata": {"terms_url": "https://127.0.0.1:1/terms"})");
    const StartUp s = Run(FixedNetwork::Kind::Online);
    ASSERT_TRUE(s.environment.is_succeeded()) << plat::message_of(s.environment.exception());
    ASSERT_TRUE(s.load.is_succeeded()) << plat::message_of(s.load.exception());
    EXPECT_TRUE(s.signals->ManifestReady.task().result());
    EXPECT_TRUE(s.signals->GamedataReady.task().result());
    // Pinned together with the new key proves that the load waited for the update. Had it gone
    // ahead on its own, it would have found no pin and reported Static.
    EXPECT_EQ(s.services->GamedataService->Details().Origin, GamedataOrigin::Pinned);
    EXPECT_EQ(s.services->GamedataService->Details().Key, key);
    EXPECT_EQ(Lines("Loaded gamedata..."), 1u);
    EXPECT_EQ(Lines(" - Origin: Pinned"), 1u);
    EXPECT_EQ(Lines(" - Key: " + key), 1u);

    const MetaEnvironment& environment = s.services->Environment;
    const MetaEnvironment defaults = MetaEnvironment::Default();
    EXPECT_EQ(environment.MetaEndpoint, MetaEndpoint::Prod);
    EXPECT_EQ(environment.MetaEndpointURL, "https://127.0.0.1:9/meta") << "the settings' address";
    EXPECT_EQ(environment.TermsOfServiceURL, "https://127.0.0.1:1/terms");
    EXPECT_EQ(environment.PrivacyPolicyURL, defaults.PrivacyPolicyURL);
    EXPECT_EQ(environment.SupportURL, defaults.SupportURL);
}

TEST_F(CitadelStartUp, OfflineBothItemsGoOnAtOnceWithTheShippedSet) {
    // A new set is on offer, so the count of zero requests means that the item did not ask, not
    // that there was nothing to get.
    OfferNewSet("2027.1.1");
    const StartUp s = Run(FixedNetwork::Kind::Offline);
    EXPECT_EQ(service.TotalCount(), 0u) << "nothing is asked of the service";
    EXPECT_FALSE(s.signals->ManifestReady.task().result());
    EXPECT_FALSE(s.signals->GamedataReady.task().result());
    EXPECT_EQ(Lines("No internet connection available, skipping citadel update"), 1u);
    ASSERT_TRUE(s.environment.is_succeeded()) << plat::message_of(s.environment.exception());
    ASSERT_TRUE(s.load.is_succeeded()) << plat::message_of(s.load.exception());
    EXPECT_EQ(s.services->GamedataService->Details().Origin, GamedataOrigin::Static);
    // The address tells which manifest was read: a served one without a meta-prod entry leads to
    // /meta from the settings, the shipped one to /meta-prod.
    EXPECT_EQ(s.services->Environment.MetaEndpointURL, "https://127.0.0.1:9/meta-prod")
        << "the shipped client manifest's address for the endpoint";
}

TEST_F(CitadelStartUp, AStalledServiceEndsBothSignalsFalseAtTheDeadlineAndThePinnedSetLoads) {
    const std::string pinned = OfferNewSet("2027.1.1");
    // The first start-up leaves a pinned set in the data folder, which the stalled one then has to
    // fall back on.
    ASSERT_TRUE(Run(FixedNetwork::Kind::Online).load.is_succeeded());

    service.Stall(service.ClientManifestPath());
    const auto started = std::chrono::steady_clock::now();
    // The deadline of 300 ms is far below the request limit of 10 s. Ending in under 8 s therefore
    // cannot be the work of the limit, and still leaves a slow machine plenty of room.
    const StartUp s = Run(FixedNetwork::Kind::Online, 300ms, 10s);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 8s) << "the deadline, not the request's limit, ended it";
    EXPECT_FALSE(s.signals->ManifestReady.task().result());
    EXPECT_FALSE(s.signals->GamedataReady.task().result());
    EXPECT_GE(Lines("Error while updating citadel manifest, stopping further updates"), 1u);
    ASSERT_TRUE(s.load.is_succeeded()) << plat::message_of(s.load.exception());
    EXPECT_EQ(s.services->GamedataService->Details().Origin, GamedataOrigin::Pinned);
    EXPECT_EQ(s.services->GamedataService->Details().Key, pinned);
}

TEST_F(CitadelStartUp, APinnedSetThatDoesNotParseGivesWayToTheShippedSetAndIsDropped) {
    // The set downloads and is pinned without complaint; it fails only when its objects are
    // parsed. That is why GamedataReady is true below although the load ends with the shipped set.
    const std::string key = service.ServeSet(zarn::testing::AssembleSet("set_unparsable", folder / "unparsable"));
    service.ServeClientManifest(ClientManifest(key));
    const StartUp s = Run(FixedNetwork::Kind::Online);
    EXPECT_TRUE(s.signals->GamedataReady.task().result()) << "the set itself was pinned";
    ASSERT_TRUE(s.load.is_succeeded()) << plat::message_of(s.load.exception());
    EXPECT_EQ(s.services->GamedataService->Details().Origin, GamedataOrigin::Static);
    EXPECT_TRUE(logs.contains("The pinned gamedata could not be loaded")) << "a warning names the failure";

    // Warnings of the first start-up are still in the capture, so only the increase counts. If the
    // pin were still there, the second start-up would add two warnings, one for being offline and
    // one for the failed load.
    const std::size_t warnings = logs.count(plat::LogSeverity::Warning);
    const StartUp again = Run(FixedNetwork::Kind::Offline);
    ASSERT_TRUE(again.load.is_succeeded()) << plat::message_of(again.load.exception());
    EXPECT_EQ(again.services->GamedataService->Details().Origin, GamedataOrigin::Static);
    EXPECT_EQ(logs.count(plat::LogSeverity::Warning), warnings + 1) << "only the offline warning: the pin is gone";
}

TEST_F(CitadelStartUp, APinnedSetThatIsNoLongerStoredGivesWayToTheShippedSet) {
    OfferNewSet("2027.1.1");
    ASSERT_TRUE(Run(FixedNetwork::Kind::Online).load.is_succeeded());
    // Its objects are the shipped ones, its manifest is not.
    fs::remove_all(data / "citadel" / "gamedata" / "manifest");

    // Offline, so that the update cannot fetch the removed manifest again. The pin still names the
    // set, and the load has to notice that it is incomplete.
    const StartUp s = Run(FixedNetwork::Kind::Offline);
    ASSERT_TRUE(s.load.is_succeeded()) << plat::message_of(s.load.exception());
    EXPECT_EQ(s.services->GamedataService->Details().Origin, GamedataOrigin::Static);
    EXPECT_TRUE(logs.contains("The pinned gamedata could not be loaded"));
}

// A client whose stored client manifest is the given one.
class ManifestOnly final : public common::ICitadelService {
public:
    // Only LoadManifest answers. Every other call throws at once instead of returning a failed
    // task, so the environment item passes these cases only if reading the manifest is all it asks
    // of the client.
    explicit ManifestOnly(citadel::ClientManifest manifest) : _manifest(std::move(manifest)) {}
    plat::async::Task<citadel::ClientManifest> LoadManifest(plat::async::CancellationToken) override {
        return plat::async::from_result(_manifest);
    }
    plat::async::Task<citadel::ManifestUpdate> UpdateManifest(plat::async::CancellationToken) override { throw No(); }
    plat::async::Task<> StageGamedataUpdate(plat::async::CancellationToken) override { throw No(); }
    plat::async::Task<> ApplyGamedataUpdate(plat::async::CancellationToken) override { throw No(); }
    plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken) override {
        throw No();
    }
    plat::async::Task<> SetExperiment(citadel::ClientExperiment, plat::async::CancellationToken) override {
        throw No();
    }
    plat::async::Task<> SetOverride(citadel::GamedataReference, plat::async::CancellationToken) override { throw No(); }
    plat::async::Task<> ClearOverride(plat::async::CancellationToken) override { throw No(); }
    plat::async::Task<> ClearPinned(plat::async::CancellationToken) override { throw No(); }

private:
    // Builds the exception and leaves the throw to the caller, so the methods need no return value
    // after it.
    static plat::NotImplementedException No() { return plat::NotImplementedException(); }
    citadel::ClientManifest _manifest;
};

TEST_F(CitadelStartUp, TheEnvironmentTakesOnlyHttpsAddressesFromTheManifestForTheSettingsEndpoint) {
    struct Case {
        const char* name;
        MetaEndpoint endpoint;
        std::string fallback;
        std::map<std::string, std::string> services, metadata;
        std::string url, terms, privacy;  // empty: the item fails
    };
    // The defaults are the expected links wherever the manifest offers none that can be used.
    const MetaEnvironment d = MetaEnvironment::Default();
    const std::string fallback = "https://127.0.0.1:9/fallback";
    // All three entries are filled with different addresses, so picking the wrong one shows. Stage
    // has to give /stage, and the value 3, which matches no entry, has to give the fallback
    // instead of a neighbour's address.
    const std::map<std::string, std::string> all{{"meta-dev", "https://127.0.0.1:1/dev"},
                                                 {"meta-stage", "https://127.0.0.1:1/stage"},
                                                 {"meta-prod", "https://127.0.0.1:1/prod"}};
    const Case cases[] = {
        {"the endpoint's entry",
         MetaEndpoint::Stage,
         fallback,
         all,
         {},
         "https://127.0.0.1:1/stage",
         d.TermsOfServiceURL,
         d.PrivacyPolicyURL},
        {"an endpoint outside the three has no entry",
         static_cast<MetaEndpoint>(3),
         fallback,
         all,
         {},
         fallback,
         d.TermsOfServiceURL,
         d.PrivacyPolicyURL},
        {"plain http is not taken",
         MetaEndpoint::Prod,
         fallback,
         {{"meta-prod", "http://127.0.0.1:1/prod"}},
         {},
         fallback,
         d.TermsOfServiceURL,
         d.PrivacyPolicyURL},
        {"nor a malformed address",
         MetaEndpoint::Prod,
         fallback,
         {{"meta-prod", "https://"}},
         {},
         fallback,
         d.TermsOfServiceURL,
         d.PrivacyPolicyURL},
        {"links",
         MetaEndpoint::Prod,
         fallback,
         {},
         {{"terms_url", "https://127.0.0.1:1/terms"}, {"privacy_url", "javascript:alert(1)"}},
         fallback,
         "https://127.0.0.1:1/terms",
         d.PrivacyPolicyURL},
        {"a fallback that is not https fails", MetaEndpoint::Prod, "http://127.0.0.1:9/meta", all, {}, "", "", ""},
        {"so does a blank one", MetaEndpoint::Prod, " ", all, {}, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        citadel::ClientManifest manifest;
        manifest.Services = c.services;
        manifest.Metadata = c.metadata;
        // Made anew for each case, so that no address carries over from the row before. It is
        // declared ahead of the item, which refers to it, and so outlives it.
        Services services;
        services.Citadel = std::make_shared<ManifestOnly>(manifest);
        plat::async::TaskCompletionSource<bool> ready;
        MetaSettings settings;
        settings.Endpoint = c.endpoint;
        settings.EndpointFallbackURL = c.fallback;
        // The settings come from this function instead of the shared ones, so each row can set its
        // endpoint and fallback without writing a file. They are captured by value.
        MetaEnvironmentBootstrapper item(services, ready.task(), [settings] { return settings; });
        const Context context;
        auto run = item.Execute(context);
        // Set only after Execute, so the item really has to wait. The value is false because a
        // failed update must not keep the environment from reading the manifest that is already
        // stored.
        ready.set_result(false);
        ASSERT_TRUE(Finish(run));
        // An empty url marks a row that has to fail. The message must name the setting, and the
        // whole environment must still equal the defaults, so the fallback has to be checked
        // before anything is assigned.
        if (c.url.empty()) {
            ASSERT_TRUE(run.is_faulted());
            EXPECT_NE(plat::message_of(run.exception()).find("EndpointFallbackURL"), std::string::npos);
            EXPECT_EQ(services.Environment, MetaEnvironment::Default()) << "nothing is changed";
            continue;
        }
        ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
        EXPECT_EQ(services.Environment.MetaEndpoint, c.endpoint);
        EXPECT_EQ(services.Environment.MetaEndpointURL, c.url);
        EXPECT_EQ(services.Environment.TermsOfServiceURL, c.terms);
        EXPECT_EQ(services.Environment.PrivacyPolicyURL, c.privacy);
        EXPECT_EQ(services.Environment.SupportURL, d.SupportURL);
    }
}

// On a pool of several threads the environment loads the manifest while the update stages the
// set on another thread (under ThreadSanitizer in make check-tsan).
class CitadelStartUpThreaded : public CitadelStartUpTest {
protected:
    // The base class gets the usual package and a pool of four threads.
    CitadelStartUpThreaded() : CitadelStartUpTest(kPackage, 4) {}
};

TEST_F(CitadelStartUpThreaded, TheEnvironmentLoadsWhileTheUpdateStages) {
    // Every round offers a set with a new version, so there is fresh staging work each time and
    // the key must move on from the pin of the round before. Repeating it gives the threads more
    // chances to interleave differently.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string key = OfferNewSet("2027.1." + std::to_string(round));
        // The request limit is raised from 1 s to 5 s to allow for slower runs under a sanitizer.
        const StartUp s = Run(FixedNetwork::Kind::Online, 5s, 5s);
        ASSERT_TRUE(s.environment.is_succeeded()) << plat::message_of(s.environment.exception());
        ASSERT_TRUE(s.load.is_succeeded()) << plat::message_of(s.load.exception());
        EXPECT_EQ(s.services->GamedataService->Details().Key, key);
        // The manifest served here names no services, so the address comes from the settings.
        EXPECT_EQ(s.services->Environment.MetaEndpointURL, "https://127.0.0.1:9/meta");
    }
}

// The "citadel" item's own paths: each ends both signals false at once, so that the items that
// wait on them go on, and only offline is not a failure of the item.
class CitadelItemSignals : public CitadelStartUpTest {};

// Runs through the ways in which the item can stop before an update starts. Whatever the reason,
// both signals have to end, since the environment and the load wait on them and would otherwise
// hang.
TEST_F(CitadelItemSignals, EveryPathThatStartsNoUpdateEndsBothSignalsFalse) {
    struct Case {
        const char* name;
        FixedNetwork::Kind network;
        // Takes the place of the step that builds the client, so a row can make it throw or return
        // nothing.
        CitadelUpdateBootstrapper::ServiceFactory build;
        const char* persistantPath;  // a PersistantPath setting, when not null
        bool itemFails;
        std::size_t offlineWarnings;
    };
    const CitadelUpdateBootstrapper::ServiceFactory real = CitadelUpdateBootstrapper::FromLoadSettings;
    const CitadelUpdateBootstrapper::ServiceFactory failing =
        [](Services&) -> std::shared_ptr<citadel::DefaultCitadelService> {
        throw plat::IOException("the client could not be built");
    };
    const Case cases[] = {
        {"offline", FixedNetwork::Kind::Offline, real, nullptr, false, 1},
        {"the client fails to build", FixedNetwork::Kind::Online, failing, nullptr, true, 0},
        {"no client is built", FixedNetwork::Kind::Online, [](Services&) { return nullptr; }, nullptr, true, 0},
        {"a failure inside the item", FixedNetwork::Kind::Throwing, real, nullptr, true, 0},
        // Last: the settings keep it.
        {"the data folder leaves its root", FixedNetwork::Kind::Online, real, "../elsewhere", true, 0},
    };
    // Gives the service something to hand out, so that the count of zero at the end says something
    // about the item.
    OfferNewSet("2027.1.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.persistantPath) {
            // Replaces the whole settings file, so every value the client needs has to be written
            // again. The host is still the loopback service: a request made by mistake would be
            // counted there.
            std::ofstream(data / "settings" / "zarn.citadel.default.json", std::ios::trunc)
                << R"({"Game": "dasher", "Secret": ")" << kSecret << R"(", "UseEncryption": false, "PersistantPath": ")"
                << c.persistantPath << R"(", "HostnameManifests": ")" << service.Host() << R"("})";
            // Configured again so that the rewritten file is read, not the values loaded before.
            common::Settings::Configure(data, plat::PackageFiles(kPackage));
        }
        // The log keeps the lines of earlier rows, so each row compares the count before and after
        // its own start-up: 1 for offline and 0 for the others.
        const std::size_t before = Lines("No internet connection available, skipping citadel update");
        const StartUp s = Run(c.network, 5s, 1s, c.build);
        const std::exception_ptr failure = s.update.exception();
        // Being offline is an expected state and leaves the item successful; every other row must
        // make it fail.
        EXPECT_EQ(failure != nullptr, c.itemFails) << plat::message_of(failure);
        // Without a client, or the shipped one when offline.
        (void)s.environment.exception();
        (void)s.load.exception();
        // Asserted before the results are read, because an unfinished task has none to give.
        ASSERT_TRUE(s.signals->ManifestReady.task().is_done());
        ASSERT_TRUE(s.signals->GamedataReady.task().is_done());
        EXPECT_FALSE(s.signals->ManifestReady.task().result());
        EXPECT_FALSE(s.signals->GamedataReady.task().result());
        EXPECT_EQ(Lines("No internet connection available, skipping citadel update") - before, c.offlineWarnings);
    }
    EXPECT_EQ(service.TotalCount(), 0u) << "no path started an update";
}

// A package whose shipped set lacks "perks"; made before the engine that mounts it.
struct PackageWithoutPerks {
    zarn::testing::TempFolder root;
    fs::path package = root / "package";
    PackageWithoutPerks() {
        // Works on a copy, so the package in the source tree stays as it is for the other tests.
        fs::copy(kPackage, package, fs::copy_options::recursive);
        fs::remove_all(package / "citadel" / "gamedata");
        zarn::testing::AssembleSet("set_without_perks", package / "citadel" / "gamedata");
        // remove reports a file that is not there by returning false and does not throw, so this
        // holds whether or not the assembled set contains one.
        fs::remove(package / "citadel" / "gamedata" / "perks.json");
    }
};

// Bases are constructed in the order they are listed, so the package folder is complete when its
// path is passed to CitadelStartUpTest, whose constructor creates the engine. With the two
// swapped, package would be read before it exists. Destruction runs the other way round, so the
// engine is gone before the folder is.
class CitadelStartUpWithoutPerks : private PackageWithoutPerks, public CitadelStartUpTest {
protected:
    CitadelStartUpWithoutPerks() : CitadelStartUpTest(package) {}
};

TEST_F(CitadelStartUpWithoutPerks, AShippedSetWithoutPerksFailsTheLoadNamingIt) {
    // Offline and without a pin, the shipped set is the only source. Nothing is left to fall back
    // on, so the load has to fail and name the missing object.
    const StartUp s = Run(FixedNetwork::Kind::Offline);
    ASSERT_TRUE(s.load.is_faulted());
    EXPECT_EQ(plat::message_of(s.load.exception()), "Missing gamedata object: perks");
}

}  // namespace
}  // namespace zarn::tubeway2
