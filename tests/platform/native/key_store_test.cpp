/*
 * Checks that a KeyStore opens only what was sealed with its own key and the same context bytes,
 * and that the file-backed store keeps that key on disk correctly. MemoryKeyStore covers the
 * sealing itself, KeyFileStore the file: when it is made, its modes, a damaged key, and several
 * processes creating it together. The last test covers how an engine's configuration picks the
 * folder. In all of them encrypting may create a key, while decrypting never does.
 */
#include "platform/native/key_store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/key_file_store.hpp"
#include "platform/native/memory_key_store.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace plat::native {
namespace {

namespace fs = plat::sys::fs;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The mask keeps the permission, setuid, setgid and sticky bits and drops the file type that
// st_mode also holds.
unsigned ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KeyStore, EncryptsUnderItsOwnKeyOnly) {
    MemoryKeyStore store, other;
    const Bytes sealed = store.encrypt(as_bytes("secret"), as_bytes("dev"));
    // Sealing adds a fixed number of bytes to the 6 of "secret", whatever the message is.
    EXPECT_EQ(sealed.size(), 6 + KeyStore::kOverhead);
    EXPECT_EQ(Text(store.decrypt(sealed, as_bytes("dev"))), "secret");
    EXPECT_NE(store.encrypt(as_bytes("secret"), as_bytes("dev")), sealed) << "a fresh nonce every time";
    // The second argument is bound to the sealed bytes: the key is right here, but a different
    // context still fails.
    EXPECT_THROW((void)store.decrypt(sealed, as_bytes("prod")), sys::CryptographicException);
    (void)other.encrypt(as_bytes("x"), {});
    // The encryption just before gave this store a key of its own, so the failure comes from a
    // wrong key and not from a missing one.
    EXPECT_THROW((void)other.decrypt(sealed, as_bytes("dev")), sys::CryptographicException);
    MemoryKeyStore fresh;
    EXPECT_THROW((void)fresh.decrypt(sealed, as_bytes("dev")), sys::CryptographicException) << "no key yet";
    // One byte less than the overhead is too short even for an empty message.
    EXPECT_THROW((void)store.decrypt(Bytes(KeyStore::kOverhead - 1), {}), sys::CryptographicException);
}

TEST(KeyStore, TheKeyFileIsMadeOnFirstEncryptionOnlyWithPrivateModes) {
    zarn::testing::TempFolder temp;
    const std::filesystem::path folder = temp / "deep" / "keys";
    KeyFileStore reader(folder);
    EXPECT_THROW((void)reader.decrypt(Bytes(40), {}), sys::CryptographicException);
    EXPECT_FALSE(fs::exists(folder)) << "reading makes no key";

    // With the umask cleared, the modes checked below are those the store asks for itself; a usual
    // umask could hide modes that are too wide.
    const mode_t previous = ::umask(0);
    Bytes sealed;
    {
        // This store is gone before the file is reopened, so the key file alone links the sealed
        // bytes to the later store.
        KeyFileStore store(folder);
        sealed = store.encrypt(as_bytes("secret"), {});
    }
    ::umask(previous);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder / KeyFileStore::kKeyFileName), 0600u);
    EXPECT_EQ(fs::size(folder / KeyFileStore::kKeyFileName), sys::Aead::kKeySize);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{std::string(KeyFileStore::kKeyFileName)});
    EXPECT_EQ(Text(KeyFileStore(folder).decrypt(sealed, {})), "secret") << "the next run opens it";
}

TEST(KeyStore, AKeyFileOfTheWrongSizeIsMovedAsideNeverOverwritten) {
    for (const std::size_t size : {0, 31, 33, 64}) {
        SCOPED_TRACE(std::to_string(size) + " bytes");
        zarn::testing::TempFolder temp;
        const std::filesystem::path folder = temp / "keys";
        const std::filesystem::path file = folder / KeyFileStore::kKeyFileName;
        fs::create_directories(folder);
        const std::string bad(size, 'k');
        fs::write_all_atomic(file, bad);
        plat::testing::LogCapture log;
        KeyFileStore store(folder);
        // Decrypting fails for want of a usable key, and the old bytes stay readable under the
        // .corrupt name. The new key is made only by the encrypt further down.
        EXPECT_THROW((void)store.decrypt(Bytes(40), {}), sys::CryptographicException);
        EXPECT_EQ(fs::read_all_text(folder / (std::string(KeyFileStore::kKeyFileName) + ".corrupt")), bad);
        EXPECT_FALSE(fs::exists(file)) << "a read makes no new key";
        // Asserted because the message of the next check reads the first captured line.
        ASSERT_EQ(log.count(LogSeverity::Error), 1u);
        EXPECT_TRUE(log.contains("moved to")) << log.lines().front().text;

        const Bytes sealed = store.encrypt(as_bytes("secret"), {});
        EXPECT_EQ(fs::size(file), sys::Aead::kKeySize);
        EXPECT_EQ(Text(KeyFileStore(folder).decrypt(sealed, {})), "secret");
    }
}

// Processes racing to make the key all end up with the one linked first: what each sealed, the
// others open.
TEST(KeyStore, ProcessesMakingTheKeyAtOnceEndWithOneKey) {
    // Whether the processes really collide depends on scheduling, so the race is run several
    // times, each in a fresh folder.
    constexpr int kRounds = 8, kProcesses = 4;
    for (int round = 0; round < kRounds; ++round) {
        zarn::testing::TempFolder temp;
        const std::filesystem::path folder = temp / "keys";
        // The pipe is a starting gate: the children block in read, which reports end of file only
        // when every write end is closed. Each child must therefore close its own copy of go[1],
        // or it would wait for itself.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (int p = 0; p < kProcesses; ++p) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                char byte = 0;
                // Every child starts when the parent closes its end.
                if (::read(go[0], &byte, 1) != 0) ::_exit(4);
                // No exception may leave the child, or a second copy of the test run would carry
                // on from here. The _exit calls also skip the destructors of objects copied by
                // fork, temp among them.
                try {
                    KeyFileStore store(folder);
                    const Bytes sealed = store.encrypt(as_bytes("from " + std::to_string(p)), {});
                    fs::write_all_atomic(temp / ("sealed-" + std::to_string(p)), sealed);
                } catch (...) {
                    ::_exit(3);
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        // Waiting for all the children also ensures that their sealed files are complete before
        // any is read.
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // Status 3 means the child caught an exception, 4 that its read did not end as
            // expected.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child failed, status " << status;
        }
        // One store opens all four messages, which it can do only if all were sealed with the same
        // key.
        KeyFileStore reader(folder);
        for (int p = 0; p < kProcesses; ++p)
            EXPECT_EQ(Text(reader.decrypt(fs::read_all_bytes(temp / ("sealed-" + std::to_string(p))), {})),
                      "from " + std::to_string(p))
                << "round " << round;
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{std::string(KeyFileStore::kKeyFileName)})
            << "one key file, no temporary left";
    }
}

TEST(KeyStore, TheEnginesStoreLivesInTheConfiguredFolderOrBesideTheData) {
    struct Case {
        const char* keystore;
        const char* data;
        const char* folder;  // null: no folder can be named
    };
    // A configured keystore path wins. Otherwise "-keys" is added to the data path, and a trailing
    // slash must not turn that into a folder inside the data.
    const Case cases[] = {
        {"/k/keys", "/d/data", "/k/keys"},
        {"", "/d/data", "/d/data-keys"},
        {"", "/d/data/", "/d/data-keys"},
        {"", "data", "data-keys"},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        EngineConfig config;
        config.keystore_path = c.keystore;
        config.persistent_data_path = c.data;
        if (c.folder) {
            EXPECT_EQ(KeyStore::folder_of(config), std::filesystem::path(c.folder)) << c.data;
        } else {
            EXPECT_THROW((void)KeyStore::folder_of(config), InvalidOperationException);
        }
    }

    zarn::testing::TempFolder temp;
    EngineConfig config;
    config.persistent_data_path = temp / "data";
    config.keystore_path = temp / "elsewhere";
    Engine engine(config);
    const std::shared_ptr<KeyStore> store = KeyStore::of(engine);
    EXPECT_EQ(KeyStore::current(), store) << "one per engine";
    const Bytes sealed = store->encrypt(as_bytes("secret"), {});
    EXPECT_TRUE(fs::exists(temp / "elsewhere" / KeyFileStore::kKeyFileName));
    EXPECT_FALSE(fs::exists(temp / "data-keys"));
    // A plain KeyFileStore on the configured folder opens the message, so the engine's store uses
    // the same key file.
    EXPECT_EQ(Text(KeyFileStore(temp / "elsewhere").decrypt(sealed, {})), "secret");
}

}  // namespace
}  // namespace plat::native
