/*
 * Funnels console output through one process-wide sink that prints lines and passes them to a
 * single replaceable listener. Plain lines and flattened exception chains both end in emit, which
 * prints and notifies under the sink's mutex. A capture installs itself as the listener, collects
 * lines under a mutex of its own, and puts the earlier listener back when destroyed.
 */
#include "platform/base/console.hpp"

#include <cstdio>

#include "platform/base/errors.hpp"

namespace plat {

std::string_view enum_name(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Log: return "Log";
        case LogSeverity::Warning: return "Warning";
        case LogSeverity::Error: return "Error";
        case LogSeverity::Exception: return "Exception";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

ConsoleSink& ConsoleSink::instance() {
    // Made on first use; the language guarantees that concurrent first calls construct it once.
    static ConsoleSink sink;
    return sink;
}

void ConsoleSink::write(LogSeverity severity, std::string_view tag, std::string_view text) {
    emit(ConsoleLine{severity, std::string(tag), std::string(text)});
}

void ConsoleSink::write_exception(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is not allowed, so an empty one is dropped here.
    if (!error) return;
    std::string text = type_name_of(error) + ": " + message_of(error);
    std::exception_ptr inner;
    try {
        // An exception_ptr can only be inspected by rethrowing it. Only our own Exception carries
        // an inner failure; anything else leaves inner null and ends the chain.
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        inner = e.inner();
    } catch (...) {
    }
    // Adds one link per pass, giving text like "A: first ---> B: second".
    while (inner) {
        text += " ---> " + type_name_of(inner) + ": " + message_of(inner);
        // The next link goes into a separate variable because inner is the exception being handled
        // until the catch ends.
        std::exception_ptr next;
        try {
            std::rethrow_exception(inner);
        } catch (const Exception& e) {
            next = e.inner();
        } catch (...) {
        }
        inner = next;
    }
    emit(ConsoleLine{LogSeverity::Exception, {}, std::move(text)});
}

void ConsoleSink::set_stack_trace(LogSeverity severity, bool enabled) {
    std::lock_guard lock(mutex_);
    // The severity's numeric value is the index, so the array needs one element per enumerator.
    stack_traces_[static_cast<int>(severity)] = enabled;
}

bool ConsoleSink::stack_trace(LogSeverity severity) const {
    std::lock_guard lock(mutex_);
    return stack_traces_[static_cast<int>(severity)];
}

ConsoleSink::Listener ConsoleSink::set_listener(Listener listener, bool echo) {
    std::lock_guard lock(mutex_);
    Listener previous = std::move(listener_);
    listener_ = std::move(listener);
    echo_ = echo;
    return previous;
}

void ConsoleSink::emit(ConsoleLine line) {
    // Held through printing and the listener call, so lines from different threads do not mix. The
    // mutex is not recursive: a listener must not call back into the sink.
    std::lock_guard lock(mutex_);
    if (echo_) {
        FILE* out = line.severity == LogSeverity::Log || line.severity == LogSeverity::Warning ? stdout : stderr;
        const char* level =
            line.severity == LogSeverity::Log ? "" : (line.severity == LogSeverity::Warning ? "Warning: " : "Error: ");
        if (line.tag.empty()) std::fprintf(out, "%s%s\n", level, line.text.c_str());
        else std::fprintf(out, "%s[%s] %s\n", level, line.tag.c_str(), line.text.c_str());
        // Flushed per line so that output appears at once even when the stream is buffered.
        std::fflush(out);
    }
    if (listener_) listener_(line);
}

ConsoleCapture::ConsoleCapture(bool echo) {
    // The listener captures this, which is why a capture can be neither copied nor moved.
    previous_ = ConsoleSink::instance().set_listener(
        [this](const ConsoleLine& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        },
        echo);
}

// Restores what this capture replaced, so nested captures must end in reverse order of creation.
ConsoleCapture::~ConsoleCapture() { ConsoleSink::instance().set_listener(std::move(previous_)); }

std::vector<ConsoleLine> ConsoleCapture::lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, since other threads may add lines once the lock is gone.
    return lines_;
}

std::vector<std::string> ConsoleCapture::texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

void ConsoleCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace plat
