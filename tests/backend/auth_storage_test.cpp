/*
 * Checks the layers that keep an account identity: the sealed file storage made by
 * PersistentStorageBuilder, the cache in front of a storage, and the storage that falls back to a
 * second one. The file tests build a new storage over the same folder and key store to play a new
 * run, so what it reads has to come from disk. The cache and fallback tests use an in-memory
 * storage that counts its calls, and need neither runtime nor files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "auth_test_support.hpp"
#include "backend/auth/auth_caching_storage.hpp"
#include "backend/auth/auth_migrating_storage.hpp"
#include "backend/auth/auth_persistent_storage.hpp"
#include "backend/auth/identity_protection.hpp"
#include "backend/auth/persistent_storage_builder.hpp"
#include "backend/model/auth/auth_json.hpp"
#include "core/log/logs.hpp"
#include "platform/async/runtime.hpp"
#include "platform/native/key_file_store.hpp"
#include "platform/native/memory_key_store.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::auth::meta {
namespace {

namespace fs = plat::sys::fs;
using zarn::testing::MemoryAuthStorage;

// Equal for equal n and different in its texts for different n, so one comparison tells which
// identity was read. TearDown searches the log for the tokens of "1", "2" and "3"; another n would
// have to be added there.
AuthStoredIdentity Identity(const std::string& n) {
    return AuthStoredIdentity{
        AuthUser{"user-id-" + n, "Name " + n, std::nullopt, std::vector<AuthUserLink>{{AuthProvider::Play, "p" + n}}},
        AuthRefreshToken{"refresh-token-" + n + "-7f3a9c"},
        AuthIdentityToken{"identity-token-" + n + "-51be02", plat::DateTime::from_parts(2026, 5, 6, 7, 8, 9, 1234)}};
}

// Copies by range, so zero bytes in a sealed file survive, which a C string would not allow.
std::string Text(const plat::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

bool Holds(const std::filesystem::path& file, const std::string& text) {
    return fs::read_all_text(file).find(text) != std::string::npos;
}

class AuthStorageTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::vector<std::string> secrets;
        for (const auto& n : {"1", "2", "3"})
            secrets.insert(secrets.end(), {*Identity(n).RefreshToken.Token, *Identity(n).IdentityToken.Token});
        zarn::testing::ExpectNoSecretIn(log, secrets);
    }

    // A new object on each call stands for a new run of the game. All of them share keys; without
    // that none could open the file of an earlier one.
    std::shared_ptr<IAuthStorage> Storage(const std::string& workspace = "dev") {
        PersistentStorageBuilder builder(workspace);
        builder.DataFolder = folder.path();
        builder.Keys = keys;
        return builder.Build(common::Logs::Default());
    }
    std::filesystem::path FileOf(const std::string& workspace, const char* key = AuthPersistentStorage::Key) const {
        return folder.path() / PersistentStorageBuilder::Folder / workspace / key;
    }

    template <class T>
    T Await(plat::async::Task<T> task) {
        // At most 100 frames, and nothing here moves the manual clock, so a storage task must
        // finish without waiting for time to pass.
        for (int i = 0; i < 100 && !task.is_done(); ++i) runtime.run_frame();
        return task.result();
    }
    AuthStoredIdentity Fetch(IAuthStorage& storage) { return Await(storage.FetchIdentity({})); }
    void Store(IAuthStorage& storage, const AuthStoredIdentity& identity) {
        Await(storage.StoreIdentity(identity, {}));
    }

    plat::testing::LogCapture log;
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    zarn::testing::TempFolder folder;
    std::shared_ptr<plat::native::MemoryKeyStore> keys = std::make_shared<plat::native::MemoryKeyStore>();
};

TEST_F(AuthStorageTest, ANewInstallationReadsInvalidSilently) {
    EXPECT_EQ(Fetch(*Storage()), AuthStoredIdentity::Invalid);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(AuthStorageTest, StoresNothingInTheClearAndReadsItBackInANewRun) {
    const AuthStoredIdentity identity = Identity("1");
    Store(*Storage(), identity);
    const plat::Bytes file = fs::read_all_bytes(FileOf("dev"));
    // Ends the test on a file shorter than the magic, as the comparison below would read past its
    // end.
    ASSERT_GE(file.size(), IdentityProtection::Magic.size());
    EXPECT_TRUE(std::equal(IdentityProtection::Magic.begin(), IdentityProtection::Magic.end(), file.begin()));
    for (const std::string& secret : {*identity.RefreshToken.Token, *identity.IdentityToken.Token, identity.User.ID})
        EXPECT_EQ(Text(file).find(secret), std::string::npos) << "the file holds " << secret << " in the clear";
    // The count also shows that writing left no temporary file in the folder.
    EXPECT_EQ(fs::list_files(FileOf("dev").parent_path()).size(), 2u) << "the identity and the folder's lock";
    EXPECT_EQ(Fetch(*Storage()), identity);
}

TEST_F(AuthStorageTest, APlainFileOfAnEarlierVersionIsReadAndProtectedByTheNextStore) {
    const AuthStoredIdentity identity = Identity("1");
    // No storage has been built yet, so the folder is made by hand.
    std::filesystem::create_directories(FileOf("dev").parent_path());
    // A byte order mark and white space stand before the JSON; the reader has to get past both to
    // accept a plain file.
    fs::write_all_atomic(FileOf("dev"), "\xEF\xBB\xBF \n" + AuthJson::Serialize(identity));
    auto storage = Storage();
    EXPECT_EQ(Fetch(*storage), identity);
    Store(*storage, Identity("2"));
    EXPECT_FALSE(Holds(FileOf("dev"), *Identity("2").RefreshToken.Token));
    // The field name must be gone as well, so the new file is not JSON with just its values
    // hidden.
    EXPECT_FALSE(Holds(FileOf("dev"), "refreshToken"));
    EXPECT_EQ(Fetch(*Storage()), Identity("2"));
}

// An unreadable file reads as no identity, as before; but it is kept aside, so that the account
// it may still hold is not overwritten by the one the game registers next.
TEST_F(AuthStorageTest, AnUnreadableFileIsLoggedKeptAsideAndReadsInvalid) {
    Store(*Storage(), Identity("1"));
    const plat::Bytes good = fs::read_all_bytes(FileOf("dev"));
    // Changes one bit in a copy of the good file, so each damage is tested alone. An index outside
    // the file throws instead of changing nothing.
    auto flipped = [&](std::size_t at) {
        plat::Bytes b = good;
        b.at(at) ^= 0x01;
        return Text(b);
    };
    // The file is laid out as magic, one version byte, 12 bytes of nonce, ciphertext, and the tag
    // at the end. So header - 1 is the version byte, header + 12 + 5 is the sixth byte of the
    // ciphertext, and the last byte belongs to the tag.
    const std::size_t header = IdentityProtection::Magic.size() + 1;
    // Seals the same identity for the same workspace, so the key is the one thing that does not
    // match.
    plat::native::MemoryKeyStore otherKeys;
    struct Case {
        const char* name;
        std::string file;
    };
    // First come sealed files that were damaged, cut short or closed with another key, then plain
    // texts that do not parse or hold no user, then a file of no bytes. All must end the same way.
    const Case cases[] = {
        {"magic", flipped(0)},
        {"version", flipped(header - 1)},
        {"nonce", flipped(header)},
        {"ciphertext", flipped(header + 12 + 5)},
        {"tag", flipped(good.size() - 1)},
        {"cut short", Text(good).substr(0, header + 10)},
        {"another key", Text(IdentityProtection::Seal(AuthJson::Serialize(Identity("1")), "dev", otherKeys))},
        {"malformed JSON", R"({"user":{"id":"u")"},
        {"a null user", R"({"user":null,"refreshToken":{"token":"r"}})"},
        {"a null document", "null"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::write_all_atomic(FileOf("dev"), c.file);
        // Makes the line count below speak of this one fetch.
        log.clear();
        EXPECT_EQ(Fetch(*Storage()), AuthStoredIdentity::Invalid);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].severity, plat::LogSeverity::Error);
        EXPECT_TRUE(log.lines()[0].text.starts_with("Failed parsing stored identity, error was: ("));
        EXPECT_TRUE(log.lines()[0].text.ends_with(")"));
        EXPECT_FALSE(fs::exists(FileOf("dev")));
        // The copy has the bytes of the file just written, so it takes the place of the copy left
        // by the case before. One unreadable file is kept at a time.
        EXPECT_EQ(fs::read_all_text(FileOf("dev", AuthPersistentStorage::UnreadableKey)), c.file);
    }
    Store(*Storage(), Identity("2"));
    // The last case is the empty file, so the copy is expected to be there and empty.
    EXPECT_EQ(fs::read_all_text(FileOf("dev", AuthPersistentStorage::UnreadableKey)), cases[std::size(cases) - 1].file)
        << "the next store leaves the copy alone";
    EXPECT_EQ(Fetch(*Storage()), Identity("2"));
}

TEST_F(AuthStorageTest, WorkspacesLiveApartAndAFileCopiedAcrossDoesNotOpen) {
    Store(*Storage("dev"), Identity("1"));
    Store(*Storage("prod"), Identity("2"));
    EXPECT_EQ(Fetch(*Storage("dev")), Identity("1"));
    EXPECT_EQ(Fetch(*Storage("prod")), Identity("2"));

    // Both workspaces use the same key store. The copied file is undamaged and the key is at hand;
    // what fails is the workspace it was sealed for.
    std::filesystem::copy_file(FileOf("dev"), FileOf("prod"), std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Fetch(*Storage("prod")), AuthStoredIdentity::Invalid);
    EXPECT_TRUE(log.contains("Failed parsing stored identity, error was: ("));
    EXPECT_EQ(Fetch(*Storage("dev")), Identity("1"));
}

TEST_F(AuthStorageTest, ClearRemovesTheIdentityAndTheUnreadableCopy) {
    // Built before the file is written, as this test does not create the workspace's folder
    // itself.
    auto storage = Storage();
    fs::write_all_atomic(FileOf("dev"), "{");
    // This fetch moves the bad file aside and the store below writes a good one, so Clear finds
    // both files to remove.
    EXPECT_EQ(Fetch(*storage), AuthStoredIdentity::Invalid);
    Store(*storage, Identity("1"));
    Await(storage->Clear({}));
    EXPECT_FALSE(fs::exists(FileOf("dev")));
    EXPECT_FALSE(fs::exists(FileOf("dev", AuthPersistentStorage::UnreadableKey)));
    EXPECT_EQ(Fetch(*storage), AuthStoredIdentity::Invalid);
}

// A key store that fails to read its key is no reason to give up the file: the failure passes.
TEST_F(AuthStorageTest, AKeyStoreFailurePassesAndLeavesTheFileInPlace) {
    // The memory key store cannot fail on demand, so this test builds its storages with key stores
    // on disk instead.
    keys = nullptr;
    PersistentStorageBuilder builder("dev");
    builder.DataFolder = folder.path();
    builder.Keys = std::make_shared<plat::native::KeyFileStore>(folder / "keys");
    Store(*builder.Build(common::Log::Null()), Identity("1"));

    // A plain file at the path of the key folder makes reading the key fail, while the identity
    // file itself is in order.
    fs::write_all_atomic(folder / "blocked", "a file where the key folder should be");
    builder.Keys = std::make_shared<plat::native::KeyFileStore>(folder / "blocked");
    auto blocked = builder.Build(common::Logs::Default());
    plat::async::Task<AuthStoredIdentity> fetched = blocked->FetchIdentity({});
    // Run by hand and not through Await, because the failure is what is wanted here, not a result.
    for (int i = 0; i < 10 && !fetched.is_done(); ++i) runtime.run_frame();
    EXPECT_EQ(plat::type_name_of(fetched.exception()), "plat::IOException");
    plat::async::Task<> stored = blocked->StoreIdentity(Identity("2"), {});
    for (int i = 0; i < 10 && !stored.is_done(); ++i) runtime.run_frame();
    EXPECT_EQ(plat::type_name_of(stored.exception()), "plat::IOException");
    EXPECT_FALSE(log.contains("Failed parsing stored identity"));
    // Setting the file aside is for content that cannot be read. Done here, it would cost the
    // player the account for a fault that may pass.
    EXPECT_FALSE(fs::exists(FileOf("dev", AuthPersistentStorage::UnreadableKey)));

    builder.Keys = std::make_shared<plat::native::KeyFileStore>(folder / "keys");
    // With the first key folder back, the old identity opens again, so the failed store of "2" had
    // not touched the file.
    EXPECT_EQ(Fetch(*builder.Build(common::Log::Null())), Identity("1"));
}

TEST_F(AuthStorageTest, TheBuilderRefusesAWorkspaceThatIsNoFolderName) {
    // An empty name or "." would mean the parent folder itself, ".." the one above it, and a
    // separator would lead to some other folder. The backslash is refused too, as it separates
    // folders on Windows.
    for (const char* workspace : {"", ".", "..", "a/b", "../prod", "a\\b"}) {
        try {
            (void)Storage(workspace);
            ADD_FAILURE() << "built for \"" << workspace << "\"";
        } catch (const plat::ArgumentException& e) {
            EXPECT_EQ(e.param_name(), "Workspace") << workspace;
        }
    }
    EXPECT_FALSE(fs::exists(folder.path() / PersistentStorageBuilder::Folder / "prod"));
}

TEST(AuthCachingStorage, ReadsOnceEvenWhenNothingWasStoredAndForgetsOnClear) {
    auto inner = std::make_shared<MemoryAuthStorage>();
    AuthCachingStorage cache(inner);
    EXPECT_EQ(cache.FetchIdentity({}).result(), AuthStoredIdentity::Invalid);
    EXPECT_EQ(cache.FetchIdentity({}).result(), AuthStoredIdentity::Invalid);
    // Having found nothing is remembered as an answer too. A cache that looked at the validity of
    // what it holds would read the inner storage again each time.
    EXPECT_EQ(inner->Fetches, 1);

    // Changed behind the cache's back, which shows that the answer comes from memory.
    inner->Stored = Identity("1");
    EXPECT_EQ(cache.FetchIdentity({}).result(), AuthStoredIdentity::Invalid) << "still the cached answer";
    cache.Clear({}).result();
    // Set again after the clear, so the next fetch finds an identity whether or not the clear
    // emptied the inner storage.
    inner->Stored = Identity("1");
    EXPECT_EQ(cache.FetchIdentity({}).result(), Identity("1"));
    EXPECT_EQ(inner->Fetches, 2) << "a clear makes the next fetch read again";
}

TEST(AuthCachingStorage, HoldsTheNewIdentityEvenWhenTheInnerStoreFails) {
    auto inner = std::make_shared<MemoryAuthStorage>(Identity("1"));
    AuthCachingStorage cache(inner);
    inner->StoreFailure = std::make_exception_ptr(plat::IOException("disk full"));
    plat::async::Task<> stored = cache.StoreIdentity(Identity("2"), {});
    EXPECT_EQ(plat::message_of(stored.exception()), "disk full");
    // The caller sees the failure, yet the cache goes on with the new identity for this run. Zero
    // fetches show that it did not go back to the inner storage, which was given the old one.
    EXPECT_EQ(cache.FetchIdentity({}).result(), Identity("2"));
    EXPECT_EQ(inner->Fetches, 0);
}

TEST(AuthMigratingStorage, FallsBackToAValidSourceWithoutCopyingIt) {
    struct Case {
        AuthStoredIdentity primary, source, fetched;
        int sourceFetches;
    };
    // A user without tokens does not count as an identity, whichever of the two storages holds it.
    const AuthStoredIdentity userOnly{Identity("3").User, AuthRefreshToken::Invalid, AuthIdentityToken::Invalid};
    // In the first row the primary is empty, so the source is asked once and its "2" is returned.
    // In the second the primary has "1" and the source is not asked at all. In the last the source
    // has just a user, so the result is Invalid and not that half identity.
    const Case cases[] = {
        {AuthStoredIdentity::Invalid, Identity("2"), Identity("2"), 1},
        {Identity("1"), Identity("2"), Identity("1"), 0},
        {userOnly, Identity("2"), Identity("2"), 1},
        {AuthStoredIdentity::Invalid, userOnly, AuthStoredIdentity::Invalid, 1},
    };
    for (const Case& c : cases) {
        auto primary = std::make_shared<MemoryAuthStorage>(c.primary);
        auto source = std::make_shared<MemoryAuthStorage>(c.source);
        AuthMigratingStorage migrating(common::Log::Null(), primary, source);
        EXPECT_EQ(migrating.FetchIdentity({}).result(), c.fetched) << c.fetched.ToString();
        EXPECT_EQ(source->Fetches, c.sourceFetches);
        EXPECT_EQ(primary->Stored, c.primary) << "the primary stays as it was until the next store";
        // Neither count can be negative, so a sum of 0 means that a fetch wrote to neither
        // storage.
        EXPECT_EQ(primary->Stores + source->Stores, 0);
    }
    auto primary = std::make_shared<MemoryAuthStorage>(), source = std::make_shared<MemoryAuthStorage>(Identity("2"));
    AuthMigratingStorage migrating(common::Log::Null(), primary, source);
    migrating.StoreIdentity(Identity("1"), {}).result();
    EXPECT_EQ(primary->Stored, Identity("1"));
    EXPECT_EQ(source->Stored, Identity("2")) << "stores go to the primary only";
    migrating.Clear({}).result();
    // A clear has to reach the source as well; otherwise the next fetch would fall back to it and
    // bring the cleared account back.
    EXPECT_EQ(primary->Clears + source->Clears, 2);
}

}  // namespace
}  // namespace zarn::auth::meta
