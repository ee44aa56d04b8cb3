/*
 * Checks how gamedata sets are pulled, loaded, pruned and repaired by a manager that works over a
 * local store, the shipped package and the service. A pull brings the manifest and then the
 * objects it names into the store, taking what is already there or shipped before asking the
 * service. Content is checked against its hash, so altered files are refused and fetched again.
 * The tests tell the sources apart by counting reads of the shipped package and requests to the
 * service. The last test covers the helper that waits for the first failing task of a group.
 */
#include "backend/citadel/default_gamedata_manager.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/citadel/builtin_gamedata_reader.hpp"
#include "backend/citadel/http_downloader.hpp"
#include "backend/citadel/reference_gamedata_resolver.hpp"
#include "backend/citadel/remote_gamedata_reader.hpp"
#include "backend/citadel/stored_gamedata_read_writer.hpp"
#include "backend/citadel/tasks.hpp"
#include "citadel_client_fixture.hpp"
#include "meta/storage/file_storage_factory.hpp"

namespace zarn::citadel {
namespace {

namespace fs = std::filesystem;
using plat::async::Task;
using testing::MadeSet;
using testing::MakeSet;

// The shipped reader, counting what is asked of it.
class CountingShipped final : public IGamedataReaderStatic {
public:
    explicit CountingShipped(std::shared_ptr<IGamedataReaderStatic> inner) : _inner(std::move(inner)) {}
    Task<std::string> ReadManifestKey(plat::async::CancellationToken token) override {
        // Reading the key is not counted; the tests compare only reads of manifests and objects.
        return _inner->ReadManifestKey(token);
    }
    Task<std::unique_ptr<plat::Stream>> ReadManifest(GamedataIdentifier id, plat::async::CancellationToken t) override {
        // Counted before the read is passed on, so an attempt that fails counts too.
        ++Manifests;
        return _inner->ReadManifest(std::move(id), t);
    }
    Task<std::unique_ptr<plat::Stream>> ReadObject(GamedataObjectIdentifier id,
                                                   plat::async::CancellationToken t) override {
        ++Objects;
        return _inner->ReadObject(std::move(id), t);
    }
    // Atomic, so the counts stay right even if reads overlap on several threads.
    std::atomic<int> Manifests{0}, Objects{0};

private:
    std::shared_ptr<IGamedataReaderStatic> _inner;
};

class DefaultGamedataManager : public testing::CitadelClientTest {
protected:
    // Replaced by each call of Manager(), so it belongs to the manager built last and starts again
    // from zero.
    std::shared_ptr<CountingShipped> counting;

    // The timeout goes to the requester behind every download. The default keeps a hanging test
    // short; a test that wants to rule the timeout out as a cause passes a longer one.
    std::unique_ptr<zarn::citadel::DefaultGamedataManager> Manager(plat::Duration timeout = std::chrono::seconds(5)) {
        const tubeway2::FileStorageFactory files((data / "citadel").string());
        auto downloader = std::make_shared<HttpDownloader>(common::Logs::Citadel(), service.Requester(timeout));
        counting = std::make_shared<CountingShipped>(std::make_shared<BuiltinGamedataReader>(
            common::Logs::Citadel(), plat::PackageFiles(package / "citadel" / "gamedata")));
        return std::make_unique<zarn::citadel::DefaultGamedataManager>(
            common::Logs::Citadel(),
            std::make_shared<ReferenceGamedataResolver>(common::Logs::Citadel(), downloader,
                                                        ReferenceGamedataResolver::Configuration{service.Host()}),
            std::make_shared<StoredGamedataReadWriter>(common::Logs::Citadel(), files.Create({"gamedata/manifest"}),
                                                       files.Create({"gamedata/objects"})),
            counting,
            std::make_shared<RemoteGamedataReader>(common::Logs::Citadel(), downloader,
                                                   RemoteGamedataReader::Configuration{service.Host()}));
    }

    // The hash is part of the file name, so two sets can each keep their own "alpha" side by side,
    // and equal content under the same name shares one file.
    static std::string StoredName(const MadeSet& set, const std::string& name) {
        return set.ObjectHash(name) + "-" + name;
    }
    static std::vector<std::string> StoredNames(const MadeSet& set) {
        std::vector<std::string> names;
        for (const auto& [name, content] : set.Objects) names.push_back(StoredName(set, name));
        // The names begin with the hash, so the order of the set's objects is not the order of the
        // files; sorting gives a list that can be compared with the folder.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path StoredObject(const MadeSet& set, const std::string& name) const {
        return data / "citadel" / "gamedata" / "objects" / StoredName(set, name);
    }
    // The service knows the object as "alpha.json", while the stored file name has no ".json".
    std::size_t ObjectCount(const MadeSet& set, const std::string& name) const {
        return service.Count(service.ObjectPath(set.Key, name + ".json"));
    }
    // Tells whether a file was left alone or replaced: an untouched file keeps its inode, while
    // one written anew and moved into place has another. Gives 0 when the file cannot be looked
    // up.
    static ino_t Inode(const fs::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }
    std::size_t ManifestCount(const MadeSet& set) const { return service.Count(service.GamedataManifestPath(set.Key)); }

    // Each object's content, in the order loaded.
    std::vector<std::string> Contents(LoadedGamedata loaded) {
        std::vector<std::string> out;
        for (const GamedataObject& object : loaded.Objects.Objects())
            out.push_back(object.Identifier.Name + "=" + testing::Text(*object.Stream));
        return out;
    }
};

TEST_F(DefaultGamedataManager, ASetWithoutObjectsPullsAndLoadsAsEmpty) {
    const MadeSet empty = MakeSet(folder / "sets" / "empty", "3", {});
    service.ServeSet(empty.Folder);
    auto manager = Manager();
    const GamedataSet set = Await(manager->Pull(empty.Identifier(), {}));
    EXPECT_EQ(set.Identifier, empty.Identifier());
    EXPECT_TRUE(set.Manifest.Objects.empty());
    // nullopt asks for every object of the set, which here is none; the load must still succeed
    // and give the manifest.
    LoadedGamedata loaded = Await(manager->Load(empty.Identifier(), std::nullopt, {}));
    EXPECT_TRUE(loaded.Objects.Objects().empty());
    EXPECT_EQ(loaded.Set.Manifest.Version, "3");
}

TEST_F(DefaultGamedataManager, LoadKeepsTheRequestedOrderAndRefusesAMissingNameBeforeReadingAnObject) {
    auto manager = Manager();
    // The list is the reverse of the set's own order, so a load that ignored it would be noticed.
    EXPECT_EQ(Contents(Await(manager->Load(shipped.Identifier(), std::vector<std::string>{"beta", "alpha"}, {}))),
              (std::vector<std::string>{"beta=[2]", "alpha=[1]"}));
    EXPECT_EQ(Contents(Await(manager->Load(shipped.Identifier(), std::nullopt, {}))),
              (std::vector<std::string>{"alpha=[1]", "beta=[2]"}));

    // The two loads above have already opened objects, so the check needs this starting value and
    // not zero.
    const int objectsBefore = counting->Objects.load();
    // "alpha" exists and comes first. It still must not be opened, because all names are checked
    // before any object is read.
    const auto missing = manager->Load(shipped.Identifier(), std::vector<std::string>{"alpha", "perks"}, {});
    EXPECT_EQ(Outcome(missing), "zarn::citadel::ValidationException: Gamedata set does not contain object: perks");
    EXPECT_EQ(counting->Objects.load(), objectsBefore) << "no object is opened for a refused list";
}

TEST_F(DefaultGamedataManager, PullingTheShippedKeyFillsTheStoreWithoutARequestAndASecondPullFetchesNothing) {
    auto manager = Manager();
    EXPECT_EQ(Outcome(manager->Pull(shipped.Identifier(), {})), "ok");
    // The shipped package holds the whole set, so the service is not asked even for the manifest.
    EXPECT_EQ(service.TotalCount(), 0u);
    EXPECT_EQ(Files("gamedata/manifest"), std::vector<std::string>{shipped.Key});
    EXPECT_EQ(Files("gamedata/objects"), StoredNames(shipped));
    // Both counts are taken once the store is filled; a second pull that leaves them unchanged was
    // answered from the store alone.
    const int manifests = counting->Manifests.load(), objects = counting->Objects.load();
    EXPECT_EQ(Outcome(manager->Pull(shipped.Identifier(), {})), "ok");
    EXPECT_EQ(counting->Manifests.load(), manifests) << "a stored manifest is not read again from the sources";
    EXPECT_EQ(counting->Objects.load(), objects);

    service.ServeSet(served.Folder);
    EXPECT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    EXPECT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    // Two pulls but one request for each file, so here too the second pull used only the store.
    EXPECT_EQ(ManifestCount(served), 1u);
    for (const char* name : {"alpha", "beta", "gamma"}) EXPECT_EQ(ObjectCount(served, name), 1u) << name;
}

TEST_F(DefaultGamedataManager, AWrongHashFailsThePullAndCancelsTheTransfersStillRunning) {
    service.ServeSet(served.Folder);
    // Replaces the right content "[30]" after ServeSet has set it, so the bytes arrive whole but
    // their hash is wrong.
    service.Serve(service.ObjectPath(served.Key, "gamma.json"), "[31]");
    // Keeps one transfer running at the time gamma fails, so that there is something to cancel.
    service.Stall(service.ObjectPath(served.Key, "beta.json"));
    // A requester that would wait a minute: only the cancellation ends the stalled transfer.
    auto manager = Manager(std::chrono::seconds(60));
    const auto pull = manager->Pull(served.Identifier(), {});
    const std::string outcome = Outcome(pull);
    EXPECT_TRUE(outcome.starts_with("zarn::citadel::ValidationException: Downloaded gamedata object had invalid hash"))
        << outcome;
    EXPECT_FALSE(fs::exists(StoredObject(served, "gamma")));
    // The canceled transfer must not leave a partial file under the final name, where a later pull
    // would find it.
    EXPECT_FALSE(fs::exists(StoredObject(served, "beta")));
    EXPECT_TRUE(logs.contains("Failed reading source object: gamma.json@" + served.ObjectHash("gamma")));
}

TEST_F(DefaultGamedataManager, PruneKeepsOnlyTheFilesOfTheSet) {
    service.ServeSet(served.Folder);
    auto manager = Manager();
    ASSERT_EQ(Outcome(manager->Pull(shipped.Identifier(), {})), "ok");
    ASSERT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    // Two shipped and three served objects make five files. Both sets have an alpha and a beta,
    // but with different content and so different names.
    EXPECT_EQ(Files("gamedata/objects").size(), 5u);
    EXPECT_EQ(Outcome(manager->Prune(shipped.Identifier(), {})), "ok");
    EXPECT_EQ(Files("gamedata/manifest"), std::vector<std::string>{shipped.Key});
    // The served set was pulled last and still goes: what stays is decided by the set passed to
    // Prune, not by age.
    EXPECT_EQ(Files("gamedata/objects"), StoredNames(shipped));
}

TEST_F(DefaultGamedataManager, ACutDownloadIsNotStoredAndTheNextPullFetchesOnlyWhatIsMissing) {
    service.ServeSet(served.Folder);
    service.Cut(service.ObjectPath(served.Key, "beta.json"), 2);
    auto manager = Manager();
    EXPECT_NE(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    EXPECT_FALSE(fs::exists(StoredObject(served, "beta")));

    // The cut cancels the other transfers; those stored before it are kept as they are (a fetch
    // would replace the file). The service's counts cannot tell: a canceled request may still
    // arrive after the pull has ended.
    std::map<std::string, ino_t> kept;
    // How many objects were stored before the cut depends on timing, so the map may hold any
    // number of them, even none.
    for (const auto& [name, content] : served.Objects)
        if (fs::exists(StoredObject(served, name))) kept[name] = Inode(StoredObject(served, name));
    // Serves the whole set again, so that beta now arrives in full.
    service.ServeSet(served.Folder);
    EXPECT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    // The manifest was stored before the objects were fetched and outlived the failed pull, so it
    // is not requested again.
    EXPECT_EQ(ManifestCount(served), 1u);
    for (const auto& [name, inode] : kept) EXPECT_EQ(Inode(StoredObject(served, name)), inode) << name;
    // At least the cut request and the complete one.
    EXPECT_GE(ObjectCount(served, "beta"), 2u);
    for (const auto& [name, content] : served.Objects)
        EXPECT_EQ(testing::ReadText(StoredObject(served, name)), content) << name;
}

TEST_F(DefaultGamedataManager, AStoredObjectDamagedOnDiskNeverLoadsAndIsFetchedAgain) {
    service.ServeSet(served.Folder);
    auto manager = Manager();
    ASSERT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    // "[10]" becomes "[1", so the length is wrong too. The altered beta keeps its four characters,
    // and only the hash can show that it changed.
    fs::resize_file(StoredObject(served, "alpha"), 2);         // cut short, as by a crash
    testing::WriteText(StoredObject(served, "beta"), "[99]");  // altered

    // The service could still deliver the set, but a load does not download; repairing the store
    // is left to the next pull.
    const auto load = manager->Load(served.Identifier(), std::nullopt, {});
    EXPECT_NE(Outcome(load), "ok") << "the shipped set has no copy, and the damaged ones must not be handed out";

    logs.clear();
    EXPECT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    EXPECT_TRUE(logs.contains("Stored gamedata object was invalid: alpha.json@" + served.ObjectHash("alpha")));
    EXPECT_TRUE(logs.contains("Stored gamedata object was invalid: beta.json@" + served.ObjectHash("beta")));
    // One request from the first pull and one for the repair. The failed load added none, and the
    // intact gamma below stays at one.
    EXPECT_EQ(ObjectCount(served, "alpha"), 2u);
    EXPECT_EQ(ObjectCount(served, "beta"), 2u);
    EXPECT_EQ(ObjectCount(served, "gamma"), 1u);
    EXPECT_EQ(Contents(Await(manager->Load(served.Identifier(), std::nullopt, {}))),
              (std::vector<std::string>{"alpha=[10]", "beta=[20]", "gamma=[30]"}));
}

TEST_F(DefaultGamedataManager, AStoredManifestThatNoLongerHashesToItsKeyIsFetchedAgain) {
    service.ServeSet(served.Folder);
    auto manager = Manager();
    ASSERT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    // Valid JSON with a believable version, so parsing alone would accept it. Only comparing its
    // hash with the key, which is also the file name, shows that it is not the right manifest.
    testing::WriteText(data / "citadel" / "gamedata" / "manifest" / served.Key,
                       R"({"game":"dasher","version":"9","objects":{}})");
    logs.clear();
    EXPECT_EQ(Outcome(manager->Pull(served.Identifier(), {})), "ok");
    EXPECT_TRUE(logs.contains("Stored gamedata manifest was invalid: dasher/" + served.Key));
    EXPECT_EQ(ManifestCount(served), 2u);
    // Version "2" is the served manifest; "9" would mean that the altered copy was still in use.
    EXPECT_EQ(Await(manager->Load(served.Identifier(), std::nullopt, {})).Set.Manifest.Version, "2");
}

TEST(CitadelTasks, WhenAnyFaultGivesTheFirstFaultOrAnEndedTaskOnceAllEndedWithout) {
    plat::async::TaskCompletionSource<> a, b, c;
    auto first = Tasks::WhenAnyFault({a.task(), b.task(), c.task()});
    b.set_canceled();
    // One task canceled and one succeeded, with the third still open: neither ending is a fault,
    // so the wait goes on.
    a.set_result();
    EXPECT_FALSE(first.is_done()) << "a canceled task is no fault";
    c.set_exception(std::make_exception_ptr(plat::IOException("broken")));
    ASSERT_TRUE(first.is_done());
    // The result is the very task that faulted, not a copy of its exception, so the caller can
    // still see which one it was.
    EXPECT_EQ(first.result(), c.task());
    (void)c.task().exception();

    plat::async::TaskCompletionSource<> d, e;
    auto none = Tasks::WhenAnyFault({d.task(), e.task()});
    d.set_result();
    e.set_canceled();
    // No task is left that could fault, so the wait must end here or it would hang forever.
    ASSERT_TRUE(none.is_done());
    EXPECT_TRUE(none.result().is_succeeded());
    // An empty group has nothing to wait for and ends at once, which is why the result can be read
    // directly.
    EXPECT_TRUE(Tasks::WhenAnyFault({}).result().is_succeeded());
}

}  // namespace
}  // namespace zarn::citadel
