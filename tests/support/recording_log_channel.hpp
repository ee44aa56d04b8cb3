#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/i_log_channel.hpp"
#include "core/log/log.hpp"
#include "platform/base/errors.hpp"

namespace zarn::testing {

// A log channel that keeps every line, as "info: ...", "warning: ...", "error: ..." or
// "exception: <message>"; from any thread.
class RecordingLogChannel final : public common::ILogChannel {
public:
    using Lines = std::vector<std::string>;

    const std::string& Name() const override { return _name; }
    common::LogLevel Level() const override { return common::LogLevel::All; }
    void SetLevel(common::LogLevel) override {}
    void Info(std::string_view message) override { Add("info: ", message); }
    void Warning(std::string_view message) override { Add("warning: ", message); }
    void Error(std::string_view message) override { Add("error: ", message); }
    void Exception(const std::exception_ptr& error) override { Add("exception: ", plat::message_of(error)); }

    Lines All() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    // The lines that start with the prefix ("error: ", "info: Calling").
    Lines Starting(std::string_view prefix) const {
        Lines out;
        for (const std::string& line : All())
            if (line.starts_with(prefix)) out.push_back(line);
        return out;
    }
    // The messages of one level without their prefix ("error: " gives the errors).
    Lines Messages(std::string_view prefix) const {
        Lines out;
        for (const std::string& line : All())
            if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
        return out;
    }
    bool Has(std::string_view line) const {
        for (const std::string& kept : All())
            if (kept == line) return true;
        return false;
    }
    void Forget() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    void Add(std::string_view level, std::string_view message) {
        std::lock_guard lock(_mutex);
        _lines.push_back(std::string(level) + std::string(message));
    }

    std::string _name = "recording";
    mutable std::mutex _mutex;
    Lines _lines;
};

// A log over its own recording channel.
struct RecordingLog {
    std::shared_ptr<RecordingLogChannel> Channel = std::make_shared<RecordingLogChannel>();
    common::Log Log{Channel};
};

}  // namespace zarn::testing
