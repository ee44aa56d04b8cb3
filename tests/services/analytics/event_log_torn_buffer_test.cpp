// A buffer cut at any byte (what a kill or a power loss can leave) loses only its cut entry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/sys/fs.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/event_log_support.hpp"

namespace zarn::analytics {
namespace {

using namespace testing;

const std::string kBufferFile = "Zarn_Analytics_Buffer.log";

// Events whose bytes hold what a cut can fall into: the bytes of "€" (which end like the marker),
// "£" and "¬", escapes and nested maps.
std::vector<std::string> Events() {
    const ParameterMap customs[] = {
        {{"t", std::string("\xE2\x82\xAC\xE2\x82\xAC\xC2\xA3")}, {"n", std::int64_t{1} << 40}},
        {{"t", std::string("a\xC2\xAC"
                           "b\"\\\n\t")},
         {"l", std::vector<std::string>{"x", "\xE2\x82\xAC"}}},
        {{"m", IntMap{{"coins", 3}}}, {"s", StringMap{{"k", "\xE2\x82\xAC"}}}},
    };
    std::vector<std::string> events;
    for (const ParameterMap& custom : customs) events.push_back(EventJson("torn", custom));
    return events;
}

std::string Body(const std::vector<std::string>& events) {
    std::string body = "{\"events\":[";
    for (std::size_t i = 0; i < events.size(); ++i) body += (i ? "," : "") + events[i];
    return body + "]}";
}

class EventLogTornBuffer : public ::testing::TestWithParam<StoreKind> {};

TEST_P(EventLogTornBuffer, ARestartKeepsTheEntriesBeforeTheCutInOrderAndTheNextEvent) {
    FreshClassValues values;
    EventLogFolder folder(GetParam().Encrypted);
    const std::vector<std::string> events = Events();
    {
        const auto log = folder.Open();
        Acknowledgements acks;
        acks.Observe(*log);
        for (const std::string& e : events) log->Append(e);
        ASSERT_TRUE(acks.WaitFor(events.size()));
    }
    const plat::Bytes stored = plat::sys::fs::read_all_bytes(folder.Folder / kBufferFile);
    const auto header = static_cast<std::size_t>(folder.MakeStorage()->HeaderSize());
    // Where each entry's marker ends, in stored bytes.
    std::vector<std::size_t> ends;
    std::size_t at = header;
    for (std::size_t i = 0; i < events.size(); ++i) {
        at += (i ? 1 : 0) + events[i].size() + 2;
        ends.push_back(at);
    }
    ASSERT_EQ(ends.back(), stored.size());
    const std::string next = Events()[0];

    for (std::size_t cut = 0; cut <= stored.size(); ++cut) {
        std::filesystem::remove_all(folder.Folder);
        std::filesystem::create_directories(folder.Folder);
        plat::sys::fs::write_all_atomic(folder.Folder / kBufferFile, plat::ByteSpan(stored).first(cut));
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (ends[i] <= cut) kept.push_back(events[i]);
        kept.push_back(next);

        const auto log = folder.Open();
        Acknowledgements acks;
        acks.Observe(*log);
        log->Append(next);
        ASSERT_TRUE(acks.WaitFor(1)) << "cut at " << cut;
        const std::optional<std::string> body = TakeChunk(*log);
        ASSERT_TRUE(body) << "cut at " << cut;
        ASSERT_EQ(*body, Body(kept)) << "cut at byte " << cut << " of " << stored.size();
        ASSERT_TRUE(nlohmann::json::accept(*body)) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, EventLogTornBuffer, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zarn::analytics
