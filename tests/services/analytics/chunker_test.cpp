// The chunk store: keys, limits, recovery, conversion, consuming, setting aside and reading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/analytics/analytics_chunking_exception.hpp"
#include "services/analytics/chunker.hpp"
#include "services/analytics/chunker_factory.hpp"
#include "services/analytics/event_log_support.hpp"
#include "support/folder_names.hpp"

namespace zarn::analytics {
namespace {

using testing::EventLogFolder;
using testing::Lines;

constexpr std::int64_t kKiB = 1024;

// The store is built from the folder, so the folder is declared first. It is the plain one, so a
// text's length is also its size in the store.
class ChunkerTest : public ::testing::Test {
protected:
    EventLogFolder folder;
    std::shared_ptr<tubeway2::IStorage> storage = folder.MakeStorage();

    // The created object is taken over with release() and cast down without a check, which holds
    // as long as the factory makes a Chunker.
    std::unique_ptr<Chunker> Make(std::int64_t limitKB = 10240, std::int32_t thresholdKB = 512) {
        auto made = ChunkerFactory(limitKB, thresholdKB, folder.StoragePath).Create(storage, folder.Log);
        return std::unique_ptr<Chunker>(static_cast<Chunker*>(made.release()));
    }
    // The texts of chunks 0, 1, ... while they exist.
    Lines Chunks() const {
        Lines texts;
        // Stops at the first missing index, so a chunk behind a gap does not show up in the
        // result. It reads the stored files, not the chunker's own counts.
        for (int i = 0; folder.Read(folder.ChunkKey(i)); ++i) texts.push_back(*folder.Read(folder.ChunkKey(i)));
        return texts;
    }
};

// With both values wrong, as in {0, 0}, the threshold's message wins. 2097152 KB is refused: it
// would be 2^31 bytes, one more than a signed 32-bit integer holds.
TEST_F(ChunkerTest, TheFactoryChecksThresholdFirstThenLimitAndKeysCarryTheStoragePath) {
    struct Case {
        std::int64_t limitKB;
        std::int32_t thresholdKB;
        std::string outcome;
    };
    const Case cases[] = {
        {0, 0, "plat::ArgumentException: Chunk size threshold must be >0"},
        {10240, -1, "plat::ArgumentException: Chunk size threshold must be >0"},
        {0, 512, "plat::ArgumentException: Storage limit must be >0"},
        {-5, 512, "plat::ArgumentException: Storage limit must be >0"},
        {10240, 2097152, "plat::ArgumentException: Chunk size threshold must be at most 2097151 KB (given: 2097152)"},
        {10240, 512, "ok"},
    };
    for (const Case& c : cases) {
        std::string outcome = "ok";
        try {
            ChunkerFactory(c.limitKB, c.thresholdKB, "p");
        } catch (const plat::Exception& e) {
            outcome = std::string(e.type_name()) + ": " + e.message();
        }
        EXPECT_EQ(outcome, c.outcome) << c.limitKB << " KB, threshold " << c.thresholdKB << " KB";
    }
    try {
        Chunker(10240, 0, "p/{0}", storage, folder.Log);
        ADD_FAILURE() << "expected AnalyticsChunkingException";
    } catch (const AnalyticsChunkingException& e) {
        EXPECT_EQ(e.message(), "Chunk size threshold must be greater than 0.");
    }
    EXPECT_EQ(AnalyticsChunkingException().message(), "Exception in analytics chunking subsystem.");

    const auto chunker = Make();
    // 10240 / 512 = 20 full chunks and one more, so the indices in use are 0 to 20.
    EXPECT_EQ(chunker->MaxChunkCount(), 21);
    EXPECT_EQ(chunker->StorageLimitBytes(), 10240 * kKiB);
    EXPECT_EQ(chunker->ChunkSizeThresholdBytes(), 512 * kKiB);
    EXPECT_EQ(chunker->ChunkKey(0), "zarn_analytics/raw/Zarn_Analytics_Chunk_0.log");
    // After the conversion the folder holds a single file: the buffer is gone, and the slashes in
    // the chunk's key have become underscores in the file name.
    folder.Put("Zarn_Analytics_Buffer.log", "E");
    chunker->CreateChunk("Zarn_Analytics_Buffer.log", 1);
    EXPECT_EQ(zarn::testing::Names(folder.Folder), Lines{"zarn_analytics_raw_Zarn_Analytics_Chunk_0.log"});
}

// Chunk 0 stays, 2 becomes 1 and 5 becomes 2: two moves, two warnings.
TEST_F(ChunkerTest, RecoveryClosesGapsInOrderWithAWarningEach) {
    for (const int index : {0, 2, 5}) folder.Put(folder.ChunkKey(index), "chunk " + std::to_string(index));
    // Index 21 equals MaxChunkCount, one past the last index that recovery looks at.
    folder.Put(folder.ChunkKey(21), "beyond the indices examined");
    const auto chunker = Make();
    chunker->RecoverLostChunks();
    EXPECT_EQ(chunker->ChunkCount(), 3);
    EXPECT_EQ(Chunks(), (Lines{"chunk 0", "chunk 2", "chunk 5"}));
    EXPECT_EQ(chunker->ChunkSizes(), 3 * 7);
    EXPECT_EQ(folder.Channel->Starting("warning: "),
              Lines(2, "warning: Analytics recovering lost chunk left behind from crash."));
    EXPECT_TRUE(folder.Read(folder.ChunkKey(21))) << "a chunk at the limit's index stays, never read";
}

// Two rules meet here: a buffer alone must be larger than the threshold, so exactly 512 KiB is not
// enough, while buffer and chunks together need merely reach the limit.
TEST_F(ChunkerTest, ABufferBecomesAChunkAboveTheThresholdOrWhenBufferAndChunksReachTheLimit) {
    const auto chunker = Make();
    struct Case {
        std::int64_t length;
        bool chunk;
    };
    const Case alone[] = {{0, false}, {512 * kKiB, false}, {512 * kKiB + 1, true}, {600 * kKiB, true}};
    for (const Case& c : alone) EXPECT_EQ(chunker->GetShouldCreateChunkForLength(c.length), c.chunk) << c.length;

    // 19 chunks of 512 KiB and one of 511: together with a 512 KiB buffer they hit 10240 KiB.
    const std::string full(512 * kKiB, 'x');
    for (int i = 0; i < 19; ++i) folder.Put(folder.ChunkKey(i), full);
    folder.Put(folder.ChunkKey(19), std::string(511 * kKiB, 'x'));
    // The chunker was made over an empty folder; recovery lets it count the files put there since.
    chunker->RecoverLostChunks();
    EXPECT_FALSE(chunker->IsFull());
    // The chunks hold 10239 KiB. A 512 KiB buffer takes the sum past 10240 KiB and forces a chunk,
    // though it is not above the threshold; 1023 bytes leave the sum one byte short.
    EXPECT_TRUE(chunker->GetShouldCreateChunkForLength(512 * kKiB));
    EXPECT_FALSE(chunker->GetShouldCreateChunkForLength(kKiB - 1));
    EXPECT_FALSE(chunker->GetShouldCreateChunkForLength(0));
}

TEST_F(ChunkerTest, ConvertingConsumingAndReadingKeepTheOldestFirst) {
    const auto chunker = Make();
    EXPECT_EQ(chunker->ReadChunkOrNull(), std::nullopt);
    // Consuming with no chunk there warns and does not count: ConsumeCount is 1 after the first
    // real one below.
    chunker->ConsumeChunk();
    EXPECT_EQ(folder.Channel->All(), Lines{"warning: Analytics Chunker - No chunks available to consume."});
    chunker->CreateChunk("Zarn_Analytics_Buffer.log", 0);
    EXPECT_EQ(folder.Channel->All().back(), "warning: Refusing to create empty chunk.");
    EXPECT_EQ(chunker->ChunkCount(), 0);

    for (const std::string text : {"E,F", "G", "H"}) {
        folder.Put("Zarn_Analytics_Buffer.log", text);
        chunker->CreateChunk("Zarn_Analytics_Buffer.log", static_cast<std::int64_t>(text.size()));
    }
    EXPECT_EQ(folder.Channel->All().back(),
              "info: Analytics Chunker - Converting Log to Chunk #2, Size 1, Threshold 524288");
    EXPECT_FALSE(folder.Read("Zarn_Analytics_Buffer.log")) << "the buffer is the chunk now";
    EXPECT_EQ(chunker->ChunkSizes(), 5);
    const std::optional<plat::Bytes> body = chunker->ReadChunkOrNull();
    ASSERT_TRUE(body);
    EXPECT_EQ(testing::Text(*body), R"({"events":[E,F]})");

    // Reading left chunk 0 in place; consuming takes its 3 bytes off the 5 and moves G and H down
    // by one.
    chunker->ConsumeChunk();
    EXPECT_EQ(Chunks(), (Lines{"G", "H"}));
    EXPECT_EQ(chunker->ChunkSizes(), 2);
    EXPECT_EQ(chunker->ConsumeCount(), 1u);
    // The argument must equal the current ConsumeCount. That is 1 by now, so 0 stands for the time
    // when E,F was chunk 0, and the call must not drop G in its place.
    EXPECT_FALSE(chunker->ConsumeChunkAt(0)) << "a stale count consumes nothing";
    EXPECT_EQ(Chunks(), (Lines{"G", "H"}));
    EXPECT_TRUE(chunker->ConsumeChunkAt(1));
    EXPECT_EQ(Chunks(), Lines{"H"});

    folder.Put(folder.ChunkKey(0), "");
    EXPECT_EQ(chunker->ReadChunkOrNull(), std::nullopt) << "a chunk without content yields no body";
}

TEST_F(ChunkerTest, SetAsideMovesChunk0ToTheOneRejectedSlotAndRenumbers) {
    const auto chunker = Make();
    for (int i = 0; i < 3; ++i) folder.Put(folder.ChunkKey(i), "chunk " + std::to_string(i));
    chunker->RecoverLostChunks();
    // Setting aside raises ConsumeCount just as consuming does, so the second call with 0 is
    // refused and the one with 1 takes the chunk that moved up.
    EXPECT_TRUE(chunker->SetAsideChunkAt(0));
    EXPECT_FALSE(chunker->SetAsideChunkAt(0)) << "chunk 0 changed since";
    EXPECT_TRUE(chunker->SetAsideChunkAt(1));
    EXPECT_EQ(Chunks(), Lines{"chunk 2"});
    EXPECT_EQ(chunker->ChunkCount(), 1);
    EXPECT_EQ(chunker->ConsumeCount(), 2u);
    EXPECT_EQ(folder.Read(std::string(Chunker::RejectedKey)), "chunk 1") << "the newer one replaces the older";
    // Both lines are alike because each chunk was number 0 when it was set aside and is 7 bytes
    // long.
    EXPECT_EQ(folder.Channel->Starting("error: "),
              Lines(2,
                    "error: Analytics Chunker - Set aside chunk #0 (7 bytes) as Zarn_Analytics_Rejected.log; it is "
                    "not sent."));

    folder.Put("Zarn_Analytics_Buffer.log", "buffer");
    chunker->SetAsideFile("Zarn_Analytics_Buffer.log");
    EXPECT_EQ(folder.Read(std::string(Chunker::RejectedKey)), "buffer");
    EXPECT_FALSE(folder.Read("Zarn_Analytics_Buffer.log"));
    EXPECT_EQ(chunker->ChunkCount(), 1) << "a file outside the chunks leaves them as they are";
}

}  // namespace
}  // namespace zarn::analytics
