/*
 * Gives storage tests a log that remembers warnings, a stream that breaks partway, text
 * conversions and a fixture that drives tasks by hand. Await() steps the fixture's runtime until a
 * task ends, and OutcomeOf() turns what an action throws into a string, so tests can compare
 * successes and failures in one table.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/log/i_log_channel.hpp"
#include "core/log/log.hpp"
#include "platform/async/async.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/fs.hpp"
#include "support/folder_names.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2::testing {

// Keeps every warning, for the one message the storage logs itself.
class RecordingChannel final : public common::ILogChannel {
public:
    const std::string& Name() const override { return _name; }
    // Reports every level as enabled, so a warning is not held back by a level check.
    common::LogLevel Level() const override { return common::LogLevel::All; }
    void SetLevel(common::LogLevel) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view message) override {
        // Guards the list shared with Warnings(), so a warning logged on another thread can
        // overlap a read.
        std::lock_guard lock(_mutex);
        _warnings.emplace_back(message);
    }
    void Error(std::string_view) override {}
    void Exception(const std::exception_ptr&) override {}

    // Returns a copy, which the caller can walk after the lock is released.
    std::vector<std::string> Warnings() const {
        std::lock_guard lock(_mutex);
        return _warnings;
    }

private:
    std::string _name = "storage-test";
    mutable std::mutex _mutex;
    std::vector<std::string> _warnings;
};

// Hands out `good` bytes, then calls `onFail` (if any) and throws IOException("source broke").
class FailingStream final : public plat::Stream {
public:
    FailingStream(std::string good, std::function<void()> onFail = {})
        : _good(std::move(good)), _onFail(std::move(onFail)) {}
    bool can_read() const override { return true; }
    bool can_write() const override { return false; }
    bool can_seek() const override { return false; }
    // Good bytes come out in buffer-sized pieces: "abc" read through a two-byte buffer gives 2,
    // then 1, and the third read throws. With an empty `good` the first read throws. The stream
    // never reports a normal end, so a reader cannot take the break for a short file.
    std::size_t read(std::span<std::uint8_t> buffer) override {
        if (_at < _good.size()) {
            const std::size_t n = std::min(buffer.size(), _good.size() - _at);
            std::copy_n(_good.begin() + static_cast<std::ptrdiff_t>(_at), n, buffer.begin());
            _at += n;
            return n;
        }
        // Runs before the throw, on each failing read, so a test can change something at the
        // moment of the break. If the callback throws, its exception replaces the IOException.
        if (_onFail) _onFail();
        throw plat::IOException("source broke");
    }

private:
    std::string _good;
    std::function<void()> _onFail;
    std::size_t _at = 0;
};

inline plat::MemoryStream TextStream(const std::string& text) {
    return plat::MemoryStream(plat::Bytes(text.begin(), text.end()));
}

inline std::string ReadText(plat::Stream& stream) {
    const plat::Bytes bytes = stream.read_to_end();
    return std::string(bytes.begin(), bytes.end());
}

inline std::string FileText(const std::filesystem::path& path) { return plat::sys::fs::read_all_text(path); }

using zarn::testing::Names;

// "Type: message" of a failure, for tables of expected outcomes.
inline std::string Outcome(const std::exception_ptr& failure) {
    // A null pointer means nothing was thrown and gives "ok".
    return failure ? plat::type_name_of(failure) + ": " + plat::message_of(failure) : "ok";
}

// Catches everything, so an unexpected exception type shows up as a differing string in the test.
// A value returned by the action is dropped.
template <class F>
std::string OutcomeOf(F&& action) {
    try {
        action();
        return "ok";
    } catch (...) {
        return Outcome(std::current_exception());
    }
}

// A temp folder and a deterministic runtime: pool jobs run at run_frame().
class StorageTest : public ::testing::Test {
protected:
    template <class T>
    T Await(plat::async::Task<T> task) {
        // Runs at most ten frames, so a stuck task fails the test and does not hang it. A task
        // that is already done runs none.
        for (int i = 0; i < 10 && !task.is_done(); ++i) rt.run_frame();
        EXPECT_TRUE(task.is_done()) << "the task did not end";
        return std::move(task).result();
    }

    zarn::testing::TempFolder temp;
    std::shared_ptr<RecordingChannel> channel = std::make_shared<RecordingChannel>();
    common::Log log{channel};
    plat::ManualClock clock;
    // Built from the clock, so it must stay declared after it; the same holds for the log and its
    // channel.
    plat::async::Runtime rt{clock};
};

}  // namespace zarn::tubeway2::testing
