/*
 * Checks the wipe screen in two ways: how its pending tasks end at run time, and what the content
 * check says about its animator setup. The first test calls the event methods itself, so no
 * animation has to play. For the second, CheckLines writes a small catalogue to a temporary
 * folder, runs the content check over it and returns each problem as text. A table of cases then
 * compares the lines that mention ScreenTransition.
 */
#include "ui/framework/screen_transition.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/content_check.hpp"
#include "platform/engine/engine.hpp"
#include "support/temp_folder.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;

using ScreenTransitionTest = UITest;

TEST_F(ScreenTransitionTest, AWipeEndsOnItsEventOrWithFalseWhenTheNextBegins) {
    // This controller has the two triggers but no transitions that would take them, so get_bool
    // can still read a trigger after a wipe has set it.
    const std::string controller = content.asset("AnimatorController", "Wipe", R"({
        "parameters": [{"name": "WipeIn", "type": "Trigger"}, {"name": "WipeOut", "type": "Trigger"}],
        "layers": [{"name": "Base", "defaultWeight": 1, "states": [{"name": "Open"}]}]})");
    // The last arguments, 2 and 3, are component ids within the template; the reference to 3 in
    // _animator points at the Animator added after the screen. The object starts inactive so that
    // the test can see the wipe activate it.
    plat::SceneObject& object =
        Build(ObjectNode("Wipe")
                  .active(false)
                  .component("ScreenTransition", R"({"_animator": {"ref": 3}})", 2)
                  .component("Animator", R"({"controller": {"asset": ")" + controller + R"("}})", 3));
    auto& screen = *object.get_component<ScreenTransition>();
    auto& animator = *object.get_component<plat::Animator>();

    screen.OnWipedIn();  // nothing pending: nothing happens
    plat::async::Task<bool> in = screen.BeginWipeIn();
    EXPECT_TRUE(screen.Active());
    EXPECT_TRUE(animator.get_bool(ScreenTransition::Trigger_WipeIn));
    EXPECT_FALSE(in.is_done());

    plat::async::Task<bool> out = screen.BeginWipeOut();
    // Beginning the wipe out completes the older task within the call, so nobody awaiting it is
    // left hanging. The result tells the two endings apart: false for a replaced wipe, true for
    // one that reached its event.
    ASSERT_TRUE(in.is_done());
    EXPECT_FALSE(in.result()) << "the wipe in was replaced";
    EXPECT_TRUE(animator.get_bool(ScreenTransition::Trigger_WipeOut));
    EXPECT_TRUE(screen.Active()) << "a wipe out shows the screen too";

    screen.OnWipedOut();
    ASSERT_TRUE(out.is_done());
    EXPECT_TRUE(out.result());
    screen.OnWipedOut();  // once only

    plat::SceneObject& bare = Build(ObjectNode("Bare").active(false).component("ScreenTransition"));
    // The error is thrown out of BeginWipeIn itself and not stored in the returned task, hence the
    // catch. ADD_FAILURE is reached only if nothing was thrown.
    try {
        (void)bare.get_component<ScreenTransition>()->BeginWipeIn();
        ADD_FAILURE() << "a wipe screen without an animator cannot wipe";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("has no animator"), std::string::npos) << e.what();
    }
}

// The content check's lines about one transition screen: its controller takes the triggers of
// `transitions` into clips that end with `events`, the animator sits on the root or a child.
std::vector<std::string> CheckLines(const std::string& transitions, bool withAnimator, bool animatorOnChild) {
    // The asset id has to match the AnimatorController entry in the catalogue below.
    const std::string animator =
        R"({"id": 3, "type": "Animator", "controller": {"asset": "7a00000000000000000000000000c001"}})";
    // Only the reference is dropped here. The Animator component still sits in the template, so
    // the case without an animator tests the field and not the presence of a component.
    const std::string screen = withAnimator ? R"({"id": 2, "type": "ScreenTransition", "_animator": {"ref": 3}})"
                                            : R"({"id": 2, "type": "ScreenTransition"})";
    // Ids count across the whole template, so the screen's reference to 3 can also name an
    // animator on the child.
    const std::string root =
        animatorOnChild ? R"({"id": 1, "name": "Wipe", "components": [)" + screen +
                              R"(], "children": [{"id": 4, "name": "Child", "components": [)" + animator + "]}]}"
                        : R"({"id": 1, "name": "Wipe", "components": [)" + screen + ", " + animator + "]}";
    // Each event sits at 0.25, the full length of its clip, so it marks the end of the wipe. The
    // transitions text is pasted into a JSON array and must be objects separated by commas.
    const std::string json = R"([
      {"guid": "7a000000000000000000000000000001", "type": "AnimationClip", "name": "In",
       "data": {"length": 0.25, "loop": false, "events": [{"time": 0.25, "function": "OnWipedIn"}]}},
      {"guid": "7a000000000000000000000000000002", "type": "AnimationClip", "name": "Out",
       "data": {"length": 0.25, "loop": false, "events": [{"time": 0.25, "function": "OnWipedOut"}]}},
      {"guid": "7a00000000000000000000000000c001", "type": "AnimatorController", "name": "Wipe", "data": {
        "parameters": [{"name": "WipeIn", "type": "Trigger"}, {"name": "WipeOut", "type": "Trigger"}],
        "layers": [{"name": "Base", "states": [{"name": "Open"},
            {"name": "In", "clip": {"asset": "7a000000000000000000000000000001"}},
            {"name": "Out", "clip": {"asset": "7a000000000000000000000000000002"}}],
          "transitions": [)" +
                             transitions + R"(]}]}},
      {"guid": "7a00000000000000000000000000f001", "type": "Template", "name": "Wipe", "data": {"root": )" +
                             root + "}}]";
    zarn::testing::TempFolder folder;
    std::filesystem::create_directories(folder / "catalog");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the content check reads it.
    std::ofstream(folder / "catalog" / "wipe.json") << json;
    plat::Engine engine;
    RegisterTestTypes(engine.type_registry());
    std::vector<std::string> lines;
    for (const plat::ContentProblem& p : plat::check_content(engine, folder.path())) lines.push_back(p.to_string());
    return lines;
}

TEST(ScreenTransitionContent, EachTriggerMustLeadToAClipThatEndsWithItsEvent) {
    const std::string in = R"({"fromAnyState": true, "to": "In", "conditions": [{"parameter": "WipeIn"}]})";
    const std::string out = R"({"fromAnyState": true, "to": "Out", "conditions": [{"parameter": "WipeOut"}]})";
    // Sends the WipeIn trigger to the state Out, whose clip calls OnWipedOut and never OnWipedIn.
    const std::string swapped = R"({"fromAnyState": true, "to": "Out", "conditions": [{"parameter": "WipeIn"}]})";
    struct Case {
        const char* name;
        std::string transitions;
        bool withAnimator, onChild;
        // Compared as a whole list, so an extra complaint fails a case as surely as a missing one.
        // An empty list means the setup is accepted.
        std::vector<std::string> expected;
    };
    const std::string at = "catalog/wipe.json: Wipe.ScreenTransition: ";
    const Case cases[] = {
        {"as shipped", in + ", " + out, true, false, {}},
        {"no animator", in + ", " + out, false, false, {at + "it has no animator"}},
        {"the animator on a child",
         in + ", " + out,
         true,
         true,
         {at + "its animator is on another object ('Child'), which the wipe events do not reach"}},
        {"no way out",
         in,
         true,
         false,
         {at + "no transition of its animator's controller takes the trigger 'WipeOut'"}},
        {"the wipe in plays the wipe out's clip",
         swapped + ", " + out,
         true,
         false,
         {at + "the state 'Out' that the trigger 'WipeIn' starts does not end with the event OnWipedIn, so the wipe "
               "would never finish"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // Problems that do not mention the screen's type are dropped, so the cases depend only on
        // what the check says about ScreenTransition.
        for (const std::string& line : CheckLines(c.transitions, c.withAnimator, c.onChild))
            if (line.find("ScreenTransition") != std::string::npos) lines.push_back(line);
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
