// Crash safety of the transactional write, shown by killing a writer at random moments.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "meta/storage/file_storage.hpp"
#include "meta/storage/support.hpp"
#include "support/kill_harness.hpp"

namespace zarn::tubeway2 {
namespace {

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

TEST(FileStorageCrash, KilledWriterLeavesTheOldOrTheNewDocument) {
    zarn::testing::TempFolder temp;
    const std::string folder = (temp / "profile").string();
    FileStorage storage(folder);
    zarn::testing::KillHarness harness(zarn::testing::KillHarness::WindowFor([&] {
                                           auto first = testing::TextStream(Document(0));
                                           storage.WriteTransactional("profile", first);
                                       }),
                                       20240611);
    zarn::testing::KillTally tally;
    tally.kills = harness.Run(
        [&](const std::function<void()>& ready) {
            FileStorage writer(folder);
            ready();
            for (int generation = tally.last + 1;; ++generation) {
                auto data = testing::TextStream(Document(generation));
                writer.WriteTransactional("profile", data);
            }
        },
        [&](int kill) {
            const int generation = ParseDocument(testing::FileText(std::filesystem::path(folder) / "profile"));
            ASSERT_GE(generation, tally.last) << "kill " << kill << " left a torn or older document";
            if (generation > tally.last) ++tally.advanced;
            tally.last = generation;
            // A kill during a write leaves its buffer; Prune clears such leftovers.
            if (testing::Names(folder).size() > 1) ++tally.insideWrite;
            storage.Prune({"profile"});
        });
    zarn::testing::ExpectEnoughKills(tally);
}

}  // namespace
}  // namespace zarn::tubeway2
