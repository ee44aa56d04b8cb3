// The backend start-up end to end: dasher in real time (--realtime) against a gamedata service
// and a meta service (account and data deletion) on this machine. The persistent settings point
// the gamedata client and the connectivity ping at them, the served client manifest names the
// meta service, --ca-file trusts their certificates only and --keystore keeps the key that
// protects the identity inside the test's folder. Between starts the test works on the same
// folders in its own process: the profile's consent record, and the deletion client.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/dasher_process.hpp"
#include "backend/auth/auth_service_bootstrapper.hpp"
#include "backend/deletion/install_data_deletion_service.hpp"
#include "backend/loopback_gamedata_service.hpp"
#include "backend/loopback_meta_service.hpp"
#include "backend/model/auth/auth_service.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/logs.hpp"
#include "core/settings/settings.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "meta/profile/profile_service_bootstrapper.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/async/functions.hpp"
#include "platform/engine/engine.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/package/package_files.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support/answered_consent.hpp"
#include "support/citadel_sets.hpp"
#include "support/citadel_settings_file.hpp"
#include "support/listener_settings.hpp"
#include "support/switched_network.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using citadel::testing::LoopbackGamedataService;
using plat::testing::LoopbackReply;
using zarn::testing::DasherResult;
using zarn::testing::LoopbackMetaService;
using zarn::testing::RunDasher;

// The gamedata client's secret: it travels in the manifest addresses and must reach no log.
const std::string kSecret = "client-secret-6d04b1f9e2";
// The in-process engine and its settings read this folder; dasher gets its content through
// --content instead.
const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";

// Reads in binary, so two reads of the identity file compare byte for byte. A file that cannot be
// opened gives an empty string, which is why the tests also check that the identity exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }
bool Has(const DasherResult& r, const std::string& text) { return Has(r.output, text); }

// The least a bootstrapper needs to be run by hand: the bootstrap log and a default token.
class Context final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Logs::Bootstrap(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

// An engine of the test's own on dasher's folders, in real time, while no dasher runs.
class InProcess {
public:
    // Opens the same data folder and keystore that the dasher runs use, so what one side stores
    // the other can read. Settings are configured for the whole process, not for this object, so
    // two of these must not overlap.
    InProcess(const fs::path& data, const fs::path& keystore) : _data(data) {
        plat::EngineConfig config;
        config.real_time = true;
        config.persistent_data_path = data;
        config.keystore_path = keystore;
        config.package_root = kPackage;
        _engine = std::make_unique<plat::Engine>(config);
        common::Settings::Configure(data, plat::PackageFiles(kPackage));
    }
    ~InProcess() {
        _engine.reset();
        // Undoes the process-wide Configure, so the next user of the settings does not start on
        // this test's folder.
        common::Settings::Reset();
    }

    // Steps the engine until the task is done or the limit has passed. True means done, not
    // succeeded: a task that failed also counts, so callers that care check is_succeeded or read
    // the result afterwards.
    template <class T>
    bool Finish(const plat::async::Task<T>& task, std::chrono::milliseconds limit = 20s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!task.is_done() && std::chrono::steady_clock::now() < until) {
            _engine->step(1.0f / 60.0f);
            // A short pause keeps the loop from spinning at full speed while the task waits on a
            // file or a reply.
            std::this_thread::sleep_for(1ms);
        }
        return task.is_done();
    }

    // The profile as its file holds it.
    std::shared_ptr<ProfileService> StoredProfile() {
        // A new service for each call, so the values come from the file and not from what another
        // service holds in memory.
        auto service = std::make_shared<ProfileService>(
            common::Log::Null(), std::make_shared<PersistentProfileStorage>(
                                     common::Log::Null(), std::make_shared<FileStorage>(_data.string())));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Finish(service->LoadOrInitialize({})));
        return service;
    }

private:
    fs::path _data;
    std::unique_ptr<plat::Engine> _engine;
};

// Gives each test its own folders, two loopback services and the settings that lead dasher to
// them. Tests run dasher through Start, change how the services answer or stop them, then compare
// request counts, stored files and output. The order of the members matters: the paths are built
// from folder, and meta is destroyed before the certificate it was made from.
class BackendStartUp : public ::testing::Test {
protected:
    zarn::testing::TempFolder folder;
    const fs::path data = folder / "data";
    const fs::path keystore = folder / "keys";
    const fs::path certificates = folder / "certificates";
    const fs::path trusted = certificates / "trusted.pem";
    // Where dasher stores the account identity; the tests compare its bytes to tell whether it was
    // kept, refreshed or replaced.
    const fs::path identity = data / "auth" / "prod" / "identity";
    std::unique_ptr<LoopbackGamedataService> gamedata;
    std::unique_ptr<plat::testing::TestCertificate> metaCertificate;
    std::unique_ptr<LoopbackMetaService> meta;
    std::string gamedataKey;
    // Every run's output and the test's own lines, and every token the meta service handed out
    // or received.
    plat::testing::LogCapture logs;
    std::string outputs;
    // Begins with the client secret; KeepSecrets adds the account's tokens.
    std::vector<std::string> secrets{kSecret};

    BackendStartUp() {
        // Must exist before the services are made, since their certificates are written there.
        fs::create_directories(certificates);
        gamedata = std::make_unique<LoopbackGamedataService>(
            certificates, LoopbackGamedataService::Client{"dasher", "0.1.0", "android", kSecret});
        metaCertificate = std::make_unique<plat::testing::TestCertificate>(certificates, "meta");
        meta = std::make_unique<LoopbackMetaService>(*metaCertificate);
        // One PEM file holding both certificates, so a single --ca-file covers both services. The
        // stream is a temporary that closes at the end of the statement, so the file is complete
        // before dasher reads it.
        std::ofstream(trusted) << ReadFile(certificates / "gamedata.cert.pem")
                               << ReadFile(metaCertificate->certificate_file());
        // Served before the manifest, which has to name the key returned here.
        gamedataKey = gamedata->ServeSet(zarn::testing::ShippedSetAs("2027.1.1", folder / "2027.1.1"));
        gamedata->ServeClientManifest(
            R"({"game": "dasher", "secret": ")" + kSecret +
            R"(", "version": "0.1.0", "platform": "android", "lifecycle": "production", "gamedata": ")" + gamedataKey +
            R"(", "services": )" + meta->ManifestServices() + "}");
        WriteSettings(gamedata->Host(), meta->PingUrl());
    }

    void TearDown() override {
        // Comes first, so tokens handed out during the last run are among the texts searched for
        // below.
        KeepSecrets();
        // The lines logged inside the test process join the dasher output, so both are searched.
        for (const plat::ConsoleLine& line : logs.lines()) outputs += line.text + "\n";
        for (const std::string& secret : secrets)
            EXPECT_EQ(outputs.find(secret), std::string::npos) << "a log holds the secret " << secret;
    }

    void WriteSettings(const std::string& host, const std::string& ping) {
        zarn::testing::WriteCitadelSettings(data, host, kSecret);
        zarn::testing::WritePingSettings(data, ping);
    }

    void KeepSecrets() {
        // After StopServices there is no meta service to ask; its secrets were collected before it
        // was destroyed. Collecting twice only repeats entries in the list.
        if (!meta) return;
        for (const std::string& s : meta->Account().Secrets()) secrets.push_back(s);
    }
    // The settings keep naming their ports, closed now.
    void StopServices() {
        KeepSecrets();
        meta.reset();
        gamedata.reset();
    }

    // Runs dasher to its end with the consent screens answered. A run has to exit with 0 and reach
    // Home, whatever state the services are in, so each test that uses this checks that too.
    DasherResult Start(int frames = 600) {
        const DasherResult r =
            RunDasher(zarn::testing::kAnswerConsent + ("--realtime --frames " + std::to_string(frames)) +
                      " --content " ZARN_SOURCE_DIR "/content --data " + data.string() + " --ca-file " +
                      trusted.string() + " --keystore " + keystore.string());
        // Added before the checks, so the search for secrets in TearDown covers a failed run as
        // well.
        outputs += r.output;
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_TRUE(Has(r, "start-up Initialized, state Home")) << r.output;
        return r;
    }
    // A first start online: the set pinned, an account registered.
    void StartFirstOnline() {
        // The assertions here leave only this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        const DasherResult r = Start();
        ASSERT_TRUE(Has(r, " - Origin: Pinned")) << r.output;
        ASSERT_TRUE(Has(r, " - Key: " + gamedataKey)) << r.output;
        ASSERT_EQ(meta->Account().RegisterCalls(), 1u) << r.output;
        ASSERT_TRUE(fs::exists(identity)) << r.output;
    }

    // A deletion pending in the stored profile: the profile item keeps it only while the
    // device holds an account, so after a start it tells whether the identity was loaded.
    void StorePendingDeletion() {
        // Lives only inside this function, so the engine and the settings are gone before the next
        // dasher starts on the same folders.
        InProcess game(data, keystore);
        std::shared_ptr<ProfileService> profile = game.StoredProfile();
        profile->PlayerProfile()->Consent().DataProcessingState = DataProcessingJobState::Queued;
        ASSERT_TRUE(game.Finish(profile->Write({})));
    }
    DataProcessingJobState StoredDeletionState() {
        InProcess game(data, keystore);
        return game.StoredProfile()->PlayerProfile()->Consent().DataProcessingState;
    }
};

// Two starts on the same folders: the first registers an account, and the second must use the
// stored refresh token instead of registering again.
TEST_F(BackendStartUp, AFirstStartOnlineRegistersAndProtectsTheIdentityAndASecondRefreshesIt) {
    ASSERT_NO_FATAL_FAILURE(StartFirstOnline());
    // Kept to search it for tokens now and to compare it with the file after the second start.
    const std::string stored = ReadFile(identity);
    for (const std::string& secret : meta->Account().Secrets())
        EXPECT_EQ(stored.find(secret), std::string::npos) << "the identity file holds a token in the clear";
    EXPECT_EQ(stored.find(meta->Account().UserId()), std::string::npos) << "the identity file is readable";

    // Read before the second start, because a refresh may replace the last token issued.
    const std::string issued = meta->Account().LastRefreshToken();
    const DasherResult second = Start();
    EXPECT_TRUE(Has(second, " - Origin: Pinned")) << second.output;
    EXPECT_EQ(meta->Account().RegisterCalls(), 1u) << "registered again\n" << second.output;
    ASSERT_EQ(meta->Account().RefreshCalls(), 1u) << second.output;
    // The token sent is the one issued in the first run, so the identity was decrypted from disk
    // in a new process.
    EXPECT_EQ(meta->Account().RefreshTokensReceived().back(), issued);
    EXPECT_NE(ReadFile(identity), stored) << "the refreshed identity is stored";
}

TEST_F(BackendStartUp, WithEveryServiceStoppedTheStoredDataAndIdentityLoad) {
    ASSERT_NO_FATAL_FAILURE(StartFirstOnline());
    // Written while dasher is not running; the check at the end uses it to tell whether the
    // account was loaded.
    StorePendingDeletion();
    const std::string stored = ReadFile(identity);
    StopServices();
    const DasherResult r = Start();
    EXPECT_TRUE(Has(r, "No internet connection available, skipping citadel update")) << r.output;
    EXPECT_TRUE(Has(r, " - Origin: Pinned")) << r.output;
    EXPECT_TRUE(Has(r, " - Key: " + gamedataKey)) << r.output;
    // The same bytes as before: nothing was refreshed and the file was not written with other
    // content.
    EXPECT_EQ(ReadFile(identity), stored);
    EXPECT_EQ(StoredDeletionState(), DataProcessingJobState::Queued) << "the start had no account\n" << r.output;
}

// Stalled services accept a call and leave it waiting, unlike the closed ports of the test before,
// so here the game depends on its own time limits.
TEST_F(BackendStartUp, WithEveryServiceStallingTheGameStartsOnTheStoredDataWithinItsLimits) {
    ASSERT_NO_FATAL_FAILURE(StartFirstOnline());
    StorePendingDeletion();
    const std::string stored = ReadFile(identity);
    gamedata->Stall(gamedata->ClientManifestPath());
    meta->StallEverything();
    // The ping's limit (2 s) reads offline, and nothing else waits on a stalled call.
    const auto started = std::chrono::steady_clock::now();
    // Started as a process to watch, not through Start, because the test measures when Home is
    // reached and then ends the game without waiting for its 1200 frames.
    zarn::testing::DasherProcess game({"--answer-consent", "--realtime", "--frames", "1200", "--content",
                                       ZARN_SOURCE_DIR "/content", "--data", data.string(), "--ca-file",
                                       trusted.string(), "--keystore", keystore.string()});
    ASSERT_TRUE(game.Started());
    const bool home = game.WaitForOutput("Transition from None to Home");
    // Taken before Kill, so the time to end the process is not counted.
    const auto took = std::chrono::steady_clock::now() - started;
    game.Kill();
    // Gathered before the assertion below, so TearDown searches this output even when Home was not
    // reached.
    outputs += game.Output();
    ASSERT_TRUE(home) << game.Output();
    // Not a timing goal: a start that waited on a stalled call without its limit never gets here.
    EXPECT_LT(took, 18s) << game.Output();
    EXPECT_TRUE(Has(game.Output(), "No internet connection available, skipping citadel update")) << game.Output();
    EXPECT_TRUE(Has(game.Output(), " - Origin: Pinned")) << game.Output();
    EXPECT_EQ(ReadFile(identity), stored);
    EXPECT_EQ(StoredDeletionState(), DataProcessingJobState::Queued) << "the start had no account";
}

// Separates two kinds of failure. A 500 says nothing about the token, so the identity stays; a 400
// refuses the token, so the identity is given up and the next start registers a new account.
TEST_F(BackendStartUp, AnAccountServiceFailingKeepsTheIdentityAndOneRefusingItRegistersAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(StartFirstOnline());
    const std::string stored = ReadFile(identity);
    meta->Account().AnswerWith(LoopbackReply::with_status(500, "broken"));
    const DasherResult failing = Start();
    // Equal bytes show that the failed refresh neither removed nor rewrote the identity.
    EXPECT_EQ(ReadFile(identity), stored) << failing.output;
    EXPECT_EQ(meta->Account().RegisterCalls(), 1u);

    meta->Account().AnswerWith(LoopbackReply::with_status(400, "refused"));
    const DasherResult refused = Start();
    EXPECT_TRUE(Has(refused, AuthService::InvalidRefreshTokenMessage)) << refused.output;
    // Still 1: the run that meets the refusal does not register, the following one does.
    EXPECT_EQ(meta->Account().RegisterCalls(), 1u) << "registered while refused";

    // Clears the forced reply, so the service answers normally again.
    meta->Account().AnswerWith(std::nullopt);
    const DasherResult next = Start();
    EXPECT_EQ(meta->Account().RegisterCalls(), 2u) << next.output;
    EXPECT_TRUE(fs::exists(identity));
    // A different file from the first one, since it now belongs to the second registration.
    EXPECT_NE(ReadFile(identity), stored);
}

// Uses the identity a dasher run left behind to drive the deletion client in this process, so
// requests, memory and files can be compared after each step.
TEST_F(BackendStartUp, AfterAStartTheDeletionClientRequestsAndCompletesADeletionThatTheProfileFileFollows) {
    ASSERT_NO_FATAL_FAILURE(StartFirstOnline());
    // Stays open for the whole test: its engine steps the tasks below, and its settings point at
    // dasher's data folder.
    InProcess game(data, keystore);
    Services services;
    plat::net::CurlHttpClientSettings settings;
    // The same certificate file dasher is given, without which the loopback service's certificate
    // would not be accepted.
    settings.ca_file = trusted;
    services.Requester = std::make_shared<http::HttpRequester>(common::Logs::HTTP(),
                                                               std::make_shared<plat::net::CurlHttpClient>(settings),
                                                               http::HttpRequester::Configuration::Default());
    services.Network = std::make_shared<NetworkService>(std::make_shared<zarn::testing::SwitchedNetwork>());
    services.Environment.MetaEndpointURL = meta->Endpoint();
    const Context context;
    // The bootstrappers share services: the first fills in Auth, and the profile is loaded after
    // it, once the account is known.
    AuthServiceBootstrapper auth(services);
    ProfileServiceBootstrapper profile(services);
    plat::async::Task<> authenticated = auth.Execute(context);
    // Both are asked, because Finish is also true for a task that ended in failure.
    ASSERT_TRUE(game.Finish(authenticated) && authenticated.is_succeeded());
    plat::async::Task<> loaded = profile.Execute(context);
    ASSERT_TRUE(game.Finish(loaded) && loaded.is_succeeded());
    ASSERT_EQ(services.Auth->GetUser().second, auth::meta::AuthState::Verified);

    // Comes after both bootstrappers, when the account and the profile are in place, and sets the
    // DataDeletion used below.
    InstallDataDeletionService(services, common::Logs::Bootstrap());
    plat::async::Task<bool> requested = services.DataDeletion->RequestDeletion({});
    ASSERT_TRUE(game.Finish(requested));
    EXPECT_TRUE(requested.result());
    ASSERT_EQ(meta->DeletionCalls().size(), 1u);
    // The account's user id goes out as gaid and idfa is null: for a user id u1 the body is
    // {"idfa":null,"gaid":"u1"}.
    EXPECT_EQ(meta->DeletionCalls()[0].Body, R"({"idfa":null,"gaid":")" + meta->Account().UserId() + "\"}");
    EXPECT_EQ(meta->DeletionCalls()[0].Token, meta->Account().LastIdentityToken());
    // Read back from the file by a new service, so Queued was written to disk and not only set in
    // memory.
    EXPECT_EQ(game.StoredProfile()->PlayerProfile()->Consent().DataProcessingState, DataProcessingJobState::Queued);

    // The escaped quotes make the state a JSON string in the job reply.
    meta->AnswerStatusWith(LoopbackMetaService::Job("\"Done\""));
    plat::async::Task<DataProcessingJobState> status = services.DataDeletion->GetStatus({});
    ASSERT_TRUE(game.Finish(status));
    EXPECT_EQ(status.result(), DataProcessingJobState::Done);
    // A copy, because the profile service it is read from is a temporary.
    const ConsentData consent = game.StoredProfile()->PlayerProfile()->Consent();
    EXPECT_EQ(consent.DataProcessingState, DataProcessingJobState::Done);
    // Completing the deletion also withdraws the consent in the stored profile.
    EXPECT_EQ(consent.Status, ConsentStatus::Refused);
    // Memory and disk differ on purpose here: the user is signed out in this process while the
    // identity file is still there.
    EXPECT_EQ(services.Auth->GetUser().second, auth::meta::AuthState::None) << "the identity stays in memory";
    EXPECT_TRUE(fs::exists(identity)) << "the stored identity stays";
}

}  // namespace
}  // namespace zarn::tubeway2
