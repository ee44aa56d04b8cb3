/*
 * Runs the start-up item that replaces the in-memory profile service with one backed by the data
 * folder, and checks both the service and the files it leaves. Each test seeds the harness's
 * folder, runs the item alone through the bootstrap framework, and then reads the profile from the
 * shared services and from disk. The cases cover a first start, a queued data deletion with and
 * without an account, corrupt profiles, and a folder that another process holds. Any account must
 * be placed in the services before the item runs, because the item decides about the deletion
 * during its run.
 */
#include "meta/profile/profile_service_bootstrapper.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/model/auth/auth_service.hpp"
#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/bootstrapper.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "platform/base/enum_traits.hpp"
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
    // Drives the run to its end before the result is read; the sequence and the bootstrapper are
    // locals and have to outlive it.
    harness.complete(run);
    if (run.is_succeeded()) return "ok";
    // Joining type and message lets a test compare the whole failure as one text.
    return plat::type_name_of(run.exception()) + ": " + plat::message_of(run.exception());
}

bool RunItem(plat::testing::EngineHarness& harness, Services& services) {
    return RunItemOutcome(harness, services) == "ok";
}

using zarn::testing::Names;

// An account service that holds what the test says and does nothing.
class HeldAccount final : public auth::meta::IAuthService {
public:
    // An empty id stands for no user. State and id are set separately, so a test has to pass a
    // pair that fits together.
    HeldAccount(auth::meta::AuthState state, std::string userId) : _state(state) { _user.ID = std::move(userId); }
    auth::meta::AuthState State() const override { return _state; }
    auth::meta::AuthUser User() const override { return _user; }
    // This and the operations below finish at once without touching the state, so whatever the
    // item asks for, the account stays as the test set it.
    plat::async::Task<> LoadAndRefresh(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Load(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Unload(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Delete(plat::async::CancellationToken) override { return plat::async::completed(); }
    plat::async::Task<> Register(plat::async::CancellationToken) override { return plat::async::completed(); }

private:
    auth::meta::AuthState _state;
    auth::meta::AuthUser _user;
};

TEST(ProfileServiceBootstrapper, AFirstStartWritesTheEmptyProfile) {
    plat::testing::EngineHarness harness;
    Services services;
    // Kept for its address only: the item replaces the service, so the pointer must not be
    // followed after the run.
    const auto* memoryService = services.Profile.get();
    ASSERT_TRUE(RunItem(harness, services));
    EXPECT_NE(services.Profile.get(), memoryService) << "the persistent service replaces the in-memory one";
    const auto file = harness.persistent_path() / "profile";
    ASSERT_TRUE(plat::sys::fs::exists(file));
    // The item saves during the start, so the file exists without any save by the test.
    EXPECT_NE(plat::sys::fs::read_all_text(file).find(R"("dataProcessingState":"None")"), std::string::npos);
}

TEST(ProfileServiceBootstrapper, AQueuedDeletionWithoutAnAccountIsDone) {
    plat::testing::EngineHarness harness;
    plat::sys::fs::write_all_atomic(
        harness.persistent_path() / "profile",
        std::string_view(R"({"runs":2,"consent":{"age":20,"status":"Given","dataProcessingState":"Queued"}})"));
    // No account is put into the services here, so nothing is left to delete and the item moves
    // the state from Queued to Done. The rest of the profile, such as its 2 runs, must come
    // through unchanged.
    Services services;
    ASSERT_TRUE(RunItem(harness, services));
    const PlayerProfile& profile = *services.Profile->PlayerProfile();
    EXPECT_EQ(profile.Runs(), 2);
    EXPECT_EQ(profile.AsProfile().Consent.DataProcessingState, DataProcessingJobState::Done);
    EXPECT_NE(
        plat::sys::fs::read_all_text(harness.persistent_path() / "profile").find(R"("dataProcessingState":"Done")"),
        std::string::npos);
}

// Only an account that the device still holds keeps a deletion waiting: without one (never
// registered, or gone at the account service) there is nothing left to delete it for.
TEST(ProfileServiceBootstrapper, AQueuedDeletionStaysQueuedOnlyWhileAnAccountIsHeld) {
    using auth::meta::AuthState;
    struct Case {
        const char* name;
        const char* stored;  // dataProcessingState
        AuthState state;
        const char* userId;  // "" : no user
        const char* expected;
    };
    // Only a queued deletion can change, and only without a user: Queued with user-1 stays Queued
    // whether the account is verified or merely loaded, Queued without one becomes Done, and None
    // stays None either way.
    const Case cases[] = {
        {"queued, a verified account", "Queued", AuthState::Verified, "user-1", "Queued"},
        {"queued, an account loaded offline", "Queued", AuthState::Loaded, "user-1", "Queued"},
        {"queued, no account (an unknown user left None)", "Queued", AuthState::None, "", "Done"},
        {"none, a verified account", "None", AuthState::Verified, "user-1", "None"},
        {"none, no account", "None", AuthState::None, "", "None"},
    };
    for (const Case& c : cases) {
        plat::testing::EngineHarness harness;
        const auto file = harness.persistent_path() / "profile";
        // The pieces join into one document; the first case ends in
        // "dataProcessingState":"Queued"}} with both objects closed.
        plat::sys::fs::write_all_atomic(file, std::string(R"({"runs":2,"consent":{"age":20,"status":"Given",)") +
                                                  R"("dataProcessingState":")" + c.stored + R"("}})");
        Services services;
        // The real service wraps the held account, so the item sees the account through the same
        // layer as in the game.
        services.Auth =
            std::make_shared<AuthService>(common::Log::Null(), std::make_shared<HeldAccount>(c.state, c.userId));
        ASSERT_TRUE(RunItem(harness, services)) << c.name;
        EXPECT_EQ(plat::enum_name(services.Profile->PlayerProfile()->AsProfile().Consent.DataProcessingState),
                  c.expected)
            << c.name;
        // The closing quote is part of the search, so the stored value has to match in full and
        // not just begin alike.
        EXPECT_NE(
            plat::sys::fs::read_all_text(file).find(std::string(R"("dataProcessingState":")") + c.expected + "\""),
            std::string::npos)
            << c.name << ": the stored profile says so too";
    }
}

TEST(ProfileServiceBootstrapper, ACorruptProfileIsSurvivedAndWrittenAgain) {
    plat::testing::EngineHarness harness;
    // Valid JSON, yet no profile: it parses and still has to be treated as corrupt.
    plat::sys::fs::write_all_atomic(harness.persistent_path() / "profile", std::string_view("null"));
    Services services;
    ASSERT_TRUE(RunItem(harness, services)) << "a null profile no longer fails every start";
    // The key count of an empty profile, which shows that the start fell back to one.
    EXPECT_EQ(services.Profile->PlayerProfile()->Keys(), 3);
    EXPECT_TRUE(plat::sys::fs::exists(harness.persistent_path() / "profile"));
    EXPECT_EQ(plat::sys::fs::read_all_text(harness.persistent_path() / "profile.corrupt"), "null");
}

TEST(ProfileServiceBootstrapper, TheItemTakesTheDataFolderOrFailsNamingIt) {
    plat::testing::EngineHarness harness;
    const auto folder = harness.persistent_path();
    const std::string stored = R"({"runs":2})";
    plat::sys::fs::write_all_atomic(folder / "profile", std::string_view(stored));
    // Two names that share a part: one has the form of a save's temporary file for the profile,
    // the other is a file of the player's own. The clean-up has to tell them apart by the whole
    // form.
    plat::sys::fs::write_all_atomic(folder / ".profile.nhxhv4k7.taa.tmp",
                                    std::string_view("a save a kill interrupted"));
    plat::sys::fs::write_all_atomic(folder / "nhxhv4k7.taa", std::string_view("the player's notes"));
    const std::vector<std::string> before = Names(folder);
    {
        // What another process running the game holds.
        plat::sys::FileLock other(folder / ".lock");
        // Without the lock in hand the refusal checked next would prove nothing.
        ASSERT_EQ(other.state(), plat::sys::FileLock::State::held);
        Services services;
        EXPECT_EQ(RunItemOutcome(harness, services), "plat::IOException: The folder '" + folder.string() +
                                                         "' is in use by another process (it holds '" +
                                                         (folder / ".lock").string() + "').");
        EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile"), stored) << "the refused start writes nothing";
        // Even the interrupted save's buffer is still there: cleaning up waits until the folder
        // has been taken.
        EXPECT_EQ(Names(folder),
                  (std::vector<std::string>{".lock", ".profile.nhxhv4k7.taa.tmp", "nhxhv4k7.taa", "profile"}));
    }
    // A new set of services, so nothing from the refused start carries over.
    Services services;
    ASSERT_TRUE(RunItem(harness, services));
    EXPECT_EQ(services.Profile->PlayerProfile()->Runs(), 2);
    // Compared with the list above, just the temporary file is missing; the lock file remains.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".lock", "nhxhv4k7.taa", "profile"}))
        << "the interrupted save's buffer goes, nothing else";
}

TEST(ProfileServiceBootstrapper, ACorruptProfileThatCannotBeSetAsideStartsInMemoryAndStaysAsItIs) {
    plat::testing::EngineHarness harness;
    const auto folder = harness.persistent_path();
    plat::sys::fs::write_all_atomic(folder / "profile", std::string_view("{broken"));
    // Occupies every copy name with a directory, which a file cannot replace, so the broken
    // profile has nowhere to go.
    for (int i = 0; i < PersistentProfileStorage::CorruptedCopies; ++i)
        std::filesystem::create_directories(folder / PersistentProfileStorage::CorruptedKeyAt(i));
    Services services;
    ASSERT_EQ(RunItemOutcome(harness, services), "ok") << "the start goes on";
    EXPECT_EQ(services.Profile->PlayerProfile()->Keys(), 3) << "an empty profile";
    // The item saves as part of the start, as the first-start test shows. The broken text still
    // being there means that this save did not reach the file.
    EXPECT_EQ(plat::sys::fs::read_all_text(folder / "profile"), "{broken") << "the item's own save stayed in memory";
}

}  // namespace
}  // namespace zarn::tubeway2
