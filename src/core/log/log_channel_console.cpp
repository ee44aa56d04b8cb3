/*
 * Passes a message to the console sink when the channel's mask has the bit of its severity, and
 * drops it otherwise. The sink is held by plain pointer, so it must outlive the channel.
 */
#include "core/log/log_channel_console.hpp"

#include "platform/base/console.hpp"

namespace zarn::common {

LogChannelConsole::LogChannelConsole(std::string name, LogLevel level)
    : LogChannelConsole(std::move(name), level, plat::ConsoleSink::instance()) {}

LogChannelConsole::LogChannelConsole(std::string name, LogLevel level, plat::ConsoleSink& logger)
    : _name(std::move(name)), _currentLevel(level), _logger(&logger) {}

// With a mask of 3 (Error and Warning) this tests 3 & 4, which is 0, and writes nothing.
void LogChannelConsole::Info(std::string_view message) {
    if (ShouldLog(LogLevel::Info)) _logger->write(plat::LogSeverity::Log, _name, message);
}

void LogChannelConsole::Warning(std::string_view message) {
    if (ShouldLog(LogLevel::Warning)) _logger->write(plat::LogSeverity::Warning, _name, message);
}

void LogChannelConsole::Error(std::string_view message) {
    if (ShouldLog(LogLevel::Error)) _logger->write(plat::LogSeverity::Error, _name, message);
}

void LogChannelConsole::Exception(const std::exception_ptr& error) {
    if (ShouldLog(LogLevel::Error)) _logger->write_exception(error);
}

}  // namespace zarn::common
