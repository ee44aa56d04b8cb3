#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogSeverity { Log, Warning, Error, Exception };

std::string_view enum_name(LogSeverity severity);

// One line the game wrote to the console.
struct ConsoleLine {
    LogSeverity severity = LogSeverity::Log;
    std::string tag;  // empty for untagged output (exceptions)
    std::string text;
};

// The engine's console: every log channel ends here. Headless it prints to stdout (errors and
// exceptions to stderr); tests capture it. Thread-safe.
class ConsoleSink {
public:
    static ConsoleSink& instance();

    void write(LogSeverity severity, std::string_view tag, std::string_view text);
    // The failure's type name and message, then its inner failures.
    void write_exception(const std::exception_ptr& error);

    // Whether lines of a severity carry a stack trace. Kept as a setting only: this console
    // has no stack traces to print.
    void set_stack_trace(LogSeverity severity, bool enabled);
    bool stack_trace(LogSeverity severity) const;

    using Listener = std::function<void(const ConsoleLine&)>;
    // Replaces the listener (nullptr removes it) and returns the previous one. While
    // `echo` is false nothing is printed.
    Listener set_listener(Listener listener, bool echo = true);

private:
    void emit(ConsoleLine line);

    mutable std::mutex mutex_;
    Listener listener_;
    bool echo_ = true;
    bool stack_traces_[4] = {true, true, true, true};
};

// Collects every console line while alive (tests). Silent unless asked to echo.
class ConsoleCapture {
public:
    explicit ConsoleCapture(bool echo = false);
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<ConsoleLine> lines() const;
    // Texts only, for compact expectations.
    std::vector<std::string> texts() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<ConsoleLine> lines_;
    ConsoleSink::Listener previous_;
};

}  // namespace plat
