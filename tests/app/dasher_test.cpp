// The game executable, run as a player would: on the shipped content it starts up and reaches
// Home; without its game references it fails start-up and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/dasher_process.hpp"
#include "support/answered_consent.hpp"
#include "support/logged_analytics_events.hpp"
#include "support/temp_folder.hpp"

namespace {

using Result = zarn::testing::DasherResult;
using zarn::testing::kAnswerConsent;
using zarn::testing::RunDasher;

// Reads the whole file as text. A file that cannot be opened gives an empty string rather than an
// exception, so a missing profile shows up as a failed search in the calling test.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Takes its argument by value so that it can strip the trailing newlines first. Otherwise the
// search for the last newline would find the final one and return nothing. For "a\nb\n" the text
// becomes "a\nb", the last newline is at 1 and the result is "b". Empty output gives an empty
// string.
std::string LastLine(std::string output) {
    while (!output.empty() && output.back() == '\n') output.pop_back();
    // Without a newline rfind gives npos, and adding 1 wraps it round to 0.
    return output.substr(output.rfind('\n') + 1);  // from 0 when there is one line
}

// A new player's start waits at the age screen until someone answers: the runner's option answers
// the three screens as a player would, the answers are kept, and the next start asks nothing.
TEST(Dasher, AFreshStartWaitsForTheConsentAnswersWhichTheRunnerGivesAndTheNextStartKeeps) {
    // Ends in a blank because the data folder's path is appended directly. The consent option is
    // put directly in front, so it has to bring its own separator.
    const std::string options = "--frames 300 --network none --content " ZARN_SOURCE_DIR "/content --data ";
    // A folder of its own, so that the run left waiting cannot affect the answered run below,
    // which must also begin as a new player's.
    zarn::testing::TempFolder unanswered;
    const Result waiting = RunDasher(options + unanswered.path().string());
    // Waiting is not an error: the run uses up its frames and exits 0. The exit code therefore
    // cannot tell a waiting start from a finished one, and the last line has to.
    EXPECT_EQ(waiting.exit_code, 0) << waiting.output;
    EXPECT_NE(LastLine(waiting.output).find("start-up Initializing"), std::string::npos)
        << "the run ends at its frame limit with start-up waiting\n"
        << waiting.output;

    zarn::testing::TempFolder data;
    const Result answered = RunDasher(kAnswerConsent + options + data.path().string());
    ASSERT_EQ(answered.exit_code, 0) << answered.output;
    EXPECT_NE(answered.output.find("start-up Initialized, state Home"), std::string::npos) << answered.output;
    EXPECT_NE(ReadText(data / "profile").find(zarn::testing::kAnsweredConsentJson), std::string::npos)
        << ReadText(data / "profile");

    // The same data folder without the consent option. Had the answers not been kept, this run
    // would wait like the first one and still exit 0, so the check for state Home is the one that
    // proves the point.
    const Result next = RunDasher(options + data.path().string());
    ASSERT_EQ(next.exit_code, 0) << next.output;
    EXPECT_NE(next.output.find("start-up Initialized, state Home"), std::string::npos) << next.output;
}

TEST(Dasher, StartsUpAndReachesHomeWithinItsFrames) {
    zarn::testing::TempFolder data;
    // The ping's limits are virtual but its I/O real: frames to spare for a loaded machine, where
    // the answer can come many frames late. The other runs report no network and send nothing.
    const Result r = RunDasher(kAnswerConsent +
                               ("--frames 1200 --content " ZARN_SOURCE_DIR "/content --data " + data.path().string()));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Transition to None"), std::string::npos) << r.output;
    // A game stuck in a state fails here instead of hanging: the run is bounded by --frames.
    EXPECT_NE(r.output.find("Transition from None to Home"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("start-up Initialized, state Home"), std::string::npos) << r.output;
    // The shipped ping address is a closed port of this machine, and the device reported nothing.
    EXPECT_NE(r.output.find(" - IsOnline: False"), std::string::npos) << r.output;
    // No --network option is given here, which is why the status is Invalid. The offline test
    // below passes "none" and expects NoConnection, although IsOnline is False in both.
    EXPECT_NE(r.output.find(" - NetworkStatus: Invalid"), std::string::npos) << r.output;
}

TEST(Dasher, StartsOfflineWhenTheDeviceReportsNoNetwork) {
    zarn::testing::TempFolder data;
    const Result r =
        RunDasher(kAnswerConsent +
                  ("--frames 300 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string()));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find(" - IsOnline: False"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" - NetworkStatus: NoConnection"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("start-up Initialized, state Home"), std::string::npos) << r.output;
}

TEST(Dasher, TheStartUpReportListsLocalizationAndTheErrorPopupInInitialize) {
    zarn::testing::TempFolder data;
    const Result r =
        RunDasher(kAnswerConsent +
                  ("--frames 300 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string()));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // The report is checked by position: the offset of the stage's heading is where the searches
    // for its items begin, so a mention of an item earlier in the output does not count.
    const auto stage = r.output.find("-- Parallel stage(initialize): (Completed)");
    // If the heading was not found, stage is npos and this search and the next ones give npos as
    // well. Nothing is read out of range, and the assertion on stage below then stops the test.
    const auto end = r.output.find("-- preload-begin", stage);
    const auto framerate = r.output.find("---- framerate (Completed)", stage);
    const auto localization = r.output.find("---- localization (Completed)", stage);
    ASSERT_NE(stage, std::string::npos) << r.output;
    ASSERT_NE(localization, std::string::npos) << r.output;
    // framerate needs no check for npos: npos is the largest value of its type, so a missing
    // framerate line fails this comparison.
    EXPECT_LT(framerate, localization) << r.output;
    EXPECT_LT(localization, end) << "inside the stage\n" << r.output;
    const auto errorpopup = r.output.find("---- errorpopup (Completed)", stage);
    ASSERT_NE(errorpopup, std::string::npos) << r.output;
    EXPECT_LT(localization, errorpopup) << r.output;
    EXPECT_LT(errorpopup, end) << "inside the stage\n" << r.output;
}

TEST(Dasher, AFreshStartReportsCrashReportingAndLogsItsStartUpInOrderWithTheCommonProperties) {
    zarn::testing::TempFolder data;
    const Result r =
        RunDasher(kAnswerConsent +
                  ("--frames 300 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string()));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // Every item of the start-up report, in its order.
    std::vector<std::string> items;
    // Captures an item's name and status when a second parenthesis starting with a digit follows.
    // The pattern is searched for, not anchored, so a line indented with four dashes matches from
    // its last two: "---- analytics (Completed) (1" gives "analytics" and "Completed". The heading
    // "-- Parallel stage(initialize):" does not match, since a name has only lower-case letters
    // and dashes.
    const std::regex item(R"(-- ([a-z-]+) \((\w+)\) \([0-9])");
    // The iterator keeps a pointer to the regex and positions in the output, so both must be named
    // objects that outlive the loop.
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), item); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[2], "Completed") << (*it)[0] << "\n" << r.output;
        items.push_back((*it)[1]);
    }
    EXPECT_NE(std::find(items.begin(), items.end(), "crash-reporting"), items.end()) << r.output;
    EXPECT_NE(std::find(items.begin(), items.end(), "analytics"), items.end()) << r.output;
    for (const char* line : {"CrashReportingSdk Initialized:", " - Status: Available", "CrashReportingSdk Application",
                             " - Name: [DEFAULT]", " - ID: 1:", " - ProjectID: "})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;

    // Read after the run has ended, when the held-back events have been written.
    const std::vector<nlohmann::ordered_json> events = zarn::testing::LoggedAnalyticsEvents(data.path());
    std::vector<std::string> names, steps;
    for (const nlohmann::ordered_json& e : events) {
        const std::string name = e["event_name"];
        // Other events are skipped, so the game may log more during these frames without upsetting
        // the expected sequence.
        if (!name.starts_with("bootstrap") && name != "session_start") continue;
        // Consecutive steps as one entry.
        if (name != "bootstrap_step" || names.empty() || names.back() != name) names.push_back(name);
        // Stands outside the merging above, so the item of a merged step is still collected. Three
        // steps in a row add one entry to names and three to steps.
        if (name == "bootstrap_step") steps.push_back(e["custom"]["item"]);
        // Checked for the kept events only, and only that the keys are there: their values may
        // differ from run to run.
        const nlohmann::ordered_json& common = e["common"];
        for (const char* key : {"profile_id", "game_data_version", "net_type", "ab_list"})
            EXPECT_TRUE(common.contains(key)) << name << " has no common " << key << ": " << e.dump();
    }
    // Only steps are merged, and only when adjacent. A second bootstrap_start, or a step logged
    // after bootstrap_end, would add an entry and fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"session_start", "bootstrap_start", "bootstrap_step", "bootstrap_end"}));
    // Both lists are sorted because the order in which steps are logged need not be the order of
    // the report. Duplicates survive sorting, so an item logged twice or left out still makes the
    // lists differ.
    std::sort(steps.begin(), steps.end());
    std::sort(items.begin(), items.end());
    EXPECT_EQ(steps, items) << "one step per item";
}

TEST(Dasher, ContentWithoutTheErrorDialogueFailsStartUpInTheErrorPopupItem) {
    zarn::testing::TempFolder data, content;
    // The test removes a file, so it works on a copy and leaves the source tree's content as it is
    // for the other tests.
    std::filesystem::copy(ZARN_SOURCE_DIR "/content", content.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(content.path() / "catalog" / "game" / "ui" / "screen_error_dialogue.json");
    // No consent answers are given. A start that merely waited for them would exit 0, so the
    // non-zero code below has to come from the failing item.
    const Result r = RunDasher("--frames 300 --network none --content " + content.path().string() + " --data " +
                               data.path().string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Error while executing item errorpopup"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("---- errorpopup (Failed)"), std::string::npos) << "the report names it\n" << r.output;
    EXPECT_NE(r.output.find("Exception in bootstrap: "), std::string::npos) << r.output;
    // The log is read although start-up failed: exactly one session start must be there, neither
    // lost with the failure nor written twice.
    const auto events = zarn::testing::LoggedAnalyticsEvents(data.path());
    EXPECT_EQ(zarn::testing::EventsNamed(events, "session_start").size(), 1u)
        << "a failed start quits normally too, and the held events reach the log";
}

TEST(Dasher, ContentWithoutTheLanguageManifestFailsStartUpInTheLocalizationLoad) {
    zarn::testing::TempFolder data, content;
    std::filesystem::copy(ZARN_SOURCE_DIR "/content", content.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(content.path() / "package" / "localization" / "manifest.json");
    const Result r = RunDasher("--frames 300 --network none --content " + content.path().string() + " --data " +
                               data.path().string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Exception in bootstrap: "), std::string::npos) << r.output;
    // The exception in bootstrap alone would fit other failures too. This text and the next tie it
    // to the localization load and to the manifest that was removed.
    EXPECT_NE(r.output.find("The localization load loaded no culture"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("localization_strings_manifest"), std::string::npos) << "the loader names what is missing\n"
                                                                                 << r.output;
}

TEST(Dasher, AMissingGameReferencesAssetFailsStartUp) {
    zarn::testing::TempFolder data;
    // Uses a fixture folder as it stands, since nothing in it is changed by the test.
    const Result r = RunDasher("--frames 300 --network none --content " ZARN_SOURCE_DIR
                               "/tests/fixtures/content/missing_references --data " +
                               data.path().string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Exception in bootstrap: "), std::string::npos) << r.output;
    // The id of the asset that cannot be found, which a maintainer of the content needs in order
    // to trace the reference.
    EXPECT_NE(r.output.find("00000000000000000000000000000bad"), std::string::npos) << "the message names the asset\n"
                                                                                    << r.output;
}

TEST(Dasher, KeepsTheProfileBetweenStartsAndSurvivesACorruptOne) {
    zarn::testing::TempFolder data;
    // The three runs share these arguments and so the data folder. Each one starts from what the
    // run before it, or the test in between, left there.
    const std::string args =
        kAnswerConsent +
        ("--frames 400 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string());
    const Result first = RunDasher(args);
    ASSERT_EQ(first.exit_code, 0) << first.output;
    const auto profile = data.path() / "profile";
    // Asserted, because the steps below overwrite this file and would otherwise create it
    // themselves and hide that the first start wrote none.
    ASSERT_TRUE(std::filesystem::exists(profile)) << "the first start writes the profile";
    {
        // The block closes the stream, which flushes the text to the file before the next dasher
        // opens it.
        std::ofstream out(profile, std::ios::trunc);
        out << R"({"runs":7,"wallet":[{"dataTag":-1085419483,"count":9}]})";
    }
    const Result second = RunDasher(args);
    ASSERT_EQ(second.exit_code, 0) << second.output;
    std::ifstream in(profile);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named kept instead of a string.
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 7 and 9 are the values the test wrote, so finding them shows that the second run did not put
    // a new profile in their place.
    EXPECT_NE(kept.find(R"("runs":7)"), std::string::npos) << "the second start read it back: " << kept;
    EXPECT_NE(kept.find(R"("count":9)"), std::string::npos) << kept;

    {
        std::ofstream out(profile, std::ios::trunc);
        // Cut off before the value, as a half-written file would be, so it cannot be parsed as
        // JSON.
        out << R"({"runs":)";
    }
    const Result third = RunDasher(args);
    EXPECT_EQ(third.exit_code, 0) << "a corrupt profile does not stop the game\n" << third.output;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "profile.corrupt")) << "and it is kept aside";
}

// Root ignores permission bits: its dasher sees the folder read-only through a bind mount in a
// mount namespace of its own; anyone else's sees the folder without write permission.
std::string ReadOnlyLauncher(const std::filesystem::path& folder) {
    // Returns what RunDasher puts in front of the executable. For an ordinary user the permission
    // change is enough and the launcher is empty. The caller has to give the write permission back
    // afterwards.
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        return "";
    }
    // The folder becomes $0 of the inner shell, and the executable with its arguments, which
    // RunDasher appends, becomes "$@". The single quotes keep the outer shell from expanding them.
    // The bind mount comes first because the remount needs a mount point to make read-only. The &&
    // chain starts dasher only if both mounts succeed, and exec lets its exit code through. The
    // path is appended unquoted, so it must contain no blanks.
    return "unshare -m sh -c 'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"' " +
           folder.string();
}

TEST(Dasher, TheSummarySaysWhetherTheProfileReachedItsFile) {
    zarn::testing::TempFolder folder;
    const auto data = folder / "data";
    const auto profile = data / "profile";
    // The script lies beside the data folder, not in it, because the loop below deletes that
    // folder for every case.
    std::ofstream(folder / "home") << "start +0 wait state Home within 60\n";
    const std::string written = "  profile written to " + profile.string() + "\n";
    const std::string notWritten =
        "  profile not written to " + profile.string() + ": it was kept in memory only (the log says why)\n";
    // The members are filled by position. summary is a reference to one of the two strings above,
    // so these must outlive the table, and the loop can tell by address which one a case expects.
    const struct {
        const char* name;
        std::string stored;  // the profile file before the run; none when empty
        bool cannotBeSetAside = false;
        bool readOnly = false;
        const std::string& summary;
    } cases[] = {
        {"a fresh folder", "", false, false, written},
        {"a stored profile", R"({"runs":7})", false, false, written},
        // Kept in memory only: the file is left as it is.
        {"a corrupt profile that cannot be set aside", "{broken", true, false, notWritten},
        {"a read-only folder", R"({"runs":7})", false, true, notWritten},
    };
    for (const auto& c : cases) {
        // Starts every case from an empty folder, so that no profile or set-aside copy from the
        // case before remains.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (!c.stored.empty()) std::ofstream(profile) << c.stored;
        // Occupies five names with directories: i = 0 gives "profile.corrupt", and 1 to 4 give
        // "profile.corrupt.1" to "profile.corrupt.4". For the other cases the condition is false
        // at once and nothing is made.
        for (int i = 0; c.cannotBeSetAside && i < 5; ++i)
            std::filesystem::create_directories(data / ("profile.corrupt" + (i ? "." + std::to_string(i) : "")));
        // Comes after the profile and the directories have been written, since the test itself
        // could not create them once write permission is gone.
        const std::string launcher = c.readOnly ? ReadOnlyLauncher(data) : "";
        const Result r = RunDasher(kAnswerConsent + ("--script " + (folder / "home").string()) +
                                       " --network none --content " ZARN_SOURCE_DIR "/content --data " + data.string(),
                                   launcher);
        // Undoes what ReadOnlyLauncher may have done, so that the folder's contents can be deleted
        // again. It changes nothing where the permission was never removed.
        std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        // Expected in all four cases: a profile that could not be saved is reported in the summary
        // and does not turn a script that held into a failure.
        EXPECT_EQ(r.exit_code, 0) << c.name << ": the script's exit code\n" << r.output;
        EXPECT_NE(r.output.find("dasher: the script held\n"), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.summary), std::string::npos) << c.name << "\n" << r.output;
        // Compares addresses, not text: true for the cases whose reference was bound to
        // notWritten.
        if (&c.summary == &notWritten) {
            std::ifstream in(profile);
            const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(kept, c.stored) << c.name << ": the file is as it was";
        }
    }
}

TEST(Dasher, LoadsTheShippedGamedataAndFailsWhenAnObjectIsMissing) {
    zarn::testing::TempFolder data;
    const Result good =
        RunDasher(kAnswerConsent +
                  ("--frames 400 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string()));
    ASSERT_EQ(good.exit_code, 0) << good.output;
    EXPECT_NE(good.output.find("Loaded gamedata..."), std::string::npos) << good.output;
    // With no network and a fresh data folder, the set that is loaded is the one shipped with the
    // content.
    EXPECT_NE(good.output.find(" - Origin: Static"), std::string::npos) << good.output;
    EXPECT_NE(good.output.find(" - Experiment: default/default"), std::string::npos) << good.output;

    // The same content with the manifest's "perks" entry renamed: its file and hash stay valid.
    zarn::testing::TempFolder content;
    std::filesystem::copy(ZARN_SOURCE_DIR "/content", content.path(), std::filesystem::copy_options::recursive);
    const auto manifest = content.path() / "package" / "citadel" / "gamedata" / "manifest.json";
    std::string text;
    {
        std::ifstream in(manifest);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto at = text.find("\"perks\":");
    ASSERT_NE(at, std::string::npos);
    // Replaces the eight characters of "perks": (five letters, two quotes and a colon) with a name
    // of equal length, so the manifest stays well-formed and only the lookup by name fails.
    text.replace(at, 8, "\"spare\":");
    // The temporary stream is destroyed at the end of this statement, so the manifest is complete
    // on disk before dasher reads it.
    std::ofstream(manifest, std::ios::trunc) << text;
    // Runs on the data folder of the good run, whose consent answers are already stored, so the
    // option is not repeated.
    const Result bad = RunDasher("--frames 400 --network none --content " + content.path().string() + " --data " +
                                 data.path().string());
    EXPECT_NE(bad.exit_code, 0) << bad.output;
    EXPECT_NE(bad.output.find("Missing gamedata object: perks"), std::string::npos) << bad.output;
}

TEST(Dasher, HelpListsTheConsentAnswers) {
    const Result r = RunDasher("--help");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("  --answer-consent  answer each consent screen"), std::string::npos) << r.output;
}

TEST(Dasher, RejectsBadArguments) {
    // "450" is not a size at all, while "0x1000" is one with a width of 0, hence the two messages.
    // "--window --screenshot" shows that the size may be left out: the next option is not taken
    // for it. The escaped quotes in the last case reach the shell, which turns them into an empty
    // argument.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--frames many", "--frames needs a number"},
        {"--window 450", "--window needs a size WxH, not \"450\""},
        {"--window 0x1000", "--window needs a size of 1 to 8192 pixels a side"},
        {"--frames 5 --screenshot shot.bmp", "--screenshot needs --window"},
        {"--window --screenshot shot.bmp", "--screenshot needs --frames N"},
        {"--font DejaVuSans.ttf", "--font needs --window"},
        {"--network up", "--network needs none, wifi or data, not \"up\""},
        {"--keystore \"\"", "--keystore needs a folder"},
    };
    for (const auto& c : cases) {
        const Result r = RunDasher(c.arguments);
        // Code 2 stands for a refused command line. A window that cannot open gives 3, so a script
        // can tell the two apart.
        EXPECT_EQ(r.exit_code, 2) << c.arguments;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.arguments << "\n" << r.output;
    }
}

TEST(Dasher, AWindowThatCannotOpenStopsBeforeTheGameStarts) {
    // No display to open it on (SDL would draw into memory instead): the reason, exit code 3, and
    // no data folder made.
    zarn::testing::TempFolder folder;
    // The data path is a child of the temporary folder that does not exist yet, so its absence
    // afterwards shows that dasher made nothing. The launcher, env, removes the display variables
    // for this one process, which makes the result the same on a desktop and on a machine without
    // a screen.
    const Result r = RunDasher(
        "--window --frames 5 --content " ZARN_SOURCE_DIR "/content --data " + (folder.path() / "data").string(),
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.exit_code, 3) << r.output;
    EXPECT_NE(r.output.find("dasher: no window: Could not open a window: there is no display"), std::string::npos)
        << r.output;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

}  // namespace
