// Crash safety of the stored identity, shown by killing a process that stores identities at
// random moments.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/auth/auth_persistent_storage.hpp"
#include "backend/auth/i_auth_storage.hpp"
#include "backend/auth/identity_protection.hpp"
#include "backend/auth/persistent_storage_builder.hpp"
#include "backend/model/auth/auth_json.hpp"
#include "core/log/log.hpp"
#include "meta/storage/file_storage.hpp"
#include "meta/storage/folder_lock.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/stream.hpp"
#include "platform/native/key_file_store.hpp"
#include "platform/sys/fs.hpp"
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
std::shared_ptr<IAuthStorage> Open(const zarn::testing::TempFolder& temp,
                                   const std::shared_ptr<plat::native::KeyFileStore>& keys) {
    PersistentStorageBuilder builder("prod");
    builder.DataFolder = temp / "data";
    builder.Keys = keys;
    return builder.Build(common::Log::Null());
}

// The identity file as the storage reads it, without its asynchronous read: this process forks
// the writers, so it runs no async runtime, whose pool has threads.
AuthStoredIdentity ReadIdentity(const std::filesystem::path& folder, plat::native::KeyStore& keys) {
    const plat::Bytes file = plat::sys::fs::read_all_bytes(folder / AuthPersistentStorage::Key);
    return AuthJson::Deserialize<AuthStoredIdentity>(IdentityProtection::Open(file, "prod", keys));
}

TEST(IdentityStorageCrash, KilledStoresLeaveTheOldOrTheNewIdentityAndNoBuffer) {
    zarn::testing::TempFolder temp;
    const auto keys = std::make_shared<plat::native::KeyFileStore>(temp / "keys");
    const std::filesystem::path folder = temp / "data" / PersistentStorageBuilder::Folder / "prod";
    (void)Open(temp, keys);
    // The write a store makes, done here without a runtime.
    tubeway2::FileStorage files(folder.string());
    const plat::Bytes first = IdentityProtection::Seal(AuthJson::Serialize(Identity(0)), "prod", *keys);
    zarn::testing::KillHarness harness(zarn::testing::KillHarness::WindowFor([&] {
                                           plat::MemoryStream data(first, false);
                                           files.WriteTransactional(AuthPersistentStorage::Key, data);
                                       }),
                                       20261231);
    zarn::testing::KillTally tally;
    tally.kills = harness.Run(
        [&](const std::function<void()>& ready) {
            // The child starts the runtime's threads itself: none came with the fork.
            plat::ManualClock clock;
            plat::async::Runtime runtime(clock);
            std::shared_ptr<IAuthStorage> storage = Open(temp, keys);
            ready();
            for (int generation = tally.last + 1;; ++generation) {
                plat::async::Task<> stored = storage->StoreIdentity(Identity(generation), {});
                while (!stored.is_done()) runtime.run_frame();
                stored.result();
            }
        },
        [&](int kill) {
            // A kill during a write leaves its buffer, for the next open to remove.
            if (zarn::testing::Names(folder).size() > 2) ++tally.insideWrite;
            (void)Open(temp, keys);
            const std::vector<std::string> expected{tubeway2::FolderLock::FileName, AuthPersistentStorage::Key};
            EXPECT_EQ(zarn::testing::Names(folder), expected) << "kill " << kill << " left a buffer";
            const int generation = GenerationOf(ReadIdentity(folder, *keys));
            ASSERT_GE(generation, tally.last) << "kill " << kill << " left a torn or older identity";
            if (generation > tally.last) ++tally.advanced;
            tally.last = generation;
        });
    zarn::testing::ExpectEnoughKills(tally);
}

}  // namespace
}  // namespace zarn::auth::meta
