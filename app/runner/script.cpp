#include "script.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zarn::app {

namespace {

[[noreturn]] void Fail(int line, const std::string& text, const std::string& why) {
    throw std::invalid_argument("script line " + std::to_string(line) + " \"" + text + "\": " + why);
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The condition is the rest of the line (for a wait, up to its " within <seconds>").
void ParseCondition(const std::string& text, ScriptStep& step) {
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    if (kind == "state") step.If = ScriptStep::Condition::State;
    else if (kind == "shown") step.If = ScriptStep::Condition::Shown;
    else if (kind == "hidden") step.If = ScriptStep::Condition::Hidden;
    else if (kind == "pressable") step.If = ScriptStep::Condition::Pressable;
    else if (kind == "text") step.If = ScriptStep::Condition::Text;
    else if (kind == "log") step.If = ScriptStep::Condition::Log;
    else Fail(step.Line, step.Text, "unknown condition \"" + kind + "\"");
    if (step.If == ScriptStep::Condition::Log) std::getline(in >> std::ws, step.Argument);
    else in >> step.Argument;
    if (step.Argument.empty()) Fail(step.Line, step.Text, "the condition \"" + kind + "\" needs an argument");
    if (step.If == ScriptStep::Condition::Text) {
        std::getline(in >> std::ws, step.Expected);
        if (step.Expected.empty()) Fail(step.Line, step.Text, "the condition \"text\" needs the text");
    }
    std::string rest;
    if (in >> rest) Fail(step.Line, step.Text, "unexpected \"" + rest + "\"");
}

ScriptStep ParseLine(int line, const std::string& text) {
    ScriptStep step;
    step.Line = line;
    step.Text = text;
    std::istringstream in(text);
    std::string anchor, offset, verb;
    in >> anchor >> offset >> verb;
    if (verb.empty()) Fail(line, text, "needs an anchor, +ticks and a step");
    if (const auto hash = anchor.find('#'); hash != std::string::npos) {
        if (!ParseNumber(anchor.substr(hash + 1), step.Visit) || step.Visit < 1)
            Fail(line, text, "the visit after '#' must be a number from 1");
        anchor.resize(hash);
    }
    step.Anchor = anchor;
    if (offset.size() < 2 || offset[0] != '+' || !ParseNumber(offset.substr(1), step.Ticks) || step.Ticks < 0)
        Fail(line, text, "the offset must be +<ticks of 1/30 s>");
    if (verb == "press") {
        step.What = ScriptStep::Kind::Press;
        in >> step.Argument;
        if (step.Argument.empty()) Fail(line, text, "press needs a path");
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
        const auto within = condition.rfind(" within ");
        if (within == std::string::npos || !ParseNumber(condition.substr(within + 8), step.WithinSeconds) ||
            step.WithinSeconds <= 0.0)
            Fail(line, text, "wait needs \"within <seconds>\"");
        ParseCondition(condition.substr(0, within), step);
    } else if (verb == "expect") {
        step.What = ScriptStep::Kind::Expect;
        std::string condition;
        std::getline(in >> std::ws, condition);
        ParseCondition(condition, step);
    } else {
        Fail(line, text, "unknown step \"" + verb + "\"");
    }
    std::string rest;
    if (in >> rest) Fail(line, text, "unexpected \"" + rest + "\"");
    return step;
}

}  // namespace

std::vector<ScriptStep> ParseScript(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (const auto hash = line.find(" #"); hash != std::string::npos) line.resize(hash);
        if (const auto first = line.find_first_not_of(" \t\r"); first == std::string::npos || line[first] == '#')
            continue;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
        steps.push_back(ParseLine(number, line.substr(line.find_first_not_of(" \t"))));
    }
    return steps;
}

std::vector<ScriptStep> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("cannot read the script \"" + file.string() + "\"");
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

}  // namespace zarn::app
