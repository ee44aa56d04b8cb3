/*
 * Checks how the state manager chooses between its cache, a file in a temporary folder and the
 * caller's fallback, for both the immediate and the task-based read. Put and File reach the folder
 * directly, going round the manager, so a test can make cache and file disagree and see which one
 * answers. Log lines are captured, because a silent fallback and one with a warning return the
 * same value.
 */
#include "backend/citadel/default_state_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "backend/model/citadel/pinned_gamedata.hpp"
#include "core/log/logs.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::citadel::test {
namespace {

using plat::async::Task;

const std::string kKey = "0123456789abcdef0123456789abcdef01234567";

// A storage whose writes fail: in the task, or already at the call.
class FailingStorage final : public tubeway2::FileStorage {
public:
    FailingStorage(std::string folder, bool atCall) : FileStorage(std::move(folder)), _atCall(atCall) {}

    using FileStorage::WriteTransactional;
    // The using line above keeps the base's other overloads callable, which this override would
    // otherwise hide. The throw leaves the caller with no task at all, while the returned task is
    // already finished and carries its failure.
    Task<> WriteTransactional(std::string_view, plat::Stream&, plat::async::CancellationToken) override {
        if (_atCall) throw plat::IOException("the disk refused at once");
        return plat::async::from_exception<void>(std::make_exception_ptr(plat::IOException("the disk is full")));
    }

private:
    bool _atCall;
};

// Members are built from top to bottom and lean on the ones before: the runtime takes the clock,
// the storage the folder, and the manager the storage. Reordering them would hand out a member
// that is not built yet.
class DefaultStateManagerTest : public ::testing::Test {
protected:
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    zarn::testing::TempFolder folder;
    plat::testing::LogCapture logs;
    std::shared_ptr<tubeway2::FileStorage> storage =
        std::make_shared<tubeway2::FileStorage>((folder / "configuration").string());
    citadel::DefaultStateManager state{common::Logs::Citadel(), storage};
    const PinnedGamedata fallback{"fallback", "", std::nullopt};
    const PinnedGamedata pinned{"1.2.3", kKey, ClientExperiment::Default()};

    void Put(const std::string& key, const std::string& text) {
        std::filesystem::create_directories(folder / "configuration");
        std::ofstream(folder / "configuration" / key, std::ios::binary) << text;
    }
    std::string File(const std::string& key) {
        std::ifstream in(folder / "configuration" / key, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    template <class T>
    T Finish(Task<T> task) {
        // Ten frames at most, so a task that never finishes fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 10 && !task.is_done(); ++i) runtime.run_frame();
        EXPECT_TRUE(task.is_done());
        if constexpr (!std::is_void_v<T>) return task.result();
        else task.exception();
    }
    PinnedGamedata ReadAsync(const std::string& key) { return Finish(state.Read(key, fallback, {})); }
};
using DefaultStateManager = DefaultStateManagerTest;

TEST_F(DefaultStateManager, AMissingFileGivesTheFallbackSilentlyAndIsNotCached) {
    EXPECT_EQ(state.Read("pinned", fallback), fallback);
    EXPECT_EQ(ReadAsync("pinned"), fallback);
    EXPECT_TRUE(logs.lines().empty());

    Put("pinned",
        R"({"version":"1.2.3","key":")" + kKey + R"(","experiment":{"experiment":"default","variant":"default"}})");
    // Both kinds of read have missed by now, so a miss cached by either would still give the
    // fallback here.
    EXPECT_EQ(state.Read("pinned", fallback), pinned) << "a later file is read: the miss was not cached";
}

TEST_F(DefaultStateManager, ABrokenOrEmptyFileGivesTheFallbackWithAWarningAndIsNotCached) {
    struct Case {
        std::string text;
        bool async;
        std::string warning;
    };
    // The same key serves all the cases: a fallback cached by one would answer the next without
    // its warning. The empty file shows where the two reads differ: the task-based one reports it
    // as empty, the immediate one leaves it to the parser.
    const Case cases[] = {
        {"{", false, "Configuration file is not valid json: pinned, returning fallback"},
        {"{", true, "Configuration file is not valid json: pinned, returning fallback"},
        {"", true, "Configuration file was empty: pinned, returning fallback"},
        {"", false, "Configuration file is not valid json: pinned, returning fallback"},  // to the parser
    };
    for (const Case& c : cases) {
        Put("pinned", c.text);
        logs.clear();
        EXPECT_EQ(c.async ? ReadAsync("pinned") : state.Read("pinned", fallback), fallback) << c.warning;
        EXPECT_EQ(logs.texts(), std::vector<std::string>{c.warning}) << (c.async ? "async" : "sync");
        EXPECT_EQ(logs.count(plat::LogSeverity::Warning), 1u);
    }
    Put("pinned", R"({"version":"1.2.3","key":")" + kKey + R"("})");
    EXPECT_EQ(ReadAsync("pinned").Key, kKey) << "the broken file was not cached";
}

TEST_F(DefaultStateManager, AWrittenValueIsReadFromTheCacheAndTheFileHoldsItsJson) {
    Finish(state.Write("pinned", pinned, {}));
    EXPECT_EQ(File("pinned"), R"({"version":"1.2.3","key":")" + kKey +
                                  R"(","experiment":{"experiment":"default","variant":"default"}})");
    // Spoils the file behind the manager's back: a read that went to it would give the fallback
    // and log a warning, which the empty log further down rules out.
    Put("pinned", "{");
    EXPECT_EQ(state.Read("pinned", fallback), pinned) << "the cache answers before the file";
    EXPECT_EQ(ReadAsync("pinned"), pinned);
    EXPECT_EQ(state.Read<ClientExperiment>("pinned", ClientExperiment("other", "type")),
              ClientExperiment("other", "type"))
        << "a value of another type gives the fallback";
    EXPECT_TRUE(logs.lines().empty());

    // Clear has to drop the cached value as well as the file; with the file alone gone, the reads
    // below would still give pinned.
    Finish(state.Clear("pinned", {}));
    EXPECT_FALSE(std::filesystem::exists(folder / "configuration" / "pinned"));
    EXPECT_EQ(state.Read("pinned", fallback), fallback);
    EXPECT_EQ(ReadAsync("pinned"), fallback);
}

TEST_F(DefaultStateManager, AFailedWriteStillLeavesTheNewValueToBeRead) {
    for (const bool atCall : {false, true}) {
        // A new manager for each case, so that the value kept by the first cannot answer for the
        // second.
        citadel::DefaultStateManager failing(common::Logs::Citadel(),
                                             std::make_shared<FailingStorage>((folder / "failing").string(), atCall));
        logs.clear();
        Task<> write = failing.Write("experiment", ClientExperiment("colours", "blue"), {});
        ASSERT_TRUE(write.is_done());
        if (atCall) {
            EXPECT_TRUE(write.is_succeeded()) << "a failure at the call is logged, not passed on";
            ASSERT_EQ(logs.texts().size(), 2u);
            EXPECT_EQ(logs.texts()[0], "Error writing configuration: experiment");
            EXPECT_EQ(logs.lines()[1].severity, plat::LogSeverity::Exception);
        } else {
            EXPECT_EQ(plat::message_of(write.exception()), "the disk is full") << "the write's own failure passes on";
        }
        // No write got through to the disk, so the new value can come from memory alone.
        EXPECT_EQ(failing.Read("experiment", ClientExperiment::Default()), ClientExperiment("colours", "blue"));
    }
}

}  // namespace
}  // namespace zarn::citadel::test
