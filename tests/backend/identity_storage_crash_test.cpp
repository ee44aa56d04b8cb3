// Crash safety of the stored identity, shown by killing a process that stores identities at
// random moments.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/auth/i_auth_storage.hpp"
#include "backend/auth/persistent_storage_builder.hpp"
#include "core/log/log.hpp"
#include "meta/storage/folder_lock.hpp"
#include "platform/async/runtime.hpp"
#include "platform/native/key_file_store.hpp"
#include "support/folder_names.hpp"
#include "support/kill_harness.hpp"
#include "support/temp_folder.hpp"

namespace zarn::auth::meta {
namespace {

// An identity whose every part, and whose length, differ with the generation, so that a torn or
// mixed file never reads as one of them.
AuthStoredIdentity Identity(int generation) {
    const std::string g = std::to_string(generation);
    return AuthStoredIdentity{
        AuthUser{"user-" + g, std::string(200 + (generation * 7919) % 900, static_cast<char>('a' + generation % 26)),
                 std::nullopt, std::vector<AuthUserLink>{{AuthProvider::Play, "play-" + g}}},
        AuthRefreshToken{"refresh-" + g + "-0f5e"},
        AuthIdentityToken{"identity-" + g + "-9c2d", plat::DateTime::from_parts(2026, 1, 1).add_ticks(generation)}};
}

// The generation of the identity, or -1 when it is none of them.
int GenerationOf(const AuthStoredIdentity& identity) {
    int generation = -1;
    if (std::sscanf(identity.User.ID.c_str(), "user-%d", &generation) != 1) return -1;
    const AuthStoredIdentity expected = Identity(generation);
    return identity == expected && identity.User.Name == expected.User.Name ? generation : -1;
}

// The storage of the test's folder, opened as a start of the game opens it: the folder's lock,
// and the clean-up of a write a kill interrupted.
std::shared_ptr<IAuthStorage> Open(const std::filesystem::path& root,
                                   const std::shared_ptr<plat::native::KeyFileStore>& keys) {
    PersistentStorageBuilder builder("prod");
    builder.DataFolder = root / "data";
    builder.Keys = keys;
    return builder.Build(common::Log::Null());
}

// A runtime of its own for one step of the test, so that no pool thread outlives the step.
class Step {
public:
    template <class T>
    T Await(plat::async::Task<T> task) {
        while (!task.is_done()) _runtime.run_frame();
        return task.result();
    }

private:
    plat::ManualClock _clock;
    plat::async::Runtime _runtime{_clock};
};

// The writer's process: "<generation> <folder>" says where to store and from which generation on.
[[noreturn]] void StoreUntilKilled(const std::string& argument) {
    zarn::testing::KillHarness::ServeChild([&](const std::function<void()>& ready) {
        const std::size_t space = argument.find(' ');
        const std::filesystem::path root = argument.substr(space + 1);
        int generation = std::stoi(argument.substr(0, space));
        Step step;
        std::shared_ptr<IAuthStorage> storage = Open(root, std::make_shared<plat::native::KeyFileStore>(root / "keys"));
        ready();
        for (;; ++generation) step.Await(storage->StoreIdentity(Identity(generation), {}));
    });
}

// The writer runs an async runtime, whose pool has threads, so it runs in a process of its own
// rather than in a forked copy of this one.
TEST(IdentityStorageCrash, KilledStoresLeaveTheOldOrTheNewIdentityAndNoBuffer) {
    if (const auto argument = zarn::testing::KillHarness::ChildArgument()) StoreUntilKilled(*argument);

    zarn::testing::TempFolder temp;
    const auto keys = std::make_shared<plat::native::KeyFileStore>(temp / "keys");
    const std::filesystem::path folder = temp / "data" / PersistentStorageBuilder::Folder / "prod";
    std::int64_t window = 0;
    {
        Step step;
        std::shared_ptr<IAuthStorage> storage = Open(temp.path(), keys);
        window = zarn::testing::KillHarness::WindowFor([&] { step.Await(storage->StoreIdentity(Identity(0), {})); });
    }
    zarn::testing::KillHarness harness(window, 20261231);
    zarn::testing::KillTally tally;
    tally.kills = harness.RunExecuted(
        [&] { return std::to_string(tally.last + 1) + " " + temp.path().string(); },
        [&](int kill) {
            // A kill during a write leaves its buffer, for the next open to remove.
            if (zarn::testing::Names(folder).size() > 2) ++tally.insideWrite;
            Step step;
            std::shared_ptr<IAuthStorage> storage = Open(temp.path(), keys);
            const std::vector<std::string> expected{tubeway2::FolderLock::FileName, "identity"};
            EXPECT_EQ(zarn::testing::Names(folder), expected) << "kill " << kill << " left a buffer";
            const int generation = GenerationOf(step.Await(storage->FetchIdentity({})));
            ASSERT_GE(generation, tally.last) << "kill " << kill << " left a torn or older identity";
            if (generation > tally.last) ++tally.advanced;
            tally.last = generation;
        });
    zarn::testing::ExpectEnoughKills(tally);
}

}  // namespace
}  // namespace zarn::auth::meta
