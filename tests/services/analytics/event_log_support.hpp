#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/i_log_channel.hpp"
#include "core/log/log.hpp"
#include "meta/storage/encrypted_file_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/base/errors.hpp"
#include "services/analytics/analytics_class_values.hpp"
#include "services/analytics/analytics_constants.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"
#include "support/recording_log_channel.hpp"
#include "support/temp_folder.hpp"

namespace zarn::analytics::testing {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

using RecordingChannel = zarn::testing::RecordingLogChannel;

// Counts acknowledged events and lets a test hold the log's thread inside an acknowledgement.
class Acknowledgements {
public:
    void Observe(PersistentAnalyticsEventLog& log) {
        log.SetAcknowledgedObserver([this](std::string_view event) { OnAcknowledged(event); });
    }
    // The next acknowledgement waits until Release.
    void HoldNext() {
        std::lock_guard lock(_mutex);
        _holdNext = true;
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _changed.notify_all();
    }
    // Waits (at most 10 s) until n events are acknowledged, or one is held.
    bool WaitFor(std::size_t n) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [&] { return _events.size() >= n; });
    }
    bool WaitUntilHeld() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [&] { return _holding; });
    }
    Lines Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }

private:
    void OnAcknowledged(std::string_view event) {
        std::unique_lock lock(_mutex);
        _events.emplace_back(event);
        if (_holdNext) {
            _holdNext = false;
            _holding = true;
            _changed.notify_all();
            _changed.wait(lock, [&] { return _released; });
            _released = false;
            _holding = false;
        }
        _changed.notify_all();
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Lines _events;
    bool _holdNext = false;
    bool _holding = false;
    bool _released = false;
};

// One of the two stores the log runs over.
struct StoreKind {
    const char* Name;
    bool Encrypted;
};
inline const StoreKind kStores[] = {{"plain", false}, {"encrypted", true}};

inline std::string Text(const plat::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The buffer's entry marker, "¬" in UTF-8.
inline const std::string kMarker = "\xC2\xAC";

// A new event's JSON (a new id each time) with the custom parameters given.
inline std::string EventJson(const std::string& name, ParameterMap custom) {
    AnalyticsEvent event;
    event.EventName = name;
    event.CustomParameters = std::make_shared<const ParameterMap>(std::move(custom));
    return event.ToJsonString();
}
// The same with the one custom text "t".
inline std::string EventJson(const std::string& name, const std::string& text) {
    return EventJson(name, ParameterMap{{"t", text}});
}

// A temp data folder with the log's folder "zarn_analytics/raw" (or "enc") in it, stores over
// it and a log over the store, with a recording channel.
class EventLogFolder {
public:
    explicit EventLogFolder(bool encrypted = false)
        : Encrypted(encrypted),
          StoragePath("zarn_analytics/" + std::string(encrypted ? AnalyticsConstants::EncryptionPath
                                                                : AnalyticsConstants::NonEncryptionPath)),
          Folder(Temp.path() / StoragePath) {}

    std::shared_ptr<tubeway2::IStorage> MakeStorage() const {
        if (Encrypted) return std::make_shared<tubeway2::EncryptedFileStorage>(Folder.string());
        return std::make_shared<tubeway2::FileStorage>(Folder.string());
    }

    std::unique_ptr<PersistentAnalyticsEventLog> Open(std::int32_t thresholdKB = 512, std::int64_t limitKB = 10240,
                                                      std::shared_ptr<tubeway2::IStorage> storage = nullptr,
                                                      std::shared_ptr<IEventLogTimer> timer = nullptr) {
        return PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
            StoragePath, thresholdKB, limitKB, storage ? std::move(storage) : MakeStorage(), Log, std::move(timer));
    }

    std::string ChunkKey(int index) const {
        return StoragePath + "/Zarn_Analytics_Chunk_" + std::to_string(index) + ".log";
    }
    // What a key holds, decrypted; nothing when it is missing.
    std::optional<std::string> Read(const std::string& key) const {
        const auto storage = MakeStorage();
        if (!storage->Exists(key)) return std::nullopt;
        return Text(storage->ReadStream(key)->read_to_end());
    }
    void Put(const std::string& key, const std::string& text) const {
        plat::MemoryStream data(plat::Bytes(text.begin(), text.end()));
        MakeStorage()->Write(key, data);
    }

    zarn::testing::TempFolder Temp;
    bool Encrypted;
    std::string StoragePath;
    std::filesystem::path Folder;
    std::shared_ptr<RecordingChannel> Channel = std::make_shared<RecordingChannel>();
    common::Log Log{Channel};
};

// The log's time in a test: virtual, and each wait between failed passes lasts until the test
// lets it end (Pass), or, once automatic, ends at once; either way it moves the time on by its
// length. A wait that `stopping` ends moves nothing.
class SteppedTimer final : public IEventLogTimer {
public:
    plat::Duration Now() const override { return _clock.monotonic(); }
    void Wait(plat::Duration wait, const std::function<bool()>& stopping) override {
        std::unique_lock lock(_mutex);
        _waits.push_back(wait);
        _changed.notify_all();
        _changed.wait(lock, [&] { return _passes > 0 || _automatic || stopping(); });
        if (_passes == 0 && !_automatic) return;
        if (_passes > 0) --_passes;
        _clock.advance(wait);
    }
    void Wake() override {
        std::lock_guard lock(_mutex);
        _changed.notify_all();
    }

    // Ends the wait that runs now or the next one.
    void Pass() {
        std::lock_guard lock(_mutex);
        ++_passes;
        _changed.notify_all();
    }
    void PassAll() {
        std::lock_guard lock(_mutex);
        _automatic = true;
        _changed.notify_all();
    }
    // Waits (at most 10 s) until n waits have begun.
    bool WaitForWaits(std::size_t n) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [&] { return _waits.size() >= n; });
    }
    std::vector<plat::Duration> Waits() const {
        std::lock_guard lock(_mutex);
        return _waits;
    }

private:
    plat::ManualClock _clock;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<plat::Duration> _waits;
    int _passes = 0;
    bool _automatic = false;
};

// Polls (at most 10 s) until the condition holds: for what the log's thread does after it
// acknowledged an event.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The next body the log hands out (within 10 s), or nothing when it has none.
inline std::optional<std::string> TakeChunk(IEventLog& log) {
    const std::shared_ptr<AsyncRes> request = log.GetNextChunkForServerAsync();
    EXPECT_TRUE(request->WaitUntilReady(10s)) << "the chunk request was not answered";
    if (!request->IsReady || !request->Result) return std::nullopt;
    return Text(*request->Result);
}

// Every body, taking and consuming until the log has no data (at most `limit` requests).
inline Lines Drain(IEventLog& log, int limit = 10000) {
    Lines bodies;
    for (int i = 0; i < limit && log.HasData(); ++i) {
        std::optional<std::string> body = TakeChunk(log);
        if (!body) continue;
        bodies.push_back(*body);
        log.ConsumeChunk();
    }
    EXPECT_FALSE(log.HasData()) << "the log still has data after " << limit << " requests";
    return bodies;
}

// The class-wide values over a manual clock, for as long as it lives.
struct FreshClassValues {
    FreshClassValues() { AnalyticsClassValues::Instance().Reset(&clock); }
    ~FreshClassValues() { AnalyticsClassValues::Instance().Reset(); }
    FreshClassValues(const FreshClassValues&) = delete;
    FreshClassValues& operator=(const FreshClassValues&) = delete;

    plat::ManualClock clock;
};

}  // namespace zarn::analytics::testing
