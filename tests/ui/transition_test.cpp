/*
 * Drives UITransition through its wipe requests and checks its state, the tasks it returns and the
 * screens on its layer. With an animated screen a request sets a trigger, the clip plays over
 * several frames and its event ends the wipe. ManualWipeScreen replaces that chain with tasks the
 * test completes, while waiting and plain screens finish within the call once loaded. The
 * remaining tests cover loading: shared, failed, repeated, from a template, or without any source.
 * All of them look at the same transition layer through UIViews.
 */
#include "ui/framework/ui_transition.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/log_channel_console.hpp"
#include "platform/anim/animator.hpp"
#include "platform/testing/log_capture.hpp"
#include "ui/framework/screen_transition.hpp"
#include "ui/framework/screen_waiting.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;
using Kind = plat::AnimatorTraceEntry::Kind;

// A transition screen whose wipes end only when the test says so, and never because another
// began: it shows what a superseded wipe does when it resumes after the newer one started.
class ManualWipeScreen final : public UIScreen, public UITransition::ITransitionScreen {
public:
    plat::async::Task<bool> BeginWipeIn() override { return Begin(); }
    plat::async::Task<bool> BeginWipeOut() override { return Begin(); }
    // Grows by one source per wipe begun. Adding the second may move the first in memory, yet its
    // task must still complete through it, as the superseded wipe test sets Wipes[0] after both
    // exist.
    std::vector<plat::async::TaskCompletionSource<bool>> Wipes;

private:
    // Both directions go into one list, so an index gives the order of beginning and not the
    // direction.
    plat::async::Task<bool> Begin() {
        Wipes.emplace_back();
        return Wipes.back().task();
    }
};

// Keeps the usual test types and adds the manual screen under the name that ScreenAsset is given
// further down.
void RegisterTransitionTestTypes(plat::TypeRegistry& registry) {
    RegisterTestTypes(registry);
    registry.component<ManualWipeScreen, UIScreen>("ManualWipeScreen");
}

class TransitionTest : public UITest {
protected:
    // Options has to be static, because it runs before the base is constructed, when this object
    // has no usable members yet.
    TransitionTest() : UITest(Options()) {}

    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options = UIHarnessOptions();
        options.register_types = RegisterTransitionTestTypes;
        return options;
    }

    // The wipe screen as shipped: a trigger per direction, each into a clip of 0.25 s that ends
    // with its event.
    std::string WipeScreenAsset() {
        // The assets are built from the inside out: the controller's text contains the ids of both
        // clips, and the template's text contains the controller's id.
        const std::string in = content.asset("AnimationClip", "WipeIn",
                                             R"({"length": 0.25, "loop": false,
                                                 "events": [{"time": 0.25, "function": "OnWipedIn"}]})");
        const std::string out = content.asset("AnimationClip", "WipeOut",
                                              R"({"length": 0.25, "loop": false,
                                                  "events": [{"time": 0.25, "function": "OnWipedOut"}]})");
        // Both transitions start from any state, so a WipeOut trigger can take over while the
        // WipeIn clip is still playing.
        const std::string controller = content.asset("AnimatorController", "Wipe", R"({
            "parameters": [{"name": "WipeIn", "type": "Trigger"}, {"name": "WipeOut", "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultWeight": 1, "states": [
                {"name": "Open"},
                {"name": "WipeIn", "clip": {"asset": ")" + in + R"("}},
                {"name": "WipeOut", "clip": {"asset": ")" + out + R"("}}],
              "transitions": [
                {"fromAnyState": true, "to": "WipeIn", "conditions": [{"parameter": "WipeIn", "mode": "If"}]},
                {"fromAnyState": true, "to": "WipeOut", "conditions": [{"parameter": "WipeOut", "mode": "If"}]}]}]})");
        return content.template_asset(
            ObjectNode("Wipe")
                .rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})")
                .component("ScreenTransition", R"({"_isFullScreen": true, "_animator": {"ref": 3}})", 2)
                .component("Animator", R"({"controller": {"asset": ")" + controller + R"("}})", 3));
    }

    std::shared_ptr<UITransition> Transition(const std::string& guid) {
        return std::make_shared<UITransition>(common::Log::Null(), Views::Transition(), UIScreenReference<>(guid));
    }

    // The screens on the transition layer.
    std::vector<UIScreen*> Loaded() { return UIViews::Get(Views::Transition()).Screens(); }

    // Gives null if the layer holds no screen or several, or if the single screen is not a T. Only
    // a wrong count fails the test here, so a caller that could meet another type has to check the
    // pointer itself.
    template <class T>
    T* Only() {
        const std::vector<UIScreen*> screens = Loaded();
        EXPECT_EQ(screens.size(), 1u) << "one screen on the transition layer";
        return screens.size() == 1 ? dynamic_cast<T*>(screens.front()) : nullptr;
    }

    // The triggers the animator took, and the events its clips called, since the last look.
    static std::vector<std::string> Taken(plat::Animator& animator) {
        std::vector<std::string> out;
        // An entry reads like "trigger WipeIn" or "event OnWipedIn"; whatever is not a trigger is
        // labelled an event.
        for (const plat::AnimatorTraceEntry& e : animator.trace())
            out.push_back((e.kind == Kind::Trigger ? "trigger " : "event ") + e.name);
        // Emptied on each look, so a test must also call this to throw away entries it does not
        // want in its next comparison.
        animator.clear_trace();
        return out;
    }

    // The screen loaded by a first wipe out, inactive and hidden, with its animator traced.
    plat::Animator* LoadWipeScreen(UITransition& transition) {
        // A new transition already counts as hidden, so a wipe out has nothing to play and serves
        // to load the screen without showing it.
        plat::async::Task<> first = transition.WipeOutAsync();
        EXPECT_TRUE(harness.complete(first));
        EXPECT_TRUE(first.is_succeeded());
        ScreenTransition* screen = Only<ScreenTransition>();
        if (!screen) return nullptr;
        EXPECT_FALSE(screen->Active()) << "a first wipe out only loads the screen";
        EXPECT_EQ(transition.State(), TransitionState::Hidden);
        auto* animator = screen->get_component<plat::Animator>();
        // Turned on only after the load, so the trace starts with the first wipe a test asks for.
        // A null animator is passed on for the caller to assert on.
        if (animator) animator->set_trace_enabled(true);
        return animator;
    }
};

TEST_F(TransitionTest, TwoWipeInsShareOneWipeAndBothFinishOnTheAnimationEvent) {
    const auto transition = Transition(WipeScreenAsset());
    plat::Animator* animator = LoadWipeScreen(*transition);
    ASSERT_NE(animator, nullptr);

    // The screen is loaded already, so both requests act at once and no frame passes between them.
    // The second finds a wipe in under way and joins it, which leaves one trigger in the trace and
    // not two.
    plat::async::Task<> first = transition->WipeInAsync();
    plat::async::Task<> second = transition->WipeInAsync();
    EXPECT_EQ(transition->State(), TransitionState::WipingIn);
    EXPECT_TRUE(Only<ScreenTransition>()->Active());
    EXPECT_EQ(Taken(*animator), std::vector<std::string>{"trigger WipeIn"}) << "one wipe began";
    // Ten frames must fall short of the clip's 0.25 s, while the thirty allowed next must be
    // enough to reach its end.
    harness.frames(10);
    EXPECT_FALSE(first.is_done() || second.is_done()) << "the wipe is not over before its animation";
    ASSERT_TRUE(harness.until([&] { return first.is_done(); }, 30));
    EXPECT_TRUE(first.is_succeeded());
    EXPECT_TRUE(second.is_succeeded()) << "the joined request ends with it";
    EXPECT_EQ(transition->State(), TransitionState::Shown);
    EXPECT_EQ(Taken(*animator), std::vector<std::string>{"event OnWipedIn"});

    plat::async::Task<> again = transition->WipeInAsync();
    EXPECT_TRUE(again.is_succeeded()) << "covered already: done at once";
    // The frames give a wrongly started wipe time to leave its event in the trace as well as its
    // trigger.
    harness.frames(20);
    EXPECT_TRUE(Taken(*animator).empty()) << "and no new wipe";

    plat::async::Task<> out = transition->WipeOutAsync();
    EXPECT_EQ(transition->State(), TransitionState::WipingOut);
    ASSERT_TRUE(harness.complete(out, 30));
    EXPECT_EQ(transition->State(), TransitionState::Hidden);
    EXPECT_EQ(Taken(*animator), (std::vector<std::string>{"trigger WipeOut", "event OnWipedOut"}));
    EXPECT_TRUE(Only<ScreenTransition>()->Active()) << "the animation alone uncovers the display";
}

TEST_F(TransitionTest, AWipeOutDuringAWipeInStartsAtOnceAndTheWipeInsCallerResumes) {
    const auto transition = Transition(WipeScreenAsset());
    plat::Animator* animator = LoadWipeScreen(*transition);
    ASSERT_NE(animator, nullptr);

    plat::async::Task<> in = transition->WipeInAsync();
    harness.frames(3);
    // Throws away the wipe in's own trigger, so the next look shows only what the wipe out caused.
    Taken(*animator);
    plat::async::Task<> out = transition->WipeOutAsync();
    EXPECT_EQ(Taken(*animator), std::vector<std::string>{"trigger WipeOut"}) << "set at once";
    // Being replaced is not an error for the caller: the request succeeds although its animation
    // was cut short. That caller has resumed by now, and the state must still be the newer wipe's.
    EXPECT_TRUE(in.is_succeeded()) << "the superseded wipe's caller is not left waiting";
    EXPECT_EQ(transition->State(), TransitionState::WipingOut);
    EXPECT_FALSE(out.is_done());
    ASSERT_TRUE(harness.complete(out, 30));
    EXPECT_EQ(transition->State(), TransitionState::Hidden);
    EXPECT_EQ(Taken(*animator), std::vector<std::string>{"event OnWipedOut"}) << "the wipe in never reached its end";
}

TEST_F(TransitionTest, ASupersededWipeThatEndsLaterLeavesTheNewerWipeAlone) {
    const auto transition = Transition(ScreenAsset("Manual", "ManualWipeScreen"));
    plat::async::Task<> in = transition->WipeInAsync();
    // Waits for the screen and not for the request, which cannot finish before the test completes
    // Wipes[0].
    ASSERT_TRUE(harness.until([&] { return !Loaded().empty(); }, 10));
    auto* screen = Only<ManualWipeScreen>();
    ASSERT_NE(screen, nullptr);
    plat::async::Task<> out = transition->WipeOutAsync();
    // Guards the indexes used below: 0 is the wipe in and 1 the wipe out that replaced it.
    ASSERT_EQ(screen->Wipes.size(), 2u);

    // The old wipe reports true, as if it had run to its end, but only after the newer one began.
    // Its caller resumes, yet it must not set the state to Shown.
    screen->Wipes[0].set_result(true);
    EXPECT_TRUE(in.is_succeeded());
    EXPECT_EQ(transition->State(), TransitionState::WipingOut) << "the wipe out is still running";
    plat::async::Task<> joined = transition->WipeOutAsync();
    EXPECT_EQ(screen->Wipes.size(), 2u) << "a further wipe out joins the running one";
    EXPECT_FALSE(joined.is_done());

    // One result ends both the request that began the wipe out and the one that joined it.
    screen->Wipes[1].set_result(true);
    EXPECT_TRUE(out.is_succeeded());
    EXPECT_TRUE(joined.is_succeeded());
    EXPECT_EQ(transition->State(), TransitionState::Hidden);
}

TEST_F(TransitionTest, WaitingAndPlainScreensWipeWithinTheCall) {
    struct Case {
        const char* type;
        bool wrapped;
    };
    const Case cases[] = {{"ScreenWaiting", false}, {"PlainScreen", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The layer outlives each case, and a screen left on it would break the count of one that
        // Only expects.
        UIViews::Get(Views::Transition()).UnloadAll();
        const std::string guid = ScreenAsset(c.type, c.type);
        // Create is called directly because its result shows whether a wrapper was made, which the
        // wipe requests do not return.
        plat::async::Task<UITransition::LoadedScreen> created =
            UITransition::Create(Views::Transition(), UIScreenReference<>(guid), nullptr);
        ASSERT_TRUE(harness.complete(created));
        EXPECT_EQ(created.result().Wrapper != nullptr, c.wrapped) << "only a plain screen is wrapped";
        // Removes the screen that Create has just loaded, since the transition below loads one of
        // its own.
        UIViews::Get(Views::Transition()).UnloadAll();

        const auto transition = Transition(guid);
        // Gets the load out of the way, so that the following wipes can be checked right after the
        // call without running any frames.
        plat::async::Task<> first = transition->WipeOutAsync();
        ASSERT_TRUE(harness.complete(first));
        UIScreen* screen = Only<UIScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->Active());

        plat::async::Task<> in = transition->WipeInAsync();
        EXPECT_TRUE(in.is_succeeded()) << "once loaded, a wipe ends within the call";
        EXPECT_EQ(transition->State(), TransitionState::Shown);
        EXPECT_TRUE(screen->Active());
        plat::async::Task<> out = transition->WipeOutAsync();
        EXPECT_TRUE(out.is_succeeded());
        EXPECT_EQ(transition->State(), TransitionState::Hidden);
        // Unlike the animated screen, which stays active after its wipe out, these screens are
        // hidden by being deactivated.
        EXPECT_FALSE(screen->Active());
    }
}

TEST_F(TransitionTest, AScreenFromATemplateLoadsWithinTheCall) {
    plat::SceneObject& holder = Build(ObjectNode("Waiting").component("ScreenWaiting"));
    const auto transition =
        std::make_shared<UITransition>(common::Log::Null(), Views::Transition(), *holder.get_component<UIScreen>());
    // There is no asset to wait for, so copying the template, placing it on the layer and wiping
    // it in all happen before the call returns.
    plat::async::Task<> in = transition->WipeInAsync();
    EXPECT_TRUE(in.is_succeeded());
    EXPECT_EQ(transition->State(), TransitionState::Shown);
    auto* screen = Only<ScreenWaiting>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(&screen->owner(), &holder) << "a copy on the layer";
    EXPECT_TRUE(screen->Active());
}

TEST_F(TransitionTest, OverlappingFirstRequestsShareOneLoad) {
    const std::string guid = ScreenAsset("Waiting", "ScreenWaiting");
    const auto transition = Transition(guid);
    plat::async::Task<> in = transition->WipeInAsync();
    // Made before any frame has run, while the first request is still loading, so it has to wait
    // for that load and not start another.
    plat::async::Task<> again = transition->WipeInAsync();
    ASSERT_TRUE(harness.complete(in));
    ASSERT_TRUE(harness.complete(again));
    EXPECT_TRUE(in.is_succeeded() && again.is_succeeded());
    EXPECT_EQ(Loaded().size(), 1u);
    // The count rules out a second load whose screen was dropped later without giving back its
    // reference.
    EXPECT_EQ(harness.catalog().reference_count(plat::AssetKey(guid)), 1);
    EXPECT_EQ(transition->State(), TransitionState::Shown);
}

TEST_F(TransitionTest, AFailedLoadFailsTheRequestAndTheNextOneLoadsAgain) {
    // An id that no asset has yet. The template is added under the same id further down, so the
    // retry uses the same transition and the same reference.
    const std::string guid = plat::testing::ContentBuilder::make_guid();
    const auto transition = Transition(guid);
    plat::async::Task<> failed = transition->WipeInAsync();
    ASSERT_TRUE(harness.complete(failed));
    ASSERT_TRUE(failed.is_faulted());
    EXPECT_NE(plat::message_of(failed.exception()).find(guid), std::string::npos)
        << "the load's own error: " << plat::message_of(failed.exception());
    // Back to Hidden, so that the next request is not mistaken for one that joins a running wipe
    // or finds the display covered.
    EXPECT_EQ(transition->State(), TransitionState::Hidden);
    EXPECT_TRUE(Loaded().empty());

    content.template_asset(ObjectNode("Waiting").component("ScreenWaiting"), guid);
    plat::async::Task<> retried = transition->WipeInAsync();
    ASSERT_TRUE(harness.complete(retried));
    EXPECT_TRUE(retried.is_succeeded()) << plat::message_of(retried.exception());
    EXPECT_EQ(transition->State(), TransitionState::Shown);
    EXPECT_NE(Only<ScreenWaiting>(), nullptr);
}

TEST_F(TransitionTest, AScreenUnloadedByOtherMeansIsLoadedAgainAndStartsHidden) {
    const auto transition = Transition(ScreenAsset("Waiting", "ScreenWaiting"));
    plat::async::Task<> in = transition->WipeInAsync();
    ASSERT_TRUE(harness.complete(in));
    // A handle turns empty once its screen is destroyed, which shows that the old screen is really
    // gone before the next request.
    const plat::Handle<UIScreen> first = Only<ScreenWaiting>();
    UIViews::Get(Views::Transition()).UnloadAll();
    harness.frame();
    ASSERT_FALSE(first);

    // The transition was last Shown. If it trusted that state without looking at its screen, this
    // request would end at once with nothing on the layer.
    plat::async::Task<> again = transition->WipeInAsync();
    ASSERT_TRUE(harness.complete(again));
    EXPECT_TRUE(again.is_succeeded()) << plat::message_of(again.exception());
    auto* second = Only<ScreenWaiting>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Active()) << "the new screen was wiped in, not taken as shown";
    EXPECT_EQ(transition->State(), TransitionState::Shown);
}

TEST_F(TransitionTest, WithoutReferenceOrTemplateEveryRequestFailsAndTheUnawaitedOnesLogIt) {
    plat::testing::LogCapture capture;
    // Uses a log that writes to the console, because the null log of the Transition helper would
    // leave nothing to capture.
    const common::Log log{std::make_shared<common::LogChannelConsole>("transition", common::LogLevel::All)};
    UITransition transition(log, Views::Transition(), UIScreenReference<>());
    plat::async::Task<> in = transition.WipeInAsync();
    // Faulted as soon as the call returns: with nothing to load, no frame is needed to find the
    // error.
    ASSERT_TRUE(in.is_faulted());
    EXPECT_EQ(plat::message_of(in.exception()), "Expected either reference or prefab");

    // These forms return no task, so a failure can reach nobody except through the log.
    transition.WipeIn();
    transition.WipeOut();
    std::vector<std::string> warnings;
    for (const plat::ConsoleLine& line : capture.lines())
        if (line.severity == plat::LogSeverity::Warning) warnings.push_back(line.text);
    // Two requests with three lines each: heading, type and message. The awaited request above
    // adds none, as its error goes to the caller. For the wipe out, i is 1 and its lines are 3, 4
    // and 5.
    ASSERT_EQ(warnings.size(), 6u);
    const char* headings[] = {"UITransition: Error while doing WipeIn", "UITransition: Error while doing WipeOut"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(warnings[3 * i].find(headings[i]), std::string::npos) << warnings[3 * i];
        EXPECT_NE(warnings[3 * i + 1].find(" - Type: plat::InvalidOperationException"), std::string::npos)
            << warnings[3 * i + 1];
        EXPECT_NE(warnings[3 * i + 2].find(" - Message: Expected either reference or prefab"), std::string::npos)
            << warnings[3 * i + 2];
    }
    EXPECT_EQ(transition.State(), TransitionState::Hidden);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
