/*
 * Collects logged errors and warnings in memory so that a test can compare them afterwards. Code
 * under test writes through the log, which passes on to the channel; the test keeps the shared
 * channel and reads copies from it. One mutex guards both lists, so messages may arrive from any
 * thread.
 */
#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/i_log_channel.hpp"
#include "core/log/log.hpp"
#include "platform/base/errors.hpp"

namespace zarn::ads::testing {

// A log channel that keeps its errors and warnings, from any thread.
class RecordingChannel final : public common::ILogChannel {
public:
    const std::string& Name() const override { return _name; }
    common::LogLevel Level() const override { return common::LogLevel::All; }
    void SetLevel(common::LogLevel) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view message) override { Keep(_warnings, message); }
    void Error(std::string_view message) override { Keep(_errors, message); }
    // Exceptions are stored as their message text among the errors, in order of arrival.
    void Exception(const std::exception_ptr& error) override { Keep(_errors, plat::message_of(error)); }

    std::vector<std::string> Errors() const {
        std::lock_guard lock(_mutex);
        return _errors;
    }
    std::vector<std::string> Warnings() const {
        std::lock_guard lock(_mutex);
        return _warnings;
    }

private:
    void Keep(std::vector<std::string>& into, std::string_view message) {
        std::lock_guard lock(_mutex);
        // The view may not outlive the call, so the text is copied into a string.
        into.emplace_back(message);
    }

    std::string _name = "ads-test";
    mutable std::mutex _mutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

struct RecordingLog {
    // Must stay declared before Log, which is built from it.
    std::shared_ptr<RecordingChannel> Channel = std::make_shared<RecordingChannel>();
    common::Log Log{Channel};
};

}  // namespace zarn::ads::testing
