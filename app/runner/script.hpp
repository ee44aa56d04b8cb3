#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zarn::app {

// Script time is counted in ticks of 1/30 s; a script's run ends at the latest after
// kScriptSeconds of simulated time, so no offset or bound reaches past it.
inline constexpr int kScriptTicksPerSecond = 30;
inline constexpr std::int64_t kScriptSeconds = 600;
// A script is a regular file of at most this many bytes.
inline constexpr std::size_t kScriptMaxBytes = 1 << 20;

// One line of an input script:
//   <anchor>[#visit] +<ticks> <step>
// The anchor is "start" (the first frame) or a game state, whose visit-th entry (the first
// unless told) begins the count; ticks are 1/30 s, at most kScriptSeconds' worth. Steps:
//   press <path>             the UI driver's strict press; the click lands at the step's time
//   slide <path> <value>     the UI driver's strict set_slider: a touch at the slider's point of
//                            the value, down at the step's time
//   tap                      a touch on the game view's centre; down at the step's time
//   swipe left|right|up|down from the centre
//   autopilot on|off
//   wait <condition> within <seconds>   holds once before the bound (more than 0, at most
//                            kScriptSeconds), checked from the step's time
//   expect <condition>       holds at the step's time
// Conditions: "state <State>" (a game state's name), "shown <path>", "hidden <path>", "pressable <path>",
// "text <path> <text>" (the label's text, the rest of the line), "log <fact>" (a line of the run
// log's canonical log, the rest of the line, from the log's line of the anchor state's visit on).
// '#' starts a comment; blank lines are skipped.
struct ScriptStep {
    enum class Kind { Press, Slide, Tap, Swipe, Autopilot, Wait, Expect };
    enum class Condition { State, Shown, Hidden, Pressable, Text, Log };

    int Line = 0;
    std::string Text;  // the line as written (the first characters of a long one), to name the step
    std::string Anchor;
    int Visit = 1;
    std::int64_t Ticks = 0;
    Kind What = Kind::Tap;
    std::string Argument;  // the path, the direction, "on"/"off", the fact
    std::string Expected;  // the text a "text" condition wants
    float Value = 0.0f;    // where a slide sets its slider
    Condition If = Condition::State;
    double WithinSeconds = 0.0;
};

// Throws std::invalid_argument naming the line and what is wrong with it, or saying that the
// script has no step.
std::vector<ScriptStep> ParseScript(const std::string& text);
// Reads and parses the file. Throws std::invalid_argument, "cannot read the script" and why for
// anything but a regular file of at most kScriptMaxBytes.
std::vector<ScriptStep> LoadScript(const std::filesystem::path& file);

}  // namespace zarn::app
