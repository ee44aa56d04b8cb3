/*
 * Verifies which messages a Log lets through to the console and how they look there. Log hands
 * messages to a channel, whose level is a bit mask tested per severity; ConsoleCapture collects
 * the resulting lines for comparison. The null log is covered too: it is one shared instance that
 * stays silent.
 */
#include "core/log/log.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/log/log_channel_console.hpp"
#include "core/log/log_channel_null.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"

namespace zarn::common {
namespace {

using plat::ConsoleCapture;
using plat::LogSeverity;

// Number of console lines by severity after one call of each logging method, so every count is 0
// or 1 here.
struct Written {
    int infos = 0, warnings = 0, errors = 0, exceptions = 0;
};

// Logs one message of each kind through a fresh channel and counts what arrived. The capture
// exists before the first message and is local, so one case's lines don't leak into the next.
Written WriteAll(LogLevel level) {
    ConsoleCapture capture;
    Log log(std::make_shared<LogChannelConsole>("game", level));
    log.Info("i");
    log.Warning("w");
    log.Error("e");
    log.Exception(std::make_exception_ptr(plat::InvalidOperationException("x")));
    Written w;
    for (const auto& line : capture.lines()) {
        switch (line.severity) {
            case LogSeverity::Log: w.infos++; break;
            case LogSeverity::Warning: w.warnings++; break;
            case LogSeverity::Error: w.errors++; break;
            case LogSeverity::Exception: w.exceptions++; break;
        }
    }
    return w;
}

TEST(Log, TheLevelMaskFiltersEachSeverity) {
    struct Case {
        LogLevel level;
        Written expected;
    };
    // Exceptions pass with the Error bit: Error alone gives {0, 0, 1, 1}, and Warning | Info drops
    // both. Debug alone lets none of the four kinds through.
    const Case cases[] = {
        {static_cast<LogLevel>(7), {1, 1, 1, 1}},
        {LogLevel::Error, {0, 0, 1, 1}},
        {LogLevel::None, {0, 0, 0, 0}},
        {LogLevel::Warning | LogLevel::Info, {1, 1, 0, 0}},
        {LogLevel::All, {1, 1, 1, 1}},
        {LogLevel::Debug, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Written w = WriteAll(c.level);
        EXPECT_EQ(w.infos, c.expected.infos) << "level " << static_cast<int>(c.level);
        EXPECT_EQ(w.warnings, c.expected.warnings) << "level " << static_cast<int>(c.level);
        EXPECT_EQ(w.errors, c.expected.errors) << "level " << static_cast<int>(c.level);
        EXPECT_EQ(w.exceptions, c.expected.exceptions) << "level " << static_cast<int>(c.level);
    }
}

TEST(Log, MessagesAreTaggedWithTheChannelAndExceptionsAreNot) {
    ConsoleCapture capture;
    Log log(std::make_shared<LogChannelConsole>("level_generation", LogLevel::All));
    // 2.25 is exact in binary, so this is a true tie, and the expected 2.3 shows that halves round
    // away from zero; rounding to even would give 2.2.
    log.WarningFormat("Chunk {0} took {1:0.0} ms", "A", 2.25);
    log.Exception(std::make_exception_ptr(plat::FormatException("bad")));
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].tag, "level_generation");
    EXPECT_EQ(lines[0].text, "Chunk A took 2.3 ms");
    // An exception line carries no tag, and its text is the type name followed by the message.
    EXPECT_EQ(lines[1].tag, "");
    EXPECT_EQ(lines[1].text, "plat::FormatException: bad");
}

TEST(Log, AllPassesBitsBeyondDebug) {
    LogChannelConsole channel("x", LogLevel::All);
    // 64 stands for a level with no name of its own: All must accept it, so it can't be treated as
    // just the sum of the named bits.
    EXPECT_TRUE(channel.ShouldLog(static_cast<LogLevel>(64)));
    channel.SetLevel(LogLevel::Error);
    EXPECT_FALSE(channel.ShouldLog(LogLevel::Info));
}

TEST(Log, TheNullLogDropsEverythingAndKeepsItsLevel) {
    ConsoleCapture capture;
    const Log& log = Log::Null();
    log.Info("i");
    log.Error("e");
    log.Exception(std::make_exception_ptr(std::runtime_error("x")));
    // The null log is shared by the whole process, so a level set by one user must have no effect;
    // otherwise it would change for everybody.
    log.Channel().SetLevel(LogLevel::All);
    EXPECT_EQ(log.Channel().Level(), LogLevel::None);
    EXPECT_EQ(log.Channel().Name(), "null");
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(&Log::Null().Channel(), &log.Channel()) << "one shared null log";
}

TEST(Log, RequiresAChannel) { EXPECT_THROW(Log(nullptr), plat::ArgumentNullException); }

}  // namespace
}  // namespace zarn::common
