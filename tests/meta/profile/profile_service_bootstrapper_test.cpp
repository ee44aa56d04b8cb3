#include "meta/profile/profile_service_bootstrapper.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/bootstrapper.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "platform/sys/file_lock.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/folder_names.hpp"

namespace zarn::tubeway2 {
namespace {

// Runs the "profile" item alone through the start-up framework: "ok" or its failure.
std::string RunItemOutcome(plat::testing::EngineHarness& harness, Services& services) {
    const auto sequence = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& root) {
        root.AddItem("profile", std::make_shared<ProfileServiceBootstrapper>(services));
    });
    Bootstrapper bootstrapper(common::Log::Null());
    auto run = bootstrapper.Execute(*sequence);
    harness.complete(run);
    if (run.is_succeeded()) return "ok";
    return plat::type_name_of(run.exception()) + ": " + plat::message_of(run.exception());
}

bool RunItem(plat::testing::EngineHarness& harness, Services& services) {
    return RunItemOutcome(harness, services) == "ok";
}

using zarn::testing::Names;

TEST(ProfileServiceBootstrapper, AFirstStartWritesTheEmptyProfile) {
    plat::testing::EngineHarness harness;
    Services services;
    const auto* memoryService = services.Profile.get();
    ASSERT_TRUE(RunItem(harness, services));
    EXPECT_NE(services.Profile.get(), memoryService) << "the persistent service replaces the in-memory one";
    const auto file = harness.persistent_path() / "profile";
    ASSERT_TRUE(plat::sys::fs::exists(file));
    EXPECT_NE(plat::sys::fs::read_all_text(file).find(R"("dataProcessingState":"None")"), std::string::npos);
}

TEST(ProfileServiceBootstrapper, AQueuedDeletionWithoutAnAccountIsDone) {
    plat::testing::EngineHarness harness;
    plat::sys::fs::write_all_atomic(
        harness.persistent_path() / "profile",
        std::string_view(R"({"runs":2,"consent":{"age":20,"status":"Given","dataProcessingState":"Queued"}})"));
    Services services;
    ASSERT_TRUE(RunItem(harness, services));
    const PlayerProfile& profile = *services.Profile->PlayerProfile();
    EXPECT_EQ(profile.Runs(), 2);
    EXPECT_EQ(profile.AsProfile().Consent.DataProcessingState, DataProcessingJobState::Done);
    EXPECT_NE(
        plat::sys::fs::read_all_text(harness.persistent_path() / "profile").find(R"("dataProcessingState":"Done")"),
        std::string::npos);
}

TEST(ProfileServiceBootstrapper, ACorruptProfileIsSurvivedAndWrittenAgain) {
    plat::testing::EngineHarness harness;
    plat::sys::fs::write_all_atomic(harness.persistent_path() / "profile", std::string_view("null"));
    Services services;
    ASSERT_TRUE(RunItem(harness, services)) << "a null profile no longer fails every start";
    EXPECT_EQ(services.Profile->PlayerProfile()->Keys(), 3);
    EXPECT_TRUE(plat::sys::fs::exists(harness.persistent_path() / "profile"));
    EXPECT_EQ(plat::sys::fs::read_all_text(harness.persistent_path() / "profile.corrupt"), "null");
}

TEST(ProfileServiceBootstrapper, TheItemTakesTheDataFolderOrFailsNamingIt) {
    plat::testing::EngineHarness harness;
    const auto folder = harness.persistent_path();
    const std::string stored = R"({"runs":2})";
    plat::sys::fs::write_all_atomic(folder / "profile", std::string_view(stored));
    plat::sys::fs::write_all_atomic(folder / ".profile.nhxhv4k7.taa.tmp",
                                    std::string_view("a save a kill interrupted"));
    plat::sys::fs::write_all_atomic(folder / "nhxhv4k7.taa", std::string_view("the player's notes"));
    const std::vector<std::string> before = Names(folder);
    {
        // What another process running the game holds.
        plat::sys::FileLock other(folder / ".lock");
        ASSERT_EQ(other.state(), plat::sys::FileLock::State::held);
        Services services;
        EXPECT_EQ(RunItemOutcome(harness, services), "plat::IOException: The folder '" + folder.string() +
                                                         "' is in use by another process (it holds '" +
                                                         (folder / ".lock").string() + "').");
        EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile"), stored) << "the refused start writes nothing";
        EXPECT_EQ(Names(folder),
                  (std::vector<std::string>{".lock", ".profile.nhxhv4k7.taa.tmp", "nhxhv4k7.taa", "profile"}));
    }
    Services services;
    ASSERT_TRUE(RunItem(harness, services));
    EXPECT_EQ(services.Profile->PlayerProfile()->Runs(), 2);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".lock", "nhxhv4k7.taa", "profile"}))
        << "the interrupted save's buffer goes, nothing else";
}

TEST(ProfileServiceBootstrapper, ACorruptProfileThatCannotBeSetAsideStartsInMemoryAndStaysAsItIs) {
    plat::testing::EngineHarness harness;
    const auto folder = harness.persistent_path();
    plat::sys::fs::write_all_atomic(folder / "profile", std::string_view("{broken"));
    for (int i = 0; i < PersistentProfileStorage::CorruptedCopies; ++i)
        std::filesystem::create_directories(folder / PersistentProfileStorage::CorruptedKeyAt(i));
    Services services;
    ASSERT_EQ(RunItemOutcome(harness, services), "ok") << "the start goes on";
    EXPECT_EQ(services.Profile->PlayerProfile()->Keys(), 3) << "an empty profile";
    EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile"), "{broken") << "the item's own save stayed in memory";
}

}  // namespace
}  // namespace zarn::tubeway2
