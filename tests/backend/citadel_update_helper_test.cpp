// Every path of one background update: each ready signal ends once, with the value the waiting
// start-up items act on, and the update's log lines say why.
#include "backend/citadel/citadel_update_helper.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/citadel/default_citadel_service_wrapper.hpp"
#include "backend/model/i_citadel_service.hpp"
#include "citadel_client_fixture.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;
using plat::async::CancellationToken;
using plat::async::Task;

// A client whose steps throw at the call, from the step named.
class ThrowingCitadel final : public common::ICitadelService {
public:
    // The name is matched against the strings "manifest", "stage" and "apply" that the three
    // update steps pass to Throw; with another name those steps all succeed.
    explicit ThrowingCitadel(std::string at) : _at(std::move(at)) {}
    Task<ManifestUpdate> UpdateManifest(CancellationToken) override {
        Throw("manifest");
        // The true sends the update on to the gamedata step, which the "stage" and "apply" cases
        // need to reach their own throw.
        return plat::async::from_result(ManifestUpdate{ClientManifest{}, true});
    }
    Task<> StageGamedataUpdate(CancellationToken) override {
        Throw("stage");
        return plat::async::completed();
    }
    Task<> ApplyGamedataUpdate(CancellationToken) override {
        Throw("apply");
        return plat::async::completed();
    }
    // The update is not meant to call this or the methods below. If it did, the std::logic_error
    // would not match the std::runtime_error type that the throwing cases look for in the log.
    Task<ClientManifest> LoadManifest(CancellationToken) override { throw std::logic_error("not used"); }
    Task<GamedataWithMetaInformation> LoadGamedataWithMetaInformation(CancellationToken) override {
        throw std::logic_error("not used");
    }
    Task<> SetExperiment(ClientExperiment, CancellationToken) override { throw std::logic_error("not used"); }
    Task<> SetOverride(GamedataReference, CancellationToken) override { throw std::logic_error("not used"); }
    Task<> ClearOverride(CancellationToken) override { throw std::logic_error("not used"); }
    Task<> ClearPinned(CancellationToken) override { throw std::logic_error("not used"); }

private:
    // Throws out of the call itself, before there is a Task to carry the failure, so the helper
    // has to handle an exception at the call as well as one inside a task. With "stage",
    // UpdateManifest returns normally and StageGamedataUpdate throws "thrown in stage".
    void Throw(const char* step) const {
        if (_at == step) throw std::runtime_error(std::string("thrown in ") + step);
    }
    std::string _at;
};

class GamedataReadySignals : public testing::CitadelClientTest {};

// A failed manifest step ends the update there: no gamedata line may follow, and both signals end
// false.
const std::vector<std::string> kManifestFailed = {"Beginning citadel update", "Updating client manifest",
                                                  "Error while updating citadel manifest, stopping further updates"};
// Here the manifest step has already succeeded, so its signal is true and only the gamedata signal
// is false. Staging and applying share these lines; the log does not tell which of the two failed.
const std::vector<std::string> kGamedataFailed = {"Beginning citadel update", "Updating client manifest",
                                                  "Client manifest updated", "Updating gamedata",
                                                  "Error while updating citadel gamedata"};

TEST_F(GamedataReadySignals, EveryPathOfTheUpdateEndsEachSignalOnceWithItsValue) {
    struct Case {
        std::string name;
        // Sets up the service and the data folder; returns the client to update (null: build one).
        std::function<std::shared_ptr<common::ICitadelService>()> arrange;
        // The expected signal values. Gamedata is never true without manifest in this table,
        // because the gamedata step runs only after the manifest step succeeds.
        bool manifest, gamedata;
        std::vector<std::string> lines;  // the first lines, in order
        std::string type;                // the failure's type, when one is logged
        // A guard against hanging in most cases. The "deadline" case lowers it to two seconds
        // because it has to wait the limit out.
        plat::Duration deadline = std::chrono::seconds(30);
    };
    const std::string manifestPath = service.ClientManifestPath();
    // One object of the served set. The cases that break the download do it by spoiling this file
    // alone, so the manifest step before it still succeeds.
    const std::string gamma = service.ObjectPath(served.Key, "gamma.json");
    // Publishes a client manifest that names the given key: served.Key gives the update gamedata
    // to fetch, shipped.Key leads to "No gamedata update available".
    auto offer = [&](const std::string& key) { service.ServeClientManifest(ClientManifestText("served", key)); };
    // The null result tells the loop to build the real client after the case has been arranged.
    auto none = [] { return std::shared_ptr<common::ICitadelService>(); };
    const Case cases[] = {
        {"success",
         [&] {
             offer(served.Key);
             return none();
         },
         true,
         true,
         {"Beginning citadel update", "Updating client manifest", "Client manifest updated", "Updating gamedata",
          "Gamedata updated"},
         ""},
        {"no update",
         [&] {
             // Having nothing to fetch counts as ready, so the gamedata signal still ends true.
             offer(shipped.Key);
             return none();
         },
         true,
         true,
         {"Beginning citadel update", "Updating client manifest", "Client manifest updated",
          "No gamedata update available"},
         ""},
        {"offline",
         [&] {
             // The status decides the logged type: 503 counts as offline, 404 as not found and 500
             // as a network failure, while the signals and lines stay the same for all three.
             service.Fail(manifestPath, 503);
             return none();
         },
         false, false, kManifestFailed, "zarn::http::OfflineException"},
        {"manifest 404",
         [&] {
             service.Fail(manifestPath, 404);
             return none();
         },
         false, false, kManifestFailed, "zarn::citadel::NotfoundException"},
        {"manifest 500",
         [&] {
             service.Fail(manifestPath, 500);
             return none();
         },
         false, false, kManifestFailed, "zarn::http::NetworkException"},
        {"manifest bad JSON",
         [&] {
             service.ServeClientManifest("{\"game\"");
             return none();
         },
         false, false, kManifestFailed, "zarn::citadel::ParsingException"},
        {"manifest invalid",
         [&] {
             // Unlike the cut text of the case before, this is well-formed JSON, so it passes the
             // parser and is refused by validation.
             service.ServeClientManifest(R"({"game":"dasher"})");
             return none();
         },
         false, false, kManifestFailed, "zarn::citadel::ValidationException"},
        {"wrong hash",
         [&] {
             offer(served.Key);
             // Replaces the body under a key that stays the same, so the content no longer agrees
             // with the hash expected for it.
             service.Serve(gamma, "[31]");
             return none();
         },
         true, false, kGamedataFailed, "zarn::citadel::ValidationException"},
        {"cut body",
         [&] {
             offer(served.Key);
             service.Cut(gamma, 1);
             return none();
         },
         true, false, kGamedataFailed, ""},
        {"pin write fails",
         [&] {
             offer(served.Key);
             // A plain file at this path keeps the folder from being created there, so the failure
             // comes from the disk while the service answers normally.
             testing::WriteText(data / "citadel" / "configuration", "a file where the folder should be");
             return none();
         },
         true, false, kGamedataFailed, ""},
        {"deadline",
         [&] {
             offer(served.Key);
             service.Stall(gamma);
             return none();
         },
         true, false, kGamedataFailed, "", std::chrono::seconds(2)},
        {"manifest step throws", [] { return std::make_shared<ThrowingCitadel>("manifest"); }, false, false,
         kManifestFailed, "std::runtime_error"},
        {"stage throws", [] { return std::make_shared<ThrowingCitadel>("stage"); }, true, false, kGamedataFailed,
         "std::runtime_error"},
        {"apply throws", [] { return std::make_shared<ThrowingCitadel>("apply"); }, true, false, kGamedataFailed,
         "std::runtime_error"},
        {"the null client", [] { return std::make_shared<tubeway2::NullCitadelService>(); }, false, false,
         kManifestFailed, "plat::NotImplementedException"},
    };
    for (const Case& c : cases) {
        // Clears what an earlier case left behind, such as downloaded gamedata or the file
        // standing where a folder should be.
        fs::remove_all(data);
        fs::create_directories(data);
        // Served again before arrange runs, so that a case can then spoil one object of a complete
        // set.
        service.ServeSet(served.Folder);
        std::shared_ptr<common::ICitadelService> citadel = c.arrange();
        // Built only after arrange, so the client finds the service and the data folder as the
        // case wants them.
        if (!citadel) citadel = std::make_shared<common::DefaultCitadelServiceWrapper>(Build());
        plat::async::TaskCompletionSource<bool> manifest, gamedata;
        plat::async::CancellationSource limit;
        limit.cancel_after(c.deadline);
        // Cleared last before the update, so lines logged while the client was built do not count.
        logs.clear();
        const auto update = common::CitadelUpdateHelper::UpdateClientManifestAndGamedata(
            common::Logs::Citadel(), citadel, manifest, gamedata, limit.token());
        ASSERT_TRUE(testing::Finish(runtime, update)) << c.name << ": the update hangs";
        // Failing cases succeed as well: the helper reports a failure through the signals and the
        // log, not through its own task.
        EXPECT_TRUE(update.is_succeeded()) << c.name << ": the update never fails";
        ASSERT_TRUE(manifest.task().is_done() && gamedata.task().is_done()) << c.name;
        EXPECT_EQ(manifest.task().result(), c.manifest) << c.name;
        EXPECT_EQ(gamedata.task().result(), c.gamedata) << c.name;
        // Offers the opposite value, which must be refused because the signal has already ended.
        EXPECT_FALSE(manifest.try_set_result(!c.manifest)) << c.name;

        std::vector<std::string> lines;
        // Picks out the update's own progress lines and drops the rest of the log, including the
        // failure details, which are checked separately below.
        for (const plat::ConsoleLine& line : logs.lines())
            if (line.text.find("Beginning citadel") != std::string::npos || line.text.starts_with("Updating") ||
                line.text.starts_with("Client manifest updated") || line.text.starts_with("Gamedata updated") ||
                line.text.starts_with("No gamedata update") || line.text.starts_with("Error while updating citadel"))
                lines.push_back(line.text);
        // Compares the complete filtered list, so an extra, missing or reordered line fails the
        // case.
        EXPECT_EQ(lines, c.lines) << c.name;
        // An empty type means either that no failure is expected or that the table leaves its type
        // open, as for "cut body".
        if (!c.type.empty()) {
            EXPECT_TRUE(logs.contains(" - Type: " + c.type)) << c.name;
        }
        const bool failed = !c.manifest || !c.gamedata;
        // Checks both ways: a failure must log its message, and a success such as true/true must
        // log none.
        EXPECT_EQ(logs.contains(" - Message: "), failed) << c.name;
    }
}

TEST_F(GamedataReadySignals, AnUpdateWithoutAClientEndsBothFalseAndWarns) {
    plat::async::TaskCompletionSource<bool> manifest, gamedata;
    // A null pointer differs from the null client in the table: that one gets as far as "Updating
    // client manifest", while this one ends with a more general line.
    const auto update = common::CitadelUpdateHelper::UpdateClientManifestAndGamedata(common::Logs::Citadel(), nullptr,
                                                                                     manifest, gamedata, {});
    ASSERT_TRUE(testing::Finish(runtime, update));
    EXPECT_TRUE(update.is_succeeded());
    EXPECT_FALSE(manifest.task().result());
    EXPECT_FALSE(gamedata.task().result());
    EXPECT_TRUE(logs.contains("Error while updating citadel, stopping further updates"));
}

TEST_F(GamedataReadySignals, TheServiceMayGoWhileItsUpdateRuns) {
    service.ServeSet(served.Folder);
    service.ServeClientManifest(ClientManifestText("served", served.Key));
    // Holds the gamedata step open, so the update is still running when the test looks at the
    // manifest signal.
    service.Stall(service.ObjectPath(served.Key, "gamma.json"));
    plat::async::TaskCompletionSource<bool> manifest, gamedata;
    plat::async::CancellationSource limit;
    auto citadel = std::make_shared<common::DefaultCitadelServiceWrapper>(Build());
    const auto update = common::CitadelUpdateHelper::UpdateClientManifestAndGamedata(common::Logs::Citadel(), citadel,
                                                                                     manifest, gamedata, limit.token());
    // Drops the test's only reference. The update has to keep the client alive itself, or its
    // remaining steps would use a destroyed object.
    citadel.reset();
    // The manifest signal must end while gamedata is still stalled; waiting start-up items do not
    // have to wait for the whole update.
    ASSERT_TRUE(testing::Finish(runtime, manifest.task()));
    // This source has no deadline, so the explicit cancel is what releases the stalled step.
    limit.cancel();
    ASSERT_TRUE(testing::Finish(runtime, update));
    EXPECT_TRUE(manifest.task().result());
    EXPECT_FALSE(gamedata.task().result());
}

}  // namespace
}  // namespace zarn::citadel
