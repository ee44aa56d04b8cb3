#include "meta/profile/persistent_profile_storage.hpp"

#include <gtest/gtest.h>

#include "core/log/log.hpp"
#include "core/log/log_channel_console.hpp"
#include "meta/model/profile/profile_exceptions.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

class PersistentProfileStorageTest : public ::testing::Test {
protected:
    void Store(std::string_view text) { plat::sys::fs::write_all_atomic(folder / "profile", text); }

    plat::ManualClock clock;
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
    EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile").substr(0, 10), R"({"runs":4,)");
    EXPECT_EQ(storage.Read().Runs, 4);
    auto read = storage.Read({});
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
    const Case cases[] = {
        {"no file", nullptr, "zarn::tubeway2::ProfileNotFoundException"},
        {"truncated", R"({"runs":1,"char)", "zarn::tubeway2::ProfileCorruptedException"},
        {"wrong kind", R"({"runs":"one"})", "zarn::tubeway2::ProfileCorruptedException"},
        {"null document", "null", "zarn::tubeway2::ProfileCorruptedException"},
        {"null wallet entry", R"({"wallet":[null]})", "zarn::tubeway2::ProfileCorruptedException"},
        {"unknown consent", R"({"consent":{"status":"Maybe"}})", "zarn::tubeway2::ProfileCorruptedException"},
    };
    for (const Case& c : cases) {
        plat::sys::fs::remove(folder / "profile");
        if (c.stored) Store(c.stored);
        try {
            storage.Read();
            ADD_FAILURE() << c.name << ": read";
        } catch (const std::exception& e) {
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
    EXPECT_EQ(service.PlayerProfile()->AsProfile(), Profile::Empty());
    EXPECT_FALSE(plat::sys::fs::exists(folder / "profile"));
    EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile.corrupt"), "{broken") << "the player's old file is kept";
}

// Nesting beyond the JSON limit is a corrupt profile like any other bad JSON, wherever it sits.
TEST_F(PersistentProfileStorageTest, ATooDeepProfileIsCorruptAndTheLogNamesIt) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const common::Log log{std::make_shared<common::LogChannelConsole>("Profile", common::LogLevel::All)};
    PersistentProfileStorage logged{log, files};
    for (const std::string& stored : {R"({"unknownMember":)" + deep + "}", R"({"consent":{"unknownMember":)" + deep + "}}"}) {
        Store(stored);
        console.clear();
        EXPECT_THROW(logged.Read(), ProfileCorruptedException) << stored.substr(0, 20);
        ASSERT_FALSE(console.lines().empty());
        const std::string line = console.lines()[0].text;
        EXPECT_NE(line.find(R"(stored profile "profile")"), std::string::npos) << line;
        EXPECT_NE(line.find("nested deeper than 256 levels"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
