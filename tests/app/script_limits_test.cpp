// What dasher refuses before it sets up the game: scripts that are not a small regular file or
// do not parse, and options that cannot work; and an event log that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/dasher_process.hpp"
#include "support/answered_consent.hpp"
#include "support/temp_folder.hpp"

namespace {

using zarn::testing::DasherResult;
using zarn::testing::RunDasher;

// Every "{dir}" in text replaced by the folder.
std::string InFolder(std::string text, const std::filesystem::path& folder) {
    // The search resumes where the last replacement began and stops when no marker is left, so an
    // argument line such as "--script {dir}/home --event-log {dir}/road.log" gets both of its
    // markers filled. The 5 is the length of "{dir}".
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at))
        text.replace(at, 5, folder.string());
    return text;
}

// The output's line holding the text; empty when none does.
std::string LineWith(const std::string& output, const std::string& text) {
    // The first match decides the line; a text that occurs again further down is not looked at.
    const auto at = output.find(text);
    if (at == std::string::npos) return {};
    const auto begin = output.rfind('\n', at);
    const auto end = output.find('\n', at);
    // Without a newline before the match the line starts at 0, and begin + 1 wraps to 0 inside the
    // length, which then comes out as end. Without one after it the length is npos, the rest of
    // the output. For "a\nbc\nd" and "c", begin is 1 and end is 4, so the call is substr(2, 2),
    // "bc".
    return output.substr(begin == std::string::npos ? 0 : begin + 1, end == std::string::npos ? end : end - begin - 1);
}

TEST(ScriptLimits, RefusedBeforeTheGameIsSetUpNamingTheProblem) {
    zarn::testing::TempFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given, the NUL included. The stream is a temporary,
        // closed at the end of the statement, so the file is complete before a dasher process
        // reads it.
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    write("home", "start +0 wait state Home within 600\n");
    write("empty", "");
    write("comments", "# only a comment\n\n   # and another\n");
    write("nul", std::string("start +0 tap\nHome +1 t\0ap\n", 26));
    // One byte more than 1 MiB, 1048577 in all. It is newlines throughout, so without the size
    // check it would be refused for another reason, having no step, and the expected message would
    // not appear.
    write("large", std::string((1 << 20) + 1, '\n'));
    // A word of 65536 characters: the refusal has to quote the line's start without printing all
    // of it, which the length check in the loop below covers.
    write("long", "start +0 " + std::string(1 << 16, 'x') + "\n");
    write("nan", "start +0 wait state Home within nan\n");
    write("inf", "start +0 wait state Home within inf\n");
    write("huge", "start +0 wait state Home within 1e300\n");
    // The largest signed 64-bit number: it can be read as an integer, yet a multiplication by the
    // frames of a tick would overflow, so the limit on ticks has to refuse it first.
    write("ticks", "Home +9223372036854775807 tap\n");
    write("state", "start +0 wait state Hmoe within 5\n");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // script's file type has to be found out without waiting on it.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

    // A case that leaves out the last field expects no set-up. Arguments and messages may both
    // hold "{dir}", filled in by InFolder, since the temporary folder's path is known at run time.
    const struct {
        const char* arguments;
        int exitCode;
        const char* message;
        bool setsUp = false;  // the game starts (and makes its data folder)
    } cases[] = {
        {"--script {dir}/home --event-log {dir}/road.log", 0, "dasher: the script held", true},
        {"--script /dev/zero", 2, "dasher: cannot read the script \"/dev/zero\": it is not a regular file"},
        {"--script /dev/null", 2, "cannot read the script \"/dev/null\": it is not a regular file"},
        {"--script {dir}/fifo", 2, "cannot read the script \"{dir}/fifo\": it is not a regular file"},
        {"--script " ZARN_SOURCE_DIR "/app", 2, "cannot read the script \"" ZARN_SOURCE_DIR "/app\": it is a folder"},
        {"--script {dir}/large", 2, "cannot read the script \"{dir}/large\": it is larger than 1 MiB"},
        {"--script {dir}/missing", 2, "cannot read the script \"{dir}/missing\": No such file or directory"},
        {"--script {dir}/empty", 2, "dasher: {dir}/empty: the script has no step"},
        {"--script {dir}/comments", 2, "dasher: {dir}/comments: the script has no step"},
        {"--script {dir}/nul", 2, "{dir}/nul: script line 2: a NUL byte at column 10"},
        {"--script {dir}/long", 2, "script line 1 \"start +0 xxxxxxxxxx"},
        {"--script {dir}/nan", 2,
         "script line 1 \"start +0 wait state Home within nan\": wait needs \"within "
         "<seconds>\", more than 0 and at most 600"},
        {"--script {dir}/inf", 2, "within inf\": wait needs \"within <seconds>\", more than 0 and at most 600"},
        {"--script {dir}/huge", 2, "within 1e300\": wait needs \"within <seconds>\", more than 0 and at most 600"},
        {"--script {dir}/ticks", 2, "the offset must be +<ticks of 1/30 s>, at most +18000 (600 s)"},
        {"--script {dir}/state", 2, "unknown state \"Hmoe\"; the states are None, Home, Run"},
        {"--script {dir}/home --fps 2147483640", 2,
         "--fps must be one of 30, 60, 120 (the rates the game plays alike), not \"2147483640\""},
        {"--script {dir}/home --fps 240", 2, "--fps must be one of 30, 60, 120"},
        {"--fps 0", 2, "--fps must be one of 30, 60, 120"},
        {"--window 16384x16384", 2, "--window needs a size of 1 to 8192 pixels a side, not \"16384x16384\""},
        {"--window 8193x1000", 2, "--window needs a size of 1 to 8192 pixels a side"},
        {"--window -5x10", 2, "--window needs a size of 1 to 8192 pixels a side, not \"-5x10\""},
        {"--seed 4294967296", 2, "--seed needs a number from 0 to 4294967295, not \"4294967296\""},
        {"--seed -1", 2, "--seed needs a number from 0 to 4294967295"},
        {"--script {dir}/home --event-log {dir}/missing/road.log", 1,
         "dasher: cannot write the event log \"{dir}/missing/road.log\": No such file or directory"},
        {"--script {dir}/home --event-log {dir}", 1, "cannot write the event log \"{dir}\": Is a directory"},
        {"--script {dir}/home --event-log /dev/full", 1,
         "cannot write the event log \"/dev/full\": No space left on device", true},
    };
    for (const auto& c : cases) {
        const auto data = folder / "data";
        // The folder left by an earlier case would make the check on its existence below
        // meaningless, so each case starts without one.
        std::filesystem::remove_all(data);
        const std::string arguments = InFolder(c.arguments, folder.path());
        const DasherResult r =
            RunDasher(zarn::testing::kAnswerConsent + arguments +
                          " --network none --content " ZARN_SOURCE_DIR "/content --data " + data.string(),
                      "timeout 120");
        EXPECT_EQ(r.exit_code, c.exitCode) << arguments << "\n" << r.output;
        const std::string line = LineWith(r.output, InFolder(c.message, folder.path()));
        EXPECT_NE(line, "") << arguments << "\n" << r.output;
        // The bound matters most for the long script, whose line of over 65000 characters must not
        // come back whole.
        EXPECT_LT(line.size(), 400u) << "a short message\n" << line;
        // A refusal must come before the data folder is made. An event log on /dev/full is the
        // failing case that does set up: it can be opened, and the error comes with the writing.
        EXPECT_EQ(std::filesystem::exists(data), c.setsUp) << arguments << "\n" << r.output;
    }
}

}  // namespace
