// The runner's input scripts: what a line says, and the lines it refuses with their reason.
#include "script.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace zarn::app {
namespace {

// The script mixes every kind of line so that one parse shows how the parts are told apart; the
// checks below go step by step, in the order of the lines.
TEST(Script, ReadsAnchorsVisitsTicksStepsAndConditions) {
    const auto steps = ParseScript(
        "# a comment\n"
        "\n"
        "start +0 wait state Home within 2.5\n"
        "Home#2 +45 press ScreenMain/TapToStart   # trailing comment\n"
        "Run +3 swipe left\n"
        "Run +4 expect hidden ScreenPause\n"
        "Run +5 autopilot on\n"
        "Home +6 expect text ScreenMain/Header/Coins 1 200\n"
        "Run +7 wait text ScreenRunOver/Score 428 within 4\n"
        "Run +8 wait log death can-revive False terminated False within 30\n"
        "Run +9 expect log guard following\n"
        "start +10 slide ConsentAge/_sliderAge 30.5\n");
    // Twelve lines, of which the comment and the blank one give no step.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].Line, 3);
    EXPECT_EQ(steps[0].Anchor, "start");
    EXPECT_EQ(steps[0].What, ScriptStep::Kind::Wait);
    EXPECT_EQ(steps[0].If, ScriptStep::Condition::State);
    EXPECT_EQ(steps[0].Argument, "Home");
    EXPECT_DOUBLE_EQ(steps[0].WithinSeconds, 2.5);
    EXPECT_EQ(steps[1].Anchor, "Home");
    EXPECT_EQ(steps[1].Visit, 2);
    EXPECT_EQ(steps[1].Ticks, 45);
    EXPECT_EQ(steps[1].Argument, "ScreenMain/TapToStart");
    // The quoted text of a step leaves out the trailing comment and the spaces before it.
    EXPECT_EQ(steps[1].Text, "Home#2 +45 press ScreenMain/TapToStart");
    EXPECT_EQ(steps[2].Argument, "left");
    EXPECT_EQ(steps[3].If, ScriptStep::Condition::Hidden);
    EXPECT_EQ(steps[4].Argument, "on");
    EXPECT_EQ(steps[5].If, ScriptStep::Condition::Text);
    EXPECT_EQ(steps[5].Argument, "ScreenMain/Header/Coins");
    // The expected text may hold spaces, so for an expect it runs to the line's end and is not cut
    // at the first word.
    EXPECT_EQ(steps[5].Expected, "1 200") << "the rest of the line";
    EXPECT_EQ(steps[6].Expected, "428") << "a wait's text ends before its bound";
    EXPECT_DOUBLE_EQ(steps[6].WithinSeconds, 4.0);
    EXPECT_EQ(steps[7].If, ScriptStep::Condition::Log);
    // A log condition keeps its words together as one argument, up to the "within" of a wait.
    EXPECT_EQ(steps[7].Argument, "death can-revive False terminated False");
    EXPECT_DOUBLE_EQ(steps[7].WithinSeconds, 30.0);
    EXPECT_EQ(steps[8].What, ScriptStep::Kind::Expect);
    EXPECT_EQ(steps[8].Argument, "guard following");
    EXPECT_EQ(steps[9].What, ScriptStep::Kind::Slide);
    EXPECT_EQ(steps[9].Argument, "ConsentAge/_sliderAge");
    EXPECT_FLOAT_EQ(steps[9].Value, 30.5f);
}

TEST(Script, RefusesBadLinesNamingTheLineAndTheCause) {
    using namespace std::string_view_literals;
    const struct {
        // A string_view and not a char pointer, because the last case holds a NUL: its "sv" suffix
        // takes the length from the literal, where a pointer would lose "ap".
        std::string_view line;
        const char* cause;
    } cases[] = {
        {"Run swipe left", "offset"},
        {"Run 5 swipe left", "offset"},
        {"Run +-1 tap", "offset"},
        {"Run#0 +1 tap", "visit"},
        {"Run +1 swipe sideways", "left, right, up or down"},
        {"Run +1 press", "needs a path"},
        {"start +1 slide ConsentAge/_sliderAge", "slide needs a path and a value"},
        {"start +1 slide ConsentAge/_sliderAge thirty", "slide needs a path and a value"},
        {"start +1 slide ConsentAge/_sliderAge nan", "slide needs a path and a value"},
        {"start +1 slide ConsentAge/_sliderAge 30 40", "unexpected"},
        {"Run +1 autopilot maybe", "on or off"},
        {"Run +1 wait state Run", "within"},
        {"Run +1 wait state Run within 0", "within"},
        {"Run +1 expect colour red", "unknown condition"},
        {"Run +1 expect text ScreenMain/Header/Coins", "needs the text"},
        {"Run +1 wait text ScreenMain/Header/Coins within 2", "needs the text"},
        {"Run +1 expect log", "needs an argument"},
        {"Run +1 wait log within 2", "needs an argument"},
        {"Run +1 expect state Run Home", "unexpected"},
        {"Run +1 jump", "unknown step"},
        {"Run +1 tap twice", "unexpected"},
        {"Run", "needs an anchor"},
        // Bounds past the script's 600 s, and numbers that do not fit.
        {"Run +1 wait state Run within nan", "at most 600"},
        {"Run +1 wait state Run within inf", "at most 600"},
        {"Run +1 wait state Run within 1e300", "at most 600"},
        {"Run +1 wait state Run within 600.01", "at most 600"},
        {"Run +1 wait state Run within -1", "more than 0"},
        {"Run +18001 tap", "at most +18000 (600 s)"},
        {"Home +9223372036854775807 tap", "at most +18000"},
        {"Home +99999999999999999999 tap", "at most +18000"},
        {"Home#99999999999 +1 tap", "visit"},
        // Names of states, in anchors and conditions alike.
        {"Hmoe +1 tap", "unknown anchor \"Hmoe\"; the anchors are start and the states None, Home, Run"},
        {"Run +1 wait state Hmoe within 5", "unknown state \"Hmoe\"; the states are None, Home, Run"},
        {"Run +1 expect state run", "unknown state \"run\""},
        // A NUL byte is named, not quoted: the message would end there.
        {"Run +1 t\0ap"sv, "line 2: a NUL byte at column 9"},
    };
    for (const auto& c : cases) {
        try {
            // The conversion goes by the view's length, so the NUL reaches the parser.
            ParseScript("start +0 tap\n" + std::string(c.line) + "\n");
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const std::invalid_argument& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("line 2"), std::string::npos) << what;
            EXPECT_NE(what.find(c.cause), std::string::npos) << c.line << ": " << what;
            // what() is a C string, so the search can find no NUL in the copy; the cause checked
            // above, with its column, is what shows that the message was not cut short.
            EXPECT_EQ(what.find('\0'), std::string::npos) << c.line;
        }
    }
}

// The accepted side of the limits refused above: 18000 ticks of 1/30 s are 600 s, and a wait may
// be 600 s long or as short as 0.001 s, just above the refused 0. The lines also use state names
// the other tests do not.
TEST(Script, TakesTheBoundsAtTheScriptsLimit) {
    const auto steps = ParseScript(
        "start +18000 tap\n"
        "None +0 wait state Terminate within 600\n"
        "HomeToRun +1 wait state RunOver within 0.001\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].Ticks, 18000);
    EXPECT_DOUBLE_EQ(steps[1].WithinSeconds, 600.0);
    EXPECT_EQ(steps[2].Anchor, "HomeToRun");
}

// An empty text, bare newlines, comments with and without indentation, and blanks with a carriage
// return all come to the same thing: nothing to play, which is an error and not a script that
// trivially holds.
TEST(Script, AScriptWithoutAStepIsRefused) {
    for (const char* text : {"", "\n\n", "# a comment\n   # another\n", "  \t\r\n"}) {
        try {
            ParseScript(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("the script has no step"), std::string::npos) << e.what();
        }
    }
}

TEST(Script, AMessageQuotesTheStartOfALongLine) {
    const std::string word(100000, 'x');
    // The long word stands in turn as the step, an extra argument, the condition, the anchor and
    // the bound, so that each of these refusals has to shorten what it quotes.
    for (const std::string& line : {"start +1 " + word, "start +1 tap " + word, "start +1 expect " + word,
                                    word + " +1 tap", "start +1 wait state Home within " + word}) {
        try {
            ParseScript(line + "\n");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            const std::string what = e.what();
            // The line alone is over 100000 characters, so a message that quoted it whole could
            // not pass.
            EXPECT_LT(what.size(), 400u) << what;
            EXPECT_NE(what.find("line 1 \"" + line.substr(0, 20)), std::string::npos) << what;
            // The ellipsis must come right before the closing quote, so a reader can tell a
            // shortened line from a complete one.
            EXPECT_NE(what.find("\u2026\""), std::string::npos) << "cut where it is quoted: " << what;
        }
    }
}

}  // namespace
}  // namespace zarn::app
