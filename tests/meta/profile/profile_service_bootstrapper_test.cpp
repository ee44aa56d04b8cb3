#include "meta/profile/profile_service_bootstrapper.hpp"

#include <gtest/gtest.h>

#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/bootstrapper.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2 {
namespace {

// Runs the "profile" item alone through the start-up framework.
bool RunItem(plat::testing::EngineHarness& harness, Services& services) {
    const auto sequence = BootstrapBuilder::BuildSequential([&](BootstrapSequenceBuilder& root) {
        root.AddItem("profile", std::make_shared<ProfileServiceBootstrapper>(services));
    });
    Bootstrapper bootstrapper(common::Log::Null());
    auto run = bootstrapper.Execute(*sequence);
    harness.complete(run);
    (void)run.exception();
    return run.is_succeeded();
}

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
    plat::sys::fs::write_all_atomic(harness.persistent_path() / "profile",
                                    std::string_view(R"({"runs":2,"consent":{"age":20,"status":"Given","dataProcessingState":"Queued"}})"));
    Services services;
    ASSERT_TRUE(RunItem(harness, services));
    const PlayerProfile& profile = *services.Profile->PlayerProfile();
    EXPECT_EQ(profile.Runs(), 2);
    EXPECT_EQ(profile.AsProfile().Consent.DataProcessingState, DataProcessingJobState::Done);
    EXPECT_NE(plat::sys::fs::read_all_text(harness.persistent_path() / "profile").find(R"("dataProcessingState":"Done")"),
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

}  // namespace
}  // namespace zarn::tubeway2
