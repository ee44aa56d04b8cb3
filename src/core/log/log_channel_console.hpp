#pragma once

#include <atomic>
#include <string>

#include "core/log/i_log_channel.hpp"

namespace plat {
class ConsoleSink;
}

namespace zarn::common {

// Writes to the engine's console, each message tagged with the channel name, when the
// channel's mask has the message's severity.
class LogChannelConsole final : public ILogChannel {
public:
    LogChannelConsole(std::string name, LogLevel level);
    LogChannelConsole(std::string name, LogLevel level, plat::ConsoleSink& logger);

    const std::string& Name() const override { return _name; }
    LogLevel Level() const override { return _currentLevel.load(std::memory_order_relaxed); }
    void SetLevel(LogLevel level) override { _currentLevel.store(level, std::memory_order_relaxed); }
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    // Untagged, on the console's exception output, when the mask has Error.
    void Exception(const std::exception_ptr& error) override;

    bool ShouldLog(LogLevel level) const { return HasAny(Level(), level); }

private:
    std::string _name;
    std::atomic<LogLevel> _currentLevel;
    plat::ConsoleSink* _logger;
};

}  // namespace zarn::common
