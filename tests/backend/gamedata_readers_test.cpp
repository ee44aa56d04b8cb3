/*
 * Checks the readers of gamedata and client manifests against three sources: files shipped in a
 * package, a local store, and a loopback service. They are tried alone and in chains, where a
 * reader that fails hands over to the next. A set is known by the SHA-1 of its manifest text, and
 * that manifest gives the hash of each object, so wrong bytes under a right name must be refused.
 * Outcome turns a task into one line to compare; request counts and the temporary folder show what
 * was left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/citadel/builtin_client_manifest_reader.hpp"
#include "backend/citadel/builtin_gamedata_reader.hpp"
#include "backend/citadel/http_downloader.hpp"
#include "backend/citadel/prioritized_client_manifest_reader.hpp"
#include "backend/citadel/prioritized_gamedata_reader.hpp"
#include "backend/citadel/remote_client_manifest_reader.hpp"
#include "backend/citadel/remote_gamedata_reader.hpp"
#include "backend/citadel/stored_client_manifest_reader.hpp"
#include "backend/citadel/stored_gamedata_read_writer.hpp"
#include "backend/model/citadel/citadel_json.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/logs.hpp"
#include "loopback_gamedata_service.hpp"
#include "meta/storage/encrypted_file_storage_factory.hpp"
#include "meta/storage/file_storage_factory.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;
using plat::async::Task;
using testing::Fixture;
using testing::FixturePath;
using testing::LoopbackGamedataService;
using testing::Sha1Of;
using Streamed = Task<std::unique_ptr<plat::Stream>>;

const fs::path kShippedContent = fs::path(ZARN_SOURCE_DIR) / "content" / "package" / "citadel";

// The objects of a set, by name, with the set's key.
std::vector<GamedataObjectIdentifier> ObjectsOf(const std::string& manifestText) {
    // The key is taken from the text as it stands, before parsing, so one changed byte makes
    // another set.
    const GamedataIdentifier set{"dasher", Sha1Of(manifestText)};
    std::vector<GamedataObjectIdentifier> objects;
    // The result is used without a check, so the text must be a valid manifest. The objects come
    // out in the map's own order, which the fixture relies on for alpha and beta.
    const auto manifest = CitadelJson::Deserialize<GamedataManifest>(manifestText);
    for (const auto& [name, entry] : manifest->Objects) objects.emplace_back(set, name, entry.Filename, entry.Key);
    return objects;
}

// Bytes this process has read from files and sockets so far.
long long BytesRead() {
    // Linux keeps these counters as lines of a name and a number, such as "rchar: 4096". rchar
    // counts what read calls returned, even when the data came from the page cache, so a second
    // read of a file shows.
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    // Without the counter both calls give -1 and their difference is 0, which fails the lower
    // bound in the test that uses it.
    return -1;
}

// The order of the members matters: the set and the objects are computed from manifestText, and
// alpha and beta are references into objects, so that vector has to come first and stay unchanged.
// The package starts as two empty folders, and the store's folder under data appears with the
// first write.
class GamedataReaders : public testing::LoopbackGamedataTest {
protected:
    const fs::path package = folder / "package";
    const std::string manifestText = Fixture("set/manifest.json");
    const GamedataIdentifier set{"dasher", Sha1Of(manifestText)};
    const std::vector<GamedataObjectIdentifier> objects = ObjectsOf(manifestText);  // alpha, beta
    const GamedataObjectIdentifier& alpha = objects[0];
    const GamedataObjectIdentifier& beta = objects[1];
    tubeway2::FileStorageFactory files{(folder / "data").string()};

    GamedataReaders() {
        fs::create_directories(package / "client");
        fs::create_directories(package / "gamedata");
    }

    // The shipped names are lower-case although the manifest calls one of the files Beta.json; the
    // shipped reader does the mapping.
    void ShipSet() {
        for (const char* name : {"manifest.json", "alpha.json", "beta.json"})
            fs::copy_file(FixturePath("set") / name, package / "gamedata" / name, fs::copy_options::overwrite_existing);
    }
    void ShipClientManifest() {
        fs::copy_file(FixturePath("client_manifest.json"), package / "client" / "manifest.json",
                      fs::copy_options::overwrite_existing);
    }

    // The area becomes a path below data: "gamedata/objects" ends up in data/gamedata/objects.
    std::shared_ptr<tubeway2::IStorage> Storage(const std::string& area) { return files.Create({area}); }
    std::shared_ptr<StoredGamedataReadWriter> Stored() {
        return std::make_shared<StoredGamedataReadWriter>(common::Logs::Citadel(), Storage("gamedata/manifest"),
                                                          Storage("gamedata/objects"));
    }
    std::shared_ptr<BuiltinGamedataReader> Shipped(const fs::path& root) {
        return std::make_shared<BuiltinGamedataReader>(common::Logs::Citadel(), plat::PackageFiles(root));
    }
    // Each call gives a reader with no memory. That matters after the package has changed, because
    // a reader keeps to what it found at its first look.
    std::shared_ptr<BuiltinGamedataReader> Shipped() { return Shipped(package / "gamedata"); }
    std::shared_ptr<IDownloader> Downloader() {
        return std::make_shared<HttpDownloader>(common::Logs::Citadel(), service.Requester());
    }
    std::shared_ptr<RemoteGamedataReader> Remote() {
        return std::make_shared<RemoteGamedataReader>(common::Logs::Citadel(), Downloader(),
                                                      RemoteGamedataReader::Configuration{service.Host()});
    }

    // "ok: <bytes>" or "<failure type>: <message>".
    std::string Outcome(Streamed task) {
        // A task that does not finish becomes a text that matches no expected outcome, so the test
        // fails with a readable message.
        if (!testing::Finish(runtime, task)) return "still running";
        if (!task.is_succeeded())
            return plat::type_name_of(task.exception()) + ": " + plat::message_of(task.exception());
        return "ok: " + testing::Text(*std::move(task).result());
    }
    std::string Outcome(Task<> task) {
        if (!testing::Finish(runtime, task)) return "still running";
        if (!task.is_succeeded())
            return plat::type_name_of(task.exception()) + ": " + plat::message_of(task.exception());
        return "ok";
    }
    // Stores the set's manifest and objects as a pull would.
    void StoreSet(StoredGamedataReadWriter& stored) {
        plat::MemoryStream manifest(plat::Bytes(manifestText.begin(), manifestText.end()));
        // A failed ASSERT leaves this helper only; the calling test goes on, with the failure on
        // record.
        ASSERT_EQ(Outcome(stored.WriteManifest(set, manifest, {})), "ok");
        for (const GamedataObjectIdentifier& object : objects) {
            const std::string bytes = Fixture("set/" + std::string(object.Name) + ".json");
            plat::MemoryStream stream(plat::Bytes(bytes.begin(), bytes.end()));
            ASSERT_EQ(Outcome(stored.WriteObject(object, stream, {})), "ok");
        }
    }
};

TEST_F(GamedataReaders, StoredThenShippedFallsBackToTheShippedCopyAndElseFailsWithItsMiss) {
    const std::string client = Fixture("client_manifest.json");
    struct Case {
        bool shipped;
        bool stored;
        std::string manifest, object, clientManifest;
    };
    // With neither copy present the shipped reader, being last, sets the message. Its "got " ends
    // there, as there was no manifest to hash.
    const Case cases[] = {
        {true, false, "ok: " + manifestText, "ok: " + Fixture("set/alpha.json"), "ok: " + client},
        {false, true, "ok: " + manifestText, "ok: " + Fixture("set/alpha.json"), "ok: stored client manifest"},
        {false, false,
         "zarn::citadel::NotfoundException: Built-in manifest hash mismatch, expected " + set.Key + ", got ",
         "zarn::citadel::NotfoundException: Built-in gamedata object not found at path: alpha.json",
         "zarn::citadel::NotfoundException: Client manifest not found streaming assets: dasher/1.0/android (default)"},
    };
    for (const Case& c : cases) {
        // Both places are wiped, so a copy left by the case before cannot answer. The empty
        // package folders are put back for the copies to land in.
        fs::remove_all(folder / "data");
        fs::remove_all(package);
        fs::create_directories(package / "client");
        fs::create_directories(package / "gamedata");
        if (c.shipped) {
            ShipSet();
            ShipClientManifest();
        }
        auto stored = Stored();
        auto storedClient = std::make_shared<StoredClientManifestReader>(common::Logs::Citadel(), Storage("client"));
        if (c.stored) {
            StoreSet(*stored);
            // These bytes differ from the shipped client manifest, so the outcome shows which of
            // the two was read.
            plat::MemoryStream bytes(plat::Bytes{'s', 't', 'o', 'r', 'e', 'd', ' ', 'c', 'l', 'i', 'e',
                                                 'n', 't', ' ', 'm', 'a', 'n', 'i', 'f', 'e', 's', 't'});
            ASSERT_EQ(Outcome(storedClient->WriteClientManifest(service.Identifier(), bytes, {})), "ok");
        }
        PrioritizedGamedataReader load(common::Log::Null(), {stored, Shipped()});
        PrioritizedClientManifestReader loadClient(
            common::Log::Null(), {storedClient, std::make_shared<BuiltinClientManifestReader>(
                                                    common::Logs::Citadel(), plat::PackageFiles(package / "client"))});
        EXPECT_EQ(Outcome(load.ReadManifest(set, {})), c.manifest);
        EXPECT_EQ(Outcome(load.ReadObject(alpha, {})), c.object);
        EXPECT_EQ(Outcome(loadClient.ReadClientManifest(service.Identifier(), {})), c.clientManifest);
    }
    EXPECT_EQ(service.TotalCount(), 0u);
}

TEST_F(GamedataReaders, ShippedThenRemoteAsksTheServiceOnlyForWhatThePackageLacks) {
    ShipSet();
    const std::string otherText = testing::ReadText(kShippedContent / "gamedata" / "manifest.json");
    // The service holds the source tree's set while the package holds the fixture's, and the two
    // have different keys.
    const std::string otherKey = service.ServeSet(kShippedContent / "gamedata");
    const GamedataObjectIdentifier other = ObjectsOf(otherText).front();
    PrioritizedGamedataReader pull(common::Log::Null(), {Shipped(), Remote()});

    EXPECT_EQ(Outcome(pull.ReadManifest(set, {})), "ok: " + manifestText);
    EXPECT_EQ(Outcome(pull.ReadObject(beta, {})), "ok: " + Fixture("set/beta.json"));
    EXPECT_EQ(service.TotalCount(), 0u) << "the shipped set is served without the network";

    // The package does have a manifest, but of another hash, so the shipped reader reports a miss
    // and the chain goes on to the service.
    EXPECT_EQ(Outcome(pull.ReadManifest({"dasher", otherKey}, {})), "ok: " + otherText);
    EXPECT_EQ(service.Count(service.GamedataManifestPath(otherKey)), 1u);
    // Two names for one object: the service is asked for File as the manifest spells it, while the
    // file on disk has the name that PackageFileName makes of it.
    EXPECT_EQ(
        Outcome(pull.ReadObject(other, {})),
        "ok: " + testing::ReadText(kShippedContent / "gamedata" / BuiltinGamedataReader::PackageFileName(other.File)));
    EXPECT_EQ(service.Count(service.ObjectPath(otherKey, other.File)), 1u);
}

TEST_F(GamedataReaders, AnUpperCaseFileIsLookedUpInThePackageInLowerCase) {
    const std::string shippedText = testing::ReadText(kShippedContent / "gamedata" / "manifest.json");
    auto shipped = Shipped(kShippedContent / "gamedata");
    const std::vector<GamedataObjectIdentifier> shippedObjects = ObjectsOf(shippedText);
    const auto mysteryBox = std::find_if(shippedObjects.begin(), shippedObjects.end(),
                                         [](const auto& o) { return o.Name == "mysteryBox"; });
    ASSERT_NE(mysteryBox, shippedObjects.end());
    EXPECT_EQ(mysteryBox->File, "mysteryBox.json");
    // mysteryBox.json in the manifest is opened as mysterybox.json. On a file system that tells
    // cases apart the read would miss without that step.
    EXPECT_EQ(Outcome(shipped->ReadObject(*mysteryBox, {})),
              "ok: " + testing::ReadText(kShippedContent / "gamedata" / "mysterybox.json"));

    ShipSet();
    EXPECT_EQ(beta.File, "Beta.json");
    EXPECT_EQ(Outcome(Shipped()->ReadObject(beta, {})), "ok: " + Fixture("set/beta.json"));
    // A slash becomes an underscore too, so the package stays one flat folder.
    EXPECT_EQ(BuiltinGamedataReader::PackageFileName("Mystery/Box.JSON"), "mystery_box.json");
}

TEST_F(GamedataReaders, DownloadsWithAnotherSha1AreRefusedAndNothingIsStored) {
    const std::string wrong = Fixture("wrong_hash_object.json");
    const std::string truncated = Fixture("truncated_object.json");
    // The paths are right and the service answers normally, so only the SHA-1 can give the bytes
    // away.
    service.Serve(service.GamedataManifestPath(set.Key), Fixture("manifest_empty.json"));
    service.Serve(service.ObjectPath(set.Key, alpha.File), wrong);
    service.Serve(service.ObjectPath(set.Key, beta.File), truncated);
    auto remote = Remote();

    EXPECT_EQ(Outcome(remote->ReadManifest(set, {})),
              "zarn::citadel::ValidationException: Downloaded gamedata manifest had invalid hash, expected: " +
                  set.Key + " got: " + Sha1Of(Fixture("manifest_empty.json")));
    EXPECT_EQ(Outcome(remote->ReadObject(alpha, {})),
              "zarn::citadel::ValidationException: Downloaded gamedata object had invalid hash, expected: " +
                  alpha.Hash + " got: " + Sha1Of(wrong));
    EXPECT_EQ(Outcome(remote->ReadObject(beta, {})),
              "zarn::citadel::ValidationException: Downloaded gamedata object had invalid hash, expected: " +
                  beta.Hash + " got: " + Sha1Of(truncated));
    EXPECT_FALSE(fs::exists(folder / "data")) << "nothing reached the store";

    // The same reader then takes the correct bytes: a refusal is not remembered.
    service.ServeSet(FixturePath("set"));
    EXPECT_EQ(Outcome(remote->ReadObject(alpha, {})), "ok: " + Fixture("set/alpha.json"));
}

TEST_F(GamedataReaders, AShippedObjectWithAnotherSha1IsNotHandedOut) {
    ShipSet();
    // Only the object file is replaced; the manifest still lists the old hash. The shipped reader
    // calls this not found, where the remote and stored ones call it a validation failure.
    fs::copy_file(FixturePath("wrong_hash_object.json"), package / "gamedata" / "alpha.json",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(
        Outcome(Shipped()->ReadObject(alpha, {})),
        "zarn::citadel::NotfoundException: Built-in gamedata object hash mismatch at path: alpha.json, expected " +
            alpha.Hash + ", got " + Sha1Of(Fixture("wrong_hash_object.json")));
}

TEST_F(GamedataReaders, StoredCopiesAreCheckedByTheirSha1WhenReadBack) {
    const std::string alphaKey = alpha.Hash + "-alpha";
    struct Case {
        bool encrypted;
        std::string file;  // in the store's folder
        std::string bytes;
        std::string outcome;  // its start
    };
    // An empty file name means nothing is damaged. Otherwise the bytes replace the named file:
    // alphaKey hits the object and set.Key the manifest. "short" cannot be read as an encrypted
    // file, so that case fails before any hash is compared.
    const Case cases[] = {
        {false, "", "", "ok: "},
        {true, "", "", "ok: "},
        {false, alphaKey, Fixture("truncated_object.json"),
         "zarn::citadel::ValidationException: Stored gamedata object had invalid hash, expected: " + alpha.Hash +
             " got: " + Sha1Of(Fixture("truncated_object.json"))},
        {false, alphaKey, Fixture("wrong_hash_object.json"),
         "zarn::citadel::ValidationException: Stored gamedata object had invalid hash, expected: " + alpha.Hash},
        {true, alphaKey, "short",
         "zarn::citadel::ValidationException: Stored gamedata object could not be read: The encrypted file"},
        {false, set.Key, "{}",
         "zarn::citadel::ValidationException: Stored gamedata manifest had invalid hash, expected: " + set.Key},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder / "data");
        // Only the objects go through encryption; the manifest store is plain in either case, so
        // its path below does not change.
        std::shared_ptr<tubeway2::IStorage> objectsStorage =
            c.encrypted ? tubeway2::EncryptedFileStorageFactory((folder / "data" / "enc").string()).Create({"objects"})
                        : Storage("gamedata/objects");
        const fs::path objectFolder =
            c.encrypted ? folder / "data" / "enc" / "objects" : folder / "data" / "gamedata" / "objects";
        StoredGamedataReadWriter stored(common::Logs::Citadel(), Storage("gamedata/manifest"), objectsStorage);
        StoreSet(stored);
        EXPECT_TRUE(fs::exists(folder / "data" / "gamedata" / "manifest" / set.Key));
        EXPECT_TRUE(fs::exists(objectFolder / alphaKey)) << "objects are kept under hash-name";
        if (!c.file.empty()) {
            const fs::path damaged =
                (c.file == set.Key ? folder / "data" / "gamedata" / "manifest" : objectFolder) / c.file;
            // Written past the store, so even in the encrypted case the file gets the plain bytes.
            std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.bytes;
        }
        const std::string manifest = Outcome(stored.ReadManifest(set, {}));
        const std::string object = Outcome(stored.ReadObject(alpha, {}));
        const std::string& damagedOutcome = c.file == set.Key ? manifest : object;
        // Compares as many characters as the expected start has. For an undamaged store that is
        // just "ok: ", so the full contents are checked after it.
        EXPECT_EQ(damagedOutcome.substr(0, c.outcome.size()), c.outcome) << damagedOutcome;
        if (c.file.empty()) {
            EXPECT_EQ(manifest, "ok: " + manifestText);
            EXPECT_EQ(object, "ok: " + Fixture("set/alpha.json"));
        }
    }
}

TEST_F(GamedataReaders, WithoutShippedGamedataTheKeyFailsEveryTimeWithoutLookingAgain) {
    auto shipped = Shipped();
    const std::string none = "zarn::citadel::NotfoundException: No built-in gamedata available";
    Task<std::string> first = shipped->ReadManifestKey({});
    ASSERT_TRUE(first.is_done());
    EXPECT_EQ(plat::type_name_of(first.exception()) + ": " + plat::message_of(first.exception()), none);

    ShipSet();  // appears later: the reader has settled on none
    Task<std::string> second = shipped->ReadManifestKey({});
    EXPECT_EQ(plat::type_name_of(second.exception()) + ": " + plat::message_of(second.exception()), none);
    // The settled reader has no hash to show, so the text after "got " stays empty although the
    // set is now in the folder.
    EXPECT_EQ(Outcome(shipped->ReadManifest(set, {})),
              "zarn::citadel::NotfoundException: Built-in manifest hash mismatch, expected " + set.Key + ", got ");

    Task<std::string> fresh = Shipped()->ReadManifestKey({});
    ASSERT_TRUE(fresh.is_succeeded());
    EXPECT_EQ(fresh.result(), set.Key);
    EXPECT_TRUE(logs.lines().empty()) << "a missing manifest is no error";
}

TEST_F(GamedataReaders, NamesThatCouldLeaveTheirFolderAreRefusedBeforeAnyFileIsOpened) {
    ShipSet();
    auto stored = Stored();
    auto shipped = Shipped();
    // A step up, a path with one, backslashes, a zero byte and an empty name. The length 3 is
    // needed for the zero byte: without it the string would end after "a".
    const std::string names[] = {"..", "../x", "a\\..\\b", std::string("a\0b", 3), ""};
    for (const std::string& name : names) {
        // The two readers build file names from different parts: the store from hash and name, the
        // package from File. Each identifier spoils the part that its reader uses.
        const GamedataObjectIdentifier byName(set, name, alpha.File, alpha.Hash);
        const GamedataObjectIdentifier byFile(set, alpha.Name, name, alpha.Hash);
        const std::string refused = "zarn::citadel::ValidationException: ";
        EXPECT_EQ(Outcome(stored->ReadObject(byName, {})).substr(0, refused.size()), refused) << name;
        plat::MemoryStream bytes(plat::Bytes{'{', '}'});
        EXPECT_EQ(Outcome(stored->WriteObject(byName, bytes, {})).substr(0, refused.size()), refused) << name;
        EXPECT_EQ(Outcome(shipped->ReadObject(byFile, {})).substr(0, refused.size()), refused) << name;
        // The manifest is stored under the set's key, so here the key takes the bad name.
        EXPECT_EQ(Outcome(stored->ReadManifest({"dasher", name}, {})).substr(0, refused.size()), refused) << name;
    }
    // This covers the writes as well: a refused write must not even create the store's folder.
    EXPECT_FALSE(fs::exists(folder / "data")) << "no file was touched";

    // An entry that read as null has empty texts and is refused the same way.
    const GamedataManifest nulled =
        *CitadelJson::Deserialize<GamedataManifest>(R"({"game":"dasher","version":"1","objects":{"alpha":null}})");
    const GamedataObjectIdentifier absent(set, "alpha", nulled.Objects.at("alpha").Filename,
                                          nulled.Objects.at("alpha").Key);
    // The name alpha is fine, so it is the empty hash that stops the store, and the empty file
    // that stops the package reader.
    EXPECT_EQ(Outcome(stored->ReadObject(absent, {})),
              "zarn::citadel::ValidationException: Gamedata object hash cannot name a file: \"\"");
    EXPECT_EQ(Outcome(shipped->ReadObject(absent, {})),
              "zarn::citadel::ValidationException: Gamedata object file cannot name a file: \"\"");
}

TEST_F(GamedataReaders, PrioritizedReadersWithoutReadersAreUnavailableAndPassOnTheLastFailure) {
    PrioritizedGamedataReader none(common::Log::Null(), {});
    PrioritizedClientManifestReader noClient(common::Log::Null(), {});
    EXPECT_EQ(Outcome(none.ReadManifest(set, {})),
              "zarn::citadel::UnavailableException: No readers available for gamedata manifest");
    EXPECT_EQ(Outcome(none.ReadObject(alpha, {})),
              "zarn::citadel::UnavailableException: No readers available for gamedata object");
    EXPECT_EQ(Outcome(noClient.ReadClientManifest(service.Identifier(), {})),
              "zarn::citadel::UnavailableException: No readers available for gamedata manifest");

    service.Fail(service.ObjectPath(set.Key, alpha.File), 500);
    // Both readers fail for this object, the store because it is empty, and the two orders show
    // that the last failure is the one passed on. The 29 characters are the type name with its
    // colon; the rest of the message is left open.
    PrioritizedGamedataReader storedThenRemote(common::Log::Null(), {Stored(), Remote()});
    EXPECT_EQ(Outcome(storedThenRemote.ReadObject(alpha, {})).substr(0, 29), "zarn::http::NetworkException:");
    PrioritizedGamedataReader remoteThenStored(common::Log::Null(), {Remote(), Stored()});
    EXPECT_EQ(Outcome(remoteThenStored.ReadObject(alpha, {})),
              "zarn::citadel::NotfoundException: Stored gamedata object not found: alpha.json@" + alpha.Hash);
}

TEST_F(GamedataReaders, ClientManifestsAreStoredPerVersionAndFetchedForTheirVariant) {
    StoredClientManifestReader stored(common::Logs::Citadel(), Storage("client/manifest"));
    EXPECT_EQ(Outcome(stored.ReadClientManifest(service.Identifier(), {})),
              "zarn::citadel::NotfoundException: Stored client manifest not found: dasher/1.0/android (default)");
    // Only the variant is written, yet the read of the default below finds it, because the file
    // name is made of game, version and platform: dasher.1.0.android.
    plat::MemoryStream variant(plat::Bytes{'b', 'l', 'u', 'e'});
    ASSERT_EQ(Outcome(stored.WriteClientManifest(service.Identifier("blue"), variant, {})), "ok");
    EXPECT_TRUE(fs::exists(folder / "data" / "client" / "manifest" / "dasher.1.0.android"));
    EXPECT_EQ(Outcome(stored.ReadClientManifest(service.Identifier(), {})), "ok: blue")
        << "one file per version: the variant's manifest replaced the default one";

    service.ServeClientManifest("default manifest");
    service.ServeClientManifest("blue manifest", "blue");
    RemoteClientManifestReader remote(common::Logs::Citadel(), Downloader(), {service.Host()});
    EXPECT_EQ(Outcome(remote.ReadClientManifest(service.Identifier(), {})), "ok: default manifest");
    EXPECT_EQ(Outcome(remote.ReadClientManifest(service.Identifier("blue"), {})), "ok: blue manifest");
    EXPECT_EQ(service.Count(service.ClientManifestPath()), 1u);
    EXPECT_EQ(service.Count(service.ClientManifestPath("blue")), 1u);
}

TEST_F(GamedataReaders, ConcurrentFirstReadsOfTheShippedSetReadAndHashItsManifestOnce) {
    constexpr int kThreads = 8;
    // Padding makes the one read stand out from anything else the process reads meanwhile.
    const std::string manifest = manifestText + std::string(4 << 20, ' ');
    std::ofstream(package / "gamedata" / "manifest.json", std::ios::binary) << manifest;
    // Trailing spaces leave the JSON valid but change its SHA-1, so the key is computed again from
    // the padded text, here more than 4 MB.
    const std::string key = testing::Sha1Of(manifest);
    auto shipped = Shipped();

    // Each thread writes its own slot, so the vector needs no lock; the shared counter is atomic.
    // A failed read leaves its slot empty, which puts a second entry into the set compared below.
    std::vector<std::string> keys(kThreads);
    std::atomic<int> manifests{0};
    const long long before = BytesRead();
    testing::AllAtOnce(kThreads, [&](int t) {
        const auto read = shipped->ReadManifestKey({});
        if (read.is_succeeded()) keys[t] = read.result();
        if (shipped->ReadManifest({"dasher", key}, {}).is_succeeded()) ++manifests;
    });
    const long long read = BytesRead() - before;
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), std::set<std::string>{key});
    EXPECT_EQ(manifests.load(), kThreads);
    // One read gives a little over the manifest's size, and a second would reach twice that. With
    // all eight threads reading it would be about eight times.
    EXPECT_GE(read, static_cast<long long>(manifest.size()));
    EXPECT_LT(read, 2 * static_cast<long long>(manifest.size())) << "the manifest was read more than once";
}

}  // namespace
}  // namespace zarn::citadel
