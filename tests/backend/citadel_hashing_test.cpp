/*
 * Checks the hashing and validating stream helpers on in-memory streams: digests over one or many
 * buffers, where a stream stands afterwards, and who closes it. Sources are tasks that have
 * already ended, so the helpers' tasks are inspected directly, without a runtime to run frames.
 * WatchedStream reports closing through a shared flag, which stays readable after ownership of the
 * stream has moved to the helper. Expected digests are either literals or come from Sha1Of, which
 * hashes the whole text in one call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/citadel/sha1_hasher.hpp"
#include "backend/citadel/validated.hpp"
#include "backend/model/citadel/client_manifest.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "citadel_fixtures.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"
#include "watched_stream.hpp"

namespace zarn::citadel {
namespace {

using plat::async::Task;
using testing::Fixture;
using testing::Sha1Of;
using testing::Text;
using testing::WatchedStream;

std::unique_ptr<plat::Stream> Memory(std::string_view text) {
    return std::make_unique<plat::MemoryStream>(plat::Bytes(text.begin(), text.end()));
}

TEST(CitadelHashing, CalculateSHA1GivesTheStandardDigestsAcrossBufferBoundaries) {
    struct Case {
        std::string bytes;
        std::string sha1;
    };
    // Three full buffers and a rest of 17 bytes, so the read loop must handle both repeated full
    // reads and a short last one.
    const std::string large(3 * Validated::kBufferSize + 17, 'z');
    // The literals pin the digest itself; the buffer-sized cases compare reading in pieces with
    // hashing in one call.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {std::string(Validated::kBufferSize, 'a'), Sha1Of(std::string(Validated::kBufferSize, 'a'))},
        {large, Sha1Of(large)},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<plat::Stream> stream = Memory(c.bytes);
        EXPECT_EQ(Validated::CalculateSHA1(*stream), c.sha1) << c.bytes.size() << " bytes";
        EXPECT_EQ(stream->position(), static_cast<std::int64_t>(c.bytes.size())) << "read to its end, not rewound";
    }
}

TEST(CitadelHashing, HashAndRewindHashesTheRestAndEndsAtTheStart) {
    std::unique_ptr<plat::Stream> stream = Memory("abcdef");
    // Hashing starts at the current position, here 3, so only def is hashed; the rewind goes to 0
    // and not back to 3, which makes the whole text readable again.
    stream->seek(3, plat::SeekOrigin::Begin);
    Validated::HashedStream hashed = Validated::HashAndRewind(std::move(stream));
    EXPECT_EQ(hashed.Hash, Sha1Of("def"));
    EXPECT_EQ(hashed.Stream->position(), 0);
    EXPECT_EQ(Text(*hashed.Stream), "abcdef");

    Task<Validated::HashedStream> pending = Validated::HashAndRewind(plat::async::from_result(Memory("abc")));
    ASSERT_TRUE(pending.is_succeeded());
    EXPECT_EQ(pending.result().Hash, "a9993e364706816aba3e25717850c26c9cd0d89d");

    // A source that failed has no stream to hash, so its exception becomes the result's, with the
    // message intact.
    Task<Validated::HashedStream> failed = Validated::HashAndRewind(
        plat::async::from_exception<std::unique_ptr<plat::Stream>>(std::make_exception_ptr(plat::IOException("gone"))));
    EXPECT_EQ(plat::message_of(failed.exception()), "gone") << "a failed download passes on";
}

TEST(CitadelHashing, TheHasherPassesBytesThroughAndFinishesItsDigestOnce) {
    plat::MemoryStream written;
    SHA1Hasher writer(written);
    // Two writes must add up to one digest, that of abc, and not one per write.
    writer.write(plat::as_bytes("ab"));
    writer.write(plat::as_bytes("c"));
    EXPECT_EQ(std::string(written.bytes().begin(), written.bytes().end()), "abc");
    EXPECT_EQ(writer.Hash(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(writer.Hash(), "a9993e364706816aba3e25717850c26c9cd0d89d") << "asked twice, finished once";
    EXPECT_EQ(plat::sys::hex_lower(writer.GetHash()), writer.Hash());
    // Asking for the hash finished the digest, so offering further bytes throws instead of giving
    // a hash that leaves them out.
    EXPECT_THROW(writer.GetHash(plat::as_bytes("more")), plat::InvalidOperationException);

    plat::MemoryStream source(plat::Bytes{'h', 'e', 'l', 'l', 'o'}, false);
    SHA1Hasher reader(source);
    EXPECT_TRUE(reader.can_read());
    EXPECT_FALSE(reader.can_write());
    EXPECT_EQ(reader.length(), 5);
    // Three bytes for a five-byte text: after hel, a read of lo leaves an old l in the last place,
    // which must not enter the digest.
    std::uint8_t buffer[3];
    std::string read;
    while (const std::size_t n = reader.read(buffer)) read.append(reinterpret_cast<const char*>(buffer), n);
    EXPECT_EQ(read, "hello");
    EXPECT_EQ(reader.position(), 5);
    EXPECT_EQ(reader.GetStringHash(), Sha1Of("hello")) << "exactly the bytes each read returned";
    reader.seek(0, plat::SeekOrigin::Begin);
    EXPECT_EQ(source.position(), 0) << "seeking reaches the inner stream";
    // The digest is already finished, so moving back to the start does not change it.
    EXPECT_EQ(reader.Hash(), Sha1Of("hello"));
    reader.close();
    EXPECT_FALSE(source.is_closed()) << "the hasher does not own the stream it wraps";
}

TEST(CitadelHashing, DeserializeAndDisposeClosesTheStreamHoweverItEnds) {
    struct Case {
        std::string text;
        std::string failure;  // type, empty for success
        std::string message;
    };
    // null gives no record and an empty object gives an invalid one, yet both end in
    // ValidationException; text cut after 40 characters fails earlier, in parsing. An empty
    // message leaves the wording unchecked.
    const Case cases[] = {
        {Fixture("client_manifest.json"), "", ""},
        {"null", "zarn::citadel::ValidationException", "zarn::citadel::ClientManifest was invalid"},
        {Fixture("manifest_empty.json"), "zarn::citadel::ValidationException",
         "zarn::citadel::ClientManifest was invalid"},
        {Fixture("client_manifest.json").substr(0, 40), "zarn::citadel::ParsingException", ""},
    };
    for (const Case& c : cases) {
        auto closed = std::make_shared<bool>(false);
        Task<ClientManifest> parsed = Validated::DeserializeAndDispose<ClientManifest>(
            plat::async::from_result(std::unique_ptr<plat::Stream>(std::make_unique<WatchedStream>(c.text, closed))));
        ASSERT_TRUE(parsed.is_done());
        EXPECT_TRUE(*closed) << c.text;
        if (c.failure.empty()) {
            EXPECT_EQ(parsed.result().Game, "dasher");
            continue;
        }
        EXPECT_EQ(plat::type_name_of(parsed.exception()), c.failure) << c.text;
        if (!c.message.empty()) {
            EXPECT_EQ(plat::message_of(parsed.exception()), c.message);
        }
    }
}

TEST(CitadelHashing, DeserializeAndRewindHandsBackTheRecordAndTheSameBytes) {
    const std::string bytes = Fixture("set/manifest.json");
    auto closed = std::make_shared<bool>(false);
    Task<Validated::ValidatedStream<GamedataManifest>> parsed = Validated::DeserializeAndRewind<GamedataManifest>(
        plat::async::from_result(std::unique_ptr<plat::Stream>(std::make_unique<WatchedStream>(bytes, closed))));
    ASSERT_TRUE(parsed.is_succeeded());
    Validated::ValidatedStream<GamedataManifest> result = std::move(parsed).result();
    EXPECT_EQ(result.Record.Game, "dasher");
    EXPECT_EQ(result.Record.Objects.size(), 2u);
    EXPECT_FALSE(*closed);
    EXPECT_EQ(result.Stream->position(), 0);
    // Works only because the stream was rewound: CalculateSHA1 reads from the current position,
    // and from anywhere else the digest would not be the set's key.
    EXPECT_EQ(Validated::CalculateSHA1(*result.Stream), Sha1Of(bytes)) << "the stream still hashes to the set's key";

    auto failedClosed = std::make_shared<bool>(false);
    Task<Validated::ValidatedStream<GamedataManifest>> invalid = Validated::DeserializeAndRewind<GamedataManifest>(
        plat::async::from_result(std::unique_ptr<plat::Stream>(std::make_unique<WatchedStream>("{}", failedClosed))));
    EXPECT_EQ(plat::message_of(invalid.exception()), "zarn::citadel::GamedataManifest was invalid");
    // On failure the caller gets no stream back, so the helper must close it itself.
    EXPECT_TRUE(*failedClosed);
}

}  // namespace
}  // namespace zarn::citadel
