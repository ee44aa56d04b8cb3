/*
 * Turns a script's text into a list of ScriptStep values, checking everything that can be checked
 * before the run. LoadScript reads the file under a size cap and passes its text to ParseScript,
 * which strips comments and blank lines and gives each remaining line to ParseLine; wait and
 * expect lines go on to ParseCondition. The first error ends the parse with std::invalid_argument,
 * and each layer adds what it knows: the line number and reason, then the file name.
 */
#include "script.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "bootstrap/model/game_state.hpp"
#include "platform/base/excerpt.hpp"

namespace zarn::app {

namespace {

constexpr std::int64_t kMaxTicks = kScriptSeconds * kScriptTicksPerSecond;

// Parts of a line are quoted by their first characters only: a line may be as long as the file.
std::string Quote(std::string_view text) { return "\"" + plat::excerpt(text) + "\""; }

// Does not return, so the parsing code after a failed check can rely on the checked value.
[[noreturn]] void Fail(int line, const std::string& text, const std::string& why) {
    throw std::invalid_argument("script line " + std::to_string(line) + " " + Quote(text) + ": " + why);
}

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// \"12x\" is refused by the end check. It takes no leading blank or plus sign either, which is why
// ParseLine cuts the '+' off an offset first.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool IsGameState(const std::string& name) { return plat::parse_enum<tubeway2::GameState>(name).has_value(); }

// Built from the enum's own entries, so the names in error messages follow the enum when a state
// is added.
std::string GameStates() {
    std::string names;
    for (const auto& entry : tubeway2::kGameStateEntries)
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

// The condition is the rest of the line (for a wait, up to its " within <seconds>").
void ParseCondition(const std::string& text, ScriptStep& step) {
    // Reads from its own stream over the condition alone, so the leftover check at the end sees
    // just this text.
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    if (kind == "state") step.If = ScriptStep::Condition::State;
    else if (kind == "shown") step.If = ScriptStep::Condition::Shown;
    else if (kind == "hidden") step.If = ScriptStep::Condition::Hidden;
    else if (kind == "pressable") step.If = ScriptStep::Condition::Pressable;
    else if (kind == "text") step.If = ScriptStep::Condition::Text;
    else if (kind == "log") step.If = ScriptStep::Condition::Log;
    else Fail(step.Line, step.Text, "unknown condition " + Quote(kind));
    // A log line has spaces in it, such as \"state Run\", so this condition takes the rest of the
    // text; the other kinds take one word. With nothing left to read, the argument stays empty and
    // the next check refuses it.
    if (step.If == ScriptStep::Condition::Log) std::getline(in >> std::ws, step.Argument);
    else in >> step.Argument;
    if (step.Argument.empty()) Fail(step.Line, step.Text, "the condition " + Quote(kind) + " needs an argument");
    if (step.If == ScriptStep::Condition::State && !IsGameState(step.Argument))
        Fail(step.Line, step.Text, "unknown state " + Quote(step.Argument) + "; the states are " + GameStates());
    if (step.If == ScriptStep::Condition::Text) {
        // The expected text may contain spaces too, so it runs to the end of the condition,
        // without the blanks before it.
        std::getline(in >> std::ws, step.Expected);
        if (step.Expected.empty()) Fail(step.Line, step.Text, "the condition \"text\" needs the text");
    }
    // Catches surplus words after one-word arguments: \"state Run now\" fails on \"now\". After a
    // getline nothing is left, so log and text conditions pass.
    std::string rest;
    if (in >> rest) Fail(step.Line, step.Text, "unexpected " + Quote(rest));
}

// Expects a trimmed line without its comment, laid out as anchor, offset, verb and the verb's own
// arguments. For example, \"Run#2 +45 swipe left\" gives anchor Run, visit 2, 45 ticks (1.5 s),
// and a swipe with the argument left.
ScriptStep ParseLine(int line, const std::string& text) {
    ScriptStep step;
    step.Line = line;
    // The step keeps only an excerpt for later messages, while errors raised directly here pass
    // the full line to Fail, which shortens it itself.
    step.Text = plat::excerpt(text);
    std::istringstream in(text);
    std::string anchor, offset, verb;
    in >> anchor >> offset >> verb;
    if (verb.empty()) Fail(line, text, "needs an anchor, +ticks and a step");
    // The visit is split off before the name is checked, since \"Run#2\" is not itself a state.
    // Without a '#', the step keeps its default visit.
    if (const auto hash = anchor.find('#'); hash != std::string::npos) {
        if (!ParseNumber(anchor.substr(hash + 1), step.Visit) || step.Visit < 1)
            Fail(line, text, "the visit after '#' must be a number from 1");
        anchor.resize(hash);
    }
    if (anchor != "start" && !IsGameState(anchor))
        Fail(line, text, "unknown anchor " + Quote(anchor) + "; the anchors are start and the states " + GameStates());
    step.Anchor = anchor;
    // The size test comes first, so a lone \"+\" is refused before its digits are looked for.
    // \"+-3\" does parse, as -3, and is then caught by the test for negative ticks.
    if (offset.size() < 2 || offset[0] != '+' || !ParseNumber(offset.substr(1), step.Ticks) || step.Ticks < 0 ||
        step.Ticks > kMaxTicks)
        Fail(line, text,
             "the offset must be +<ticks of 1/30 s>, at most +" + std::to_string(kMaxTicks) + " (" +
                 std::to_string(kScriptSeconds) + " s)");
    if (verb == "press") {
        step.What = ScriptStep::Kind::Press;
        in >> step.Argument;
        if (step.Argument.empty()) Fail(line, text, "press needs a path");
    } else if (verb == "slide") {
        step.What = ScriptStep::Kind::Slide;
        // Read as text and then parsed, so that \"0.5x\" is refused as a bad value as a whole;
        // reading straight into a float would stop at the x.
        std::string value;
        in >> step.Argument >> value;
        // Written so that NaN fails too.
        if (value.empty() || !ParseNumber(value, step.Value) || !(std::abs(step.Value) <= 1e9f))
            Fail(line, text, "slide needs a path and a value");
    } else if (verb == "tap") {
        step.What = ScriptStep::Kind::Tap;
    } else if (verb == "swipe") {
        step.What = ScriptStep::Kind::Swipe;
        in >> step.Argument;
        if (step.Argument != "left" && step.Argument != "right" && step.Argument != "up" && step.Argument != "down")
            Fail(line, text, "swipe needs left, right, up or down");
    } else if (verb == "autopilot") {
        step.What = ScriptStep::Kind::Autopilot;
        in >> step.Argument;
        if (step.Argument != "on" && step.Argument != "off") Fail(line, text, "autopilot needs on or off");
    } else if (verb == "wait") {
        step.What = ScriptStep::Kind::Wait;
        std::string condition;
        std::getline(in >> std::ws, condition);
        // The last \" within \" counts, so an expected text may contain the word: in \"text A/b
        // stay within reach within 5\" the limit is 5 and the expected text is \"stay within
        // reach\". The marker is 8 characters long, hence the offset where the seconds begin.
        const auto within = condition.rfind(" within ");
        // Written so that NaN fails too.
        if (within == std::string::npos || !ParseNumber(condition.substr(within + 8), step.WithinSeconds) ||
            !(step.WithinSeconds > 0.0 && step.WithinSeconds <= static_cast<double>(kScriptSeconds)))
            Fail(line, text,
                 "wait needs \"within <seconds>\", more than 0 and at most " + std::to_string(kScriptSeconds));
        ParseCondition(condition.substr(0, within), step);
    } else if (verb == "expect") {
        step.What = ScriptStep::Kind::Expect;
        std::string condition;
        std::getline(in >> std::ws, condition);
        ParseCondition(condition, step);
    } else {
        Fail(line, text, "unknown step " + Quote(verb));
    }
    // Verbs that read a fixed number of words leave any surplus here: \"tap twice\" fails on
    // \"twice\". For wait and expect the line is already used up.
    std::string rest;
    if (in >> rest) Fail(line, text, "unexpected " + Quote(rest));
    return step;
}

[[noreturn]] void CannotRead(const std::filesystem::path& file, const std::string& why) {
    throw std::invalid_argument("cannot read the script \"" + file.string() + "\": " + why);
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The whole file, refused unless it is a regular one of at most kScriptMaxBytes. Opened without
// blocking and checked on the open descriptor, so that a FIFO or a device swapped in for the file
// is never waited on or read from.
std::string ReadScriptFile(const std::filesystem::path& file) {
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) CannotRead(file, std::strerror(errno));
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) CannotRead(file, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) CannotRead(file, "it is a folder");
    if (!S_ISREG(info.st_mode)) CannotRead(file, "it is not a regular file");
    // The shift by 20 bits turns bytes into whole MiB for the message.
    const std::string tooLarge = "it is larger than " + std::to_string(kScriptMaxBytes >> 20) + " MiB";
    if (static_cast<std::uintmax_t>(info.st_size) > kScriptMaxBytes) CannotRead(file, tooLarge);
    // One byte more than the cap tells a file that grew since.
    std::string text(kScriptMaxBytes + 1, '\0');
    std::size_t size = 0;
    // One read may return less than was asked for, so it repeats until the end of the file or a
    // full buffer; a read interrupted by a signal is simply tried again.
    while (size < text.size()) {
        const ssize_t n = ::read(in.fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) CannotRead(file, std::strerror(errno));
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    if (size > kScriptMaxBytes) CannotRead(file, tooLarge);
    // Drops the unused zero bytes, which ParseScript would otherwise refuse as NULs.
    text.resize(size);
    return text;
}

}  // namespace

std::vector<ScriptStep> ParseScript(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    std::string line;
    // Counts every line, skipped ones included, so that the numbers in messages match the file.
    // The NUL check runs before comments are cut, so a NUL inside a comment is refused as well.
    for (int number = 1; std::getline(in, line); ++number) {
        // A message would end at the NUL: say where it is instead of quoting the line.
        if (const auto nul = line.find('\0'); nul != std::string::npos)
            throw std::invalid_argument("script line " + std::to_string(number) + ": a NUL byte at column " +
                                        std::to_string(nul + 1));
        // A trailing comment needs a space before its '#', which keeps the visit in \"Run#2 +30
        // tap # jump\": the line becomes \"Run#2 +30 tap\". A line that begins with '#' is skipped
        // by the next check.
        if (const auto hash = line.find(" #"); hash != std::string::npos) line.resize(hash);
        if (const auto first = line.find_first_not_of(" \t\r"); first == std::string::npos || line[first] == '#')
            continue;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
        // Trailing blanks and the carriage return of a CRLF line are gone by now, so they cannot
        // end up in a wait's seconds or an expected text.
        steps.push_back(ParseLine(number, line.substr(line.find_first_not_of(" \t"))));
    }
    if (steps.empty()) throw std::invalid_argument("the script has no step: only blank lines and comments");
    return steps;
}

std::vector<ScriptStep> LoadScript(const std::filesystem::path& file) {
    const std::string text = ReadScriptFile(file);
    try {
        // Only parse errors get the file name put in front here; errors from reading the file
        // already name it and are thrown outside this block.
        return ParseScript(text);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(file.string() + ": " + e.what());
    }
}

}  // namespace zarn::app
