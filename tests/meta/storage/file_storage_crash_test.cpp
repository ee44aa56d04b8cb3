// Crash safety of the transactional write, shown by killing a writer at random moments.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "meta/storage/file_storage.hpp"
#include "meta/storage/support.hpp"
#include "support/kill_harness.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;

// A profile-sized document whose length and contents differ with every generation, so that any
// mix of two of them, or a cut one, fails to compare.
std::string Document(int generation) {
    std::string doc = "{\"generation\":" + std::to_string(generation) + ",\"payload\":\"";
    const int size = 3500 + (generation * 7919) % 1500;
    for (int i = 0; i < size; ++i) doc.push_back(static_cast<char>('a' + (generation + i) % 26));
    doc += "\"}";
    return doc;
}

// The generation of a complete document, or -1.
int ParseDocument(const std::string& text) {
    int generation = -1;
    if (std::sscanf(text.c_str(), "{\"generation\":%d", &generation) != 1) return -1;
    return text == Document(generation) ? generation : -1;
}

// Writes until killed.
[[noreturn]] void WriteForever(const std::string& folder, int generation) {
    FileStorage storage(folder);
    for (;; ++generation) {
        auto data = testing::TextStream(Document(generation));
        storage.WriteTransactional("profile", data);
    }
}

TEST(FileStorageCrash, KilledWriterLeavesTheOldOrTheNewDocument) {
    zarn::testing::TempFolder temp;
    const std::string folder = (temp / "profile").string();
    FileStorage storage(folder);
    // The kills land within about three writes of the start, however fast this machine writes.
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        auto first = testing::TextStream(Document(0));
        storage.WriteTransactional("profile", first);
    }
    const auto oneWrite = (std::chrono::steady_clock::now() - before) / 5;
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(oneWrite * 3).count() + 1;

    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int64_t> waitMicros(0, window);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    int kills = 0;
    int advanced = 0;
    int midWrite = 0;
    int last = 0;
    while (kills < 200 && std::chrono::steady_clock::now() < deadline) {
        zarn::testing::KilledChild writer([&](const zarn::testing::ChildReporter&) { WriteForever(folder, last + 1); });
        ASSERT_TRUE(writer.Started()) << "the writer did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
        ASSERT_TRUE(writer.Kill().KilledBySignal) << "the writer stopped by itself";
        ++kills;

        const int generation = ParseDocument(testing::FileText(std::filesystem::path(folder) / "profile"));
        ASSERT_GE(generation, last) << "kill " << kills << " left a torn or older document";
        if (generation > last) ++advanced;
        last = generation;
        // A kill during a write leaves its buffer; Prune clears such leftovers.
        if (testing::Names(folder).size() > 1) ++midWrite;
        storage.Prune({"profile"});
    }
    EXPECT_GE(kills, 20) << "too few kills within the time limit";
    EXPECT_GT(advanced, 0) << "the writer never finished a write";
    EXPECT_GT(midWrite, 0) << "no kill landed inside a write";
    RecordProperty("kills", kills);
    RecordProperty("kills_after_progress", advanced);
    RecordProperty("kills_inside_a_write", midWrite);
    std::printf("kills: %d, with progress: %d, inside a write: %d, last generation: %d, window: %lld us\n", kills,
                advanced, midWrite, last, static_cast<long long>(window));
}

}  // namespace
}  // namespace zarn::tubeway2
