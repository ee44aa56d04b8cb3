/*
 * Exercises the storage that keeps the player's profile as a JSON file, both directly and through
 * the profile service that loads, saves and resets it. Most tests put raw text into a temporary
 * folder, read or load it, and then compare the profile in memory with the files left on disk. A
 * corrupt profile is moved to one of five copy names and play starts from an empty one; if no name
 * can be used, the file stays and the session lives in memory. Asynchronous calls need the
 * runtime's frames to be run before their results are read. The last test records the file
 * operations of each way to save and checks their order.
 */
#include "meta/profile/persistent_profile_storage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "core/log/log_channel_console.hpp"
#include "core/log/logs.hpp"
#include "meta/model/profile/profile_exceptions.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/storage/file_storage.hpp"
#include "meta/storage/recording_file_system.hpp"
#include "meta/storage/support.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "support/faulty_storage.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

class PersistentProfileStorageTest : public ::testing::Test {
protected:
    // Bypasses the storage under test, so a case can put down text that the storage itself would
    // not write.
    void Store(std::string_view text) { plat::sys::fs::write_all_atomic(folder / "profile", text); }

    plat::ManualClock clock;
    // Declaration order matters here: the runtime refers to the clock, the file storage needs the
    // folder's path and the profile storage needs the file storage. Members are destroyed in
    // reverse, so each one outlives its users.
    plat::async::Runtime runtime{clock};
    plat::ConsoleCapture console;
    zarn::testing::TempFolder folder;
    std::shared_ptr<FileStorage> files = std::make_shared<FileStorage>(folder.path().string());
    PersistentProfileStorage storage{common::Log::Null(), files};
};

TEST_F(PersistentProfileStorageTest, WritesTheProfileFileAndReadsItBack) {
    Profile p = Profile::Empty();
    p.Runs = 4;
    storage.Write(p);
    // The ten characters compared run from the opening brace to the comma after the 4, which pins
    // the member's name, its value and its place at the front.
    EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile").substr(0, 10), R"({"runs":4,)");
    EXPECT_EQ(storage.Read().Runs, 4);
    auto read = storage.Read({});
    // The overload with a token hands back a task; its outcome is checked only after a frame has
    // run.
    runtime.run_frame();
    ASSERT_TRUE(read.is_succeeded());
    EXPECT_EQ(read.result().Runs, 4);
}

TEST_F(PersistentProfileStorageTest, ReadFailuresTellMissingFromCorrupt) {
    struct Case {
        const char* name;
        const char* stored;  // null: no file
        std::string type;
    };
    // The corrupt cases fail at different depths: text that does not parse, a member of the wrong
    // type, a document that is null as a whole, a null inside a list, and an enum name that is not
    // known. All must surface as the same exception type, while a missing file has its own.
    const Case cases[] = {
        {"no file", nullptr, "zarn::tubeway2::ProfileNotFoundException"},
        {"truncated", R"({"runs":1,"char)", "zarn::tubeway2::ProfileCorruptedException"},
        {"wrong kind", R"({"runs":"one"})", "zarn::tubeway2::ProfileCorruptedException"},
        {"null document", "null", "zarn::tubeway2::ProfileCorruptedException"},
        {"null wallet entry", R"({"wallet":[null]})", "zarn::tubeway2::ProfileCorruptedException"},
        {"unknown consent", R"({"consent":{"status":"Maybe"}})", "zarn::tubeway2::ProfileCorruptedException"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's file, since the case with a null text stores nothing and must
        // find none.
        plat::sys::fs::remove(folder / "profile");
        if (c.stored) Store(c.stored);
        try {
            storage.Read();
            ADD_FAILURE() << c.name << ": read";
        } catch (const std::exception& e) {
            // Catching the common base and comparing type names lets the table hold the expected
            // type as text, and reports a wrong type instead of ending the test.
            EXPECT_EQ(plat::type_name_of(e), c.type) << c.name;
        }
    }
}

TEST_F(PersistentProfileStorageTest, ACorruptProfileIsSetAsideNotDeleted) {
    Store("{broken");
    ProfileService service(common::Log::Null(), std::make_shared<PersistentProfileStorage>(common::Log::Null(), files));
    auto load = service.LoadOrInitialize({});
    runtime.run_frame();
    ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());
    // Loading alone does not write the empty profile back, which is why the file is gone here
    // until something saves.
    EXPECT_EQ(service.PlayerProfile()->AsProfile(), Profile::Empty());
    EXPECT_FALSE(plat::sys::fs::exists(folder / "profile"));
    EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile.corrupt"), "{broken") << "the player's old file is kept";
}

// Nesting beyond the JSON limit is a corrupt profile like any other bad JSON, wherever it sits.
TEST_F(PersistentProfileStorageTest, ATooDeepProfileIsCorruptAndTheLogNamesIt) {
    // 300 nested arrays pass the limit of 256 on their own, before the objects around them are
    // counted. They sit under a member the profile does not know, so the limit has to hold for
    // skipped data too, at the top and inside the consent.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const common::Log log{std::make_shared<common::LogChannelConsole>("Profile", common::LogLevel::All)};
    PersistentProfileStorage logged{log, files};
    for (const std::string& stored :
         {R"({"unknownMember":)" + deep + "}", R"({"consent":{"unknownMember":)" + deep + "}}"}) {
        Store(stored);
        // Drops the lines of the previous round, so that the first line read below belongs to this
        // one.
        console.clear();
        EXPECT_THROW(logged.Read(), ProfileCorruptedException) << stored.substr(0, 20);
        ASSERT_FALSE(console.lines().empty());
        const std::string line = console.lines()[0].text;
        EXPECT_NE(line.find(R"(stored profile "profile")"), std::string::npos) << line;
        EXPECT_NE(line.find("nested deeper than 256 levels"), std::string::npos) << line;
    }
}

// The set-aside copies in the folder: name -> content.
std::map<std::string, std::string> CorruptCopies(const std::filesystem::path& folder) {
    std::map<std::string, std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // The prefix matches the plain copy name and the numbered ones, but not the live profile
        // file.
        if (name.starts_with("profile.corrupt")) copies[name] = plat::sys::fs::read_all_text(entry.path());
    }
    return copies;
}

// Eight corrupt starts in a row compete for five names. The contents are compared as a set, so
// which name holds which copy is left open; what counts is that the oldest one gives way.
TEST_F(PersistentProfileStorageTest, RepeatedCorruptProfilesKeepEachCopyUpToTheNewestFive) {
    ProfileService service(common::Log::Null(), std::make_shared<PersistentProfileStorage>(common::Log::Null(), files));
    for (int start = 0; start < 8; ++start) {
        // Each start an hour after the last: the copies already there grow older.
        for (const auto& [name, text] : CorruptCopies(folder.path())) {
            // The loop's starts are only moments apart in real time, so the write times alone
            // might not tell old copies from new. By start 7 the copy made at start 3 has been
            // moved back four times and is four hours older.
            const auto path = folder / name;
            std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
        }
        Store("{broken " + std::to_string(start));
        auto load = service.LoadOrInitialize({});
        runtime.run_frame();
        ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());

        std::set<std::string> kept;
        for (const auto& [name, text] : CorruptCopies(folder.path())) kept.insert(text);
        std::set<std::string> expected;
        // Start 2 expects copies 0 to 2, as nothing has had to give way yet; start 7 expects 3 to
        // 7.
        for (int earlier = std::max(0, start - 4); earlier <= start; ++earlier)
            expected.insert("{broken " + std::to_string(earlier));
        EXPECT_EQ(kept, expected) << "after start " << start;
        EXPECT_FALSE(plat::sys::fs::exists(folder / "profile"));
    }
    std::vector<std::string> names;
    for (const auto& [name, text] : CorruptCopies(folder.path())) names.push_back(name);
    // The map hands the names over sorted. No sixth name shows up after eight starts, so names are
    // reused.
    EXPECT_EQ(names, (std::vector<std::string>{"profile.corrupt", "profile.corrupt.1", "profile.corrupt.2",
                                               "profile.corrupt.3", "profile.corrupt.4"}));
}

// A storage over a folder that takes no writes: what a read-only folder gives.
std::shared_ptr<IStorage> ReadOnly(std::shared_ptr<IStorage> inner) {
    auto storage = std::make_shared<zarn::testing::FaultyStorage>(std::move(inner), "Read-only file system");
    // From here on the wrapper fails with the message given above. The broken profile must still
    // be readable through it, or the load would not get as far as setting it aside.
    storage->Fail();
    return storage;
}

TEST_F(PersistentProfileStorageTest, ACorruptProfileThatCannotBeSetAsideIsLeftAndTheGameGoesOnInMemory) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<std::shared_ptr<IStorage>()> storage;
        // What the log should give as the reason of the last try. Copy names count from 0, so with
        // five of them the last is number 4.
        std::string cause;
    };
    const Case cases[] = {
        {"a folder at every name",
         [&] {
             // A file cannot be renamed over a directory, so a directory at each copy name makes
             // every try fail while the folder itself still takes writes.
             for (int i = 0; i < PersistentProfileStorage::CorruptedCopies; ++i)
                 std::filesystem::create_directories(folder / PersistentProfileStorage::CorruptedKeyAt(i));
         },
         [&] { return files; },
         "'profile.corrupt.4': Could not replace '" + (folder / "profile.corrupt.4").string() + "': Is a directory"},
        {"a read-only folder", [] {}, [&] { return ReadOnly(files); }, "'profile.corrupt.4': Read-only file system"},
    };
    for (const Case& c : cases) {
        // The first case leaves directories at the copy names; they have to go before the next
        // case counts the folder's names.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        c.prepare();
        Store("{broken");
        // Taken after the broken file is stored and before the service starts, so that any later
        // change to the folder shows against it.
        const auto before = std::filesystem::last_write_time(folder / "profile");
        const std::vector<std::string> names = testing::Names(folder.path());
        console.clear();

        // The storage logs to the default log, whose lines the console capture sees, while the
        // service gets the null log and adds none.
        auto profiles = std::make_shared<PersistentProfileStorage>(common::Logs::Default(), c.storage());
        ProfileService service(common::Log::Null(), profiles);
        auto load = service.LoadOrInitialize({});
        runtime.run_frame();
        ASSERT_TRUE(load.is_succeeded()) << c.name << ": " << plat::message_of(load.exception());
        EXPECT_EQ(service.PlayerProfile()->AsProfile(), Profile::Empty()) << c.name;
        const std::vector<std::string> logged = console.texts();
        EXPECT_NE(std::find(logged.begin(), logged.end(),
                            "Could not set the unreadable profile aside (last try " + c.cause +
                                "); it is left as it is and the profile is kept in memory only until the next start."),
                  logged.end())
            << c.name << ": " << ::testing::PrintToString(logged);

        // The session's saves, reads and resets stay in memory; nothing on disk changes.
        service.Write();
        Profile later = Profile::Empty();
        // The file on disk would make a read throw, so getting 5 back proves that the save was
        // kept and read in memory.
        later.Runs = 5;
        auto write = profiles->Write(later, {});
        runtime.run_frame();
        ASSERT_TRUE(write.is_succeeded()) << c.name;
        EXPECT_EQ(profiles->Read().Runs, 5) << c.name;
        service.Reset();
        EXPECT_EQ(profiles->Read(), Profile::Empty()) << c.name;
        EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile"), "{broken") << c.name;
        // The same bytes could have been written again; the unchanged write time rules that out,
        // and the names below rule out new or removed files.
        EXPECT_EQ(std::filesystem::last_write_time(folder / "profile"), before) << c.name;
        EXPECT_EQ(testing::Names(folder.path()), names) << c.name;
    }
}

// Every save of the profile reaches the disk as a durable write (a kill keeps the page cache, so
// only the order of the steps shows what a power loss would leave).
TEST_F(PersistentProfileStorageTest, DurableWriteOrder) {
    auto recording = std::make_shared<testing::RecordingFileSystem>(folder.path());
    auto profiles = std::make_shared<PersistentProfileStorage>(
        common::Log::Null(), std::make_shared<FileStorage>(folder.path().string(), common::Log::Null(), recording));
    ProfileService service(common::Log::Null(), profiles);
    // The first load finds no file. What it does on disk is not part of the check, as the record
    // is emptied before each save.
    auto load = service.LoadOrInitialize({});
    runtime.run_frame();
    ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());

    const auto finish = [&](plat::async::Task<> task) {
        // Saves on the pool may need more than one frame; the limit of five keeps a stuck task
        // from hanging the test. A failed assertion in here returns from the lambda only, so the
        // caller's checks still run.
        for (int i = 0; i < 5 && !task.is_done(); ++i) runtime.run_frame();
        ASSERT_TRUE(task.is_succeeded()) << plat::message_of(task.exception());
    };
    struct Case {
        const char* label;
        std::function<void(const Profile&)> save;
    };
    const Case cases[] = {
        {"Write", [&](const Profile& p) { profiles->Write(p); }},
        {"Write on the pool", [&](const Profile& p) { finish(profiles->Write(p, {})); }},
        {"the service's Write",
         [&](const Profile& p) {
             // The service saves the profile it holds, so the new value has to go in there first.
             service.PlayerProfile()->SetRuns(p.Runs);
             service.Write();
         }},
        {"the service's Write on the pool",
         [&](const Profile& p) {
             service.PlayerProfile()->SetRuns(p.Runs);
             finish(service.Write({}));
         }},
    };
    int runs = 10;
    for (const Case& c : cases) {
        recording->Forget();
        Profile profile = Profile::Empty();
        // Every case saves its own number, 11 to 14, so the read at the end cannot be satisfied by
        // an earlier save.
        profile.Runs = ++runs;
        c.save(profile);
        // The order is the guarantee. Flushing the temporary file before the rename means the
        // profile's name does not come to point at contents that are not on disk yet, and syncing
        // the folder afterwards makes the rename itself last. A power loss then leaves the old
        // profile or the new one, not a torn file.
        EXPECT_EQ(recording->Operations(),
                  (std::vector<std::string>{"create-new .profile.~.tmp", "write .profile.~.tmp",
                                            "flush-to-disk .profile.~.tmp", "close .profile.~.tmp",
                                            "rename .profile.~.tmp profile", "sync-folder ."}))
            << c.label;
        EXPECT_EQ(profiles->Read().Runs, runs) << c.label;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
