// The animator's state machines: transitions, clip events and curves, state behaviours, play,
// the trace and the content problems of controllers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "clips.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/state_behaviour.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

AnimatorState state(const char* name, std::shared_ptr<AnimationClip> c) { return {name, std::move(c), 1.0f, {}}; }

// A null from means any state. The exit time of 1.0, one full pass of the clip, is set on every
// transition but counts only where exit_time is true.
AnimatorTransition transition(const char* from, const char* to, std::vector<AnimatorCondition> conditions,
                              bool exit_time = false) {
    AnimatorTransition t;
    t.from_any_state = from == nullptr;
    if (from) t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.has_exit_time = exit_time;
    t.exit_time = 1.0f;
    // Despite this duration, the tests see the target as the current state in the same update that
    // takes the transition.
    t.duration = 0.25f;
    return t;
}

// Idle, Run, Jump and Land on the base layer; Off and Wave on an upper layer off by default.
std::shared_ptr<AnimatorController> jumper() {
    using M = AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>();
    c->set_name("Jumper");
    // Grounded starts as true, so Jump goes on to Land as soon as its exit time is reached, unless
    // a test sets it to false first.
    c->parameters = {
        {"Jump", AnimatorParameterType::Trigger, 0.0f, 0, false},
        {"Grounded", AnimatorParameterType::Bool, 0.0f, 0, true},
        {"Speed", AnimatorParameterType::Float, 0.0f, 0, false},
        {"Lane", AnimatorParameterType::Int, 0.0f, 0, false},
    };
    AnimatorLayer base{"Base",
                       1.0f,
                       {state("Idle", clip("idle", 1.0f)), state("Run", clip("run", 0.5f)),
                        state("Jump", clip("jump", 1.0f, false)), state("Land", clip("land", 0.5f, false))},
                       "Idle",
                       {}};
    // Problem messages name transitions by their index in this list. These five are 0 to 4, so
    // adding one here shifts the numbers expected by the problems test.
    base.transitions = {
        transition("Idle", "Run", {{"Speed", M::Greater, 0.5f}}),
        transition(nullptr, "Jump", {{"Jump", M::If, 0.0f}}),
        transition("Jump", "Land", {{"Grounded", M::If, 0.0f}}, true),
        transition("Land", "Run", {}, true),
        transition("Run", "Idle", {{"Lane", M::Equals, 3.0f}}),
    };
    AnimatorLayer upper{"Upper", 0.0f, {state("Off", clip("off", 1.0f)), state("Wave", clip("wave", 2.0f))}, "", {}};
    c->layers = {base, upper};
    return c;
}

class StateMachineTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so both the animator and the controller exist
    // by now.
    StateMachineTest() { animator->set_controller(controller); }
    std::string State(int layer = 0) {
        const AnimatorStateInfo info = animator->current_state(layer);
        // The state info can confirm a name but is not asked for one here, so each state of the
        // layer is tried; "?" means that none matched.
        for (const AnimatorState& s : controller->layers[static_cast<std::size_t>(layer)].states)
            if (info.is_name(s.name)) return s.name;
        return "?";
    }

    Engine engine;
    std::shared_ptr<AnimatorController> controller = jumper();
    // Not owned by the fixture. The engine must be declared above it, because this initialiser
    // already uses it.
    Animator* animator = &engine.create_object("Rig").add_component<Animator>();
};

TEST_F(StateMachineTest, TransitionsFollowConditionsExitTimesAndConsumeTheirTriggers) {
    // The trigger is read back by this id through get_bool, which shows whether a transition has
    // consumed it.
    const int jump = animator_id("Jump");
    struct Step {
        const char* doing;
        std::function<void(Animator&)> act;
        float dt;
        const char* state;
        float normalized;
        bool jumpSet;
    };
    // The rows share one animator, so each starts where the row before ended and their order
    // matters. The trigger set during Jump cannot restart Jump and stays set through Land. The
    // next zero step then takes it from there, as one update takes one transition. Times are
    // normalized: 0.25 seconds in the 0.5 second run clip gives 0.5.
    const Step steps[] = {
        {"a zero step enters the default state", nullptr, 0.0f, "Idle", 0.0f, false},
        {"a float over its threshold", [](Animator& a) { a.set_float("Speed", 1.0f); }, 0.0f, "Run", 0.0f, false},
        {"time runs in the state", nullptr, 0.25f, "Run", 0.5f, false},
        {"a zero step takes a trigger's transition without moving time", [](Animator& a) { a.set_trigger("Jump"); },
         0.0f, "Jump", 0.0f, false},
        {"a trigger no transition takes stays set", [](Animator& a) { a.set_trigger("Jump"); }, 0.5f, "Jump", 0.5f,
         true},
        {"an exit time reached waits for its condition", [](Animator& a) { a.set_bool("Grounded", false); }, 0.75f,
         "Jump", 1.0f, true},
        {"exit time and condition", [](Animator& a) { a.set_bool("Grounded", true); }, 0.0f, "Land", 0.0f, true},
        {"the waiting trigger is taken once", nullptr, 0.0f, "Jump", 0.0f, false},
        {"an exit time alone", nullptr, 1.0f, "Land", 0.0f, false},
        {"", nullptr, 0.5f, "Run", 0.0f, false},
        {"an int equal to its threshold", [](Animator& a) { a.set_int("Lane", 3); }, 0.0f, "Idle", 0.0f, false},
    };
    for (const Step& s : steps) {
        // Rows that only let time pass hold an empty function, and calling one would throw.
        if (s.act) s.act(*animator);
        animator->update(s.dt);
        // Checked after every row, so a wrong transition is reported at the step that took it.
        EXPECT_EQ(State(), s.state) << s.doing;
        EXPECT_FLOAT_EQ(animator->current_state(0).normalized_time, s.normalized) << s.doing;
        EXPECT_EQ(animator->get_bool(jump), s.jumpSet) << s.doing;
    }
    EXPECT_EQ(State(1), "Off") << "the upper layer has no transitions";
}

TEST_F(StateMachineTest, PlaySwitchesByNameInAnyLayerFromTheGivenTime) {
    LogCapture log;
    animator->update(0.5f);
    // No layer is given, so the state is searched for in all of them. The base layer goes on
    // undisturbed at 0.5.
    EXPECT_TRUE(animator->play("Wave"));
    EXPECT_EQ(State(1), "Wave") << "found in the upper layer";
    EXPECT_FLOAT_EQ(animator->current_state(1).normalized_time, 0.0f);
    EXPECT_EQ(State(0), "Idle");
    EXPECT_FLOAT_EQ(animator->current_state(0).normalized_time, 0.5f);

    // The last argument is normalized, not seconds: 0.5 is the middle of the 0.5 second run clip.
    EXPECT_TRUE(animator->play("Run", 0, 0.5f));
    EXPECT_EQ(State(0), "Run");
    EXPECT_FLOAT_EQ(animator->current_state(0).normalized_time, 0.5f);
    animator->update(0.125f);
    // 0.125 seconds is a quarter of the run clip, so 0.5 becomes 0.75.
    EXPECT_FLOAT_EQ(animator->current_state(0).normalized_time, 0.75f);

    EXPECT_FALSE(animator->play("Wave", 0)) << "not in the base layer";
    EXPECT_FALSE(animator->play("Fly"));
    // One warning for each of the two refused calls: a state missing from the named layer and a
    // state missing everywhere.
    EXPECT_EQ(log.count(LogSeverity::Warning), 2u);
    EXPECT_TRUE(log.contains("Animator 'Rig' has no state 'Fly' to play."));
}

// Calls back into a log the test reads; each animator plays its own copy.
class Recorder final : public StateBehaviourOf<Recorder> {
public:
    explicit Recorder(std::shared_ptr<std::vector<std::string>> log, const char* state) : log_(log), state_(state) {}
    void on_state_enter(Animator&, const AnimatorStateInfo& info, int layer) override { Note("enter", info, layer); }
    void on_state_exit(Animator&, const AnimatorStateInfo& info, int layer) override { Note("exit", info, layer); }
    void on_state_update(Animator&, const AnimatorStateInfo&, int) override {
        // Counted before the throw, so a call that breaks is counted too.
        ++updates;
        if (throws) throw std::runtime_error("the behaviour broke");
    }
    int updates = 0;
    bool throws = false;

private:
    void Note(const char* what, const AnimatorStateInfo& info, int layer) {
        // std::to_string writes a float with six decimals, which is why the expected lines read
        // 1.500000.
        log_->push_back(std::string(what) + " " + state_ + " " + std::to_string(info.normalized_time) + " layer " +
                        std::to_string(layer));
    }
    // Shared, so that the copies played by an animator write into the list the test holds, while
    // each copy has its own update count.
    std::shared_ptr<std::vector<std::string>> log_;
    std::string state_;
};

TEST_F(StateMachineTest, BehavioursSeeTheOldStatesExitBeforeTheNewStatesEnterWithNormalizedTime) {
    LogCapture console;
    auto log = std::make_shared<std::vector<std::string>>();
    AnimatorLayer& base = controller->layers[0];
    base.states[0].behaviours.items.push_back(std::make_unique<Recorder>(log, "Idle"));
    auto run = std::make_unique<Recorder>(log, "Run");
    // Must be set before the rebind below, since the animator plays copies and would not see a
    // later change to this object.
    run->throws = true;
    base.states[1].behaviours.items.push_back(std::move(run));
    // The fixture gave the controller to the animator before these behaviours were added.
    // Rebinding makes the animator take its copies of them.
    animator->rebind();

    animator->update(0.0f);
    // Idle loops over 1 second, and its normalized time is not wrapped: the exit is logged with
    // 1.5 rather than 0.5.
    animator->update(1.5f);
    animator->set_float("Speed", 1.0f);
    animator->update(0.0f);
    animator->update(0.25f);
    animator->update(0.25f);
    EXPECT_EQ(*log, (std::vector<std::string>{"enter Idle 0.000000 layer 0", "exit Idle 1.500000 layer 0",
                                              "enter Run 0.000000 layer 0"}));
    EXPECT_EQ(State(), "Run") << "a throwing behaviour stops nothing";
    EXPECT_FLOAT_EQ(animator->current_state(0).normalized_time, 1.0f);
    // Three updates follow the change of Speed, but the first one only enters Run. The other two
    // call its update, and each throws once.
    EXPECT_EQ(console.count(LogSeverity::Exception), 2u) << "each throw is written";

    // The controller's own behaviours were copied, not called.
    EXPECT_EQ(dynamic_cast<Recorder&>(*base.states[1].behaviours.items[0]).updates, 0);
}

// Counts the clip events it receives and the float a clip drives.
class Receiver final : public Component {
public:
    int steps = 0;
    float blend = 0.0f;
    void Step() { ++steps; }
    void Break() { throw std::runtime_error("the event broke"); }
    // Clip events and curves name their targets by text, so they reach what is registered here.
    // steps is not registered, and the curve test uses it as a field that cannot be animated.
    static void reflect(TypeBuilder<Receiver>& t) {
        t.field("blend", &Receiver::blend, Animatable)
            .method("Step", &Receiver::Step)
            .method("Break", &Receiver::Break);
    }
};

class ClipTest : public ::testing::Test {
protected:
    ClipTest() {
        // Registers the type under the name that the curves use to find it.
        engine.type_registry().component<Receiver>("Receiver");
        rig.add_component<Receiver>();
    }
    // One state whose clip is given.
    Animator& Play(std::shared_ptr<AnimationClip> c) {
        auto controller = std::make_shared<AnimatorController>();
        controller->layers = {AnimatorLayer{"Base", 1.0f, {state("Only", std::move(c))}, "", {}}};
        // Each call adds a further Animator to the same rig. Those from earlier calls stay on it,
        // next to the one Receiver they share.
        Animator& a = rig.add_component<Animator>();
        a.set_controller(controller);
        // Entries are recorded only while the trace is on, so it is switched on before the test
        // moves the animator.
        a.set_trace_enabled(true);
        return a;
    }
    Engine engine;
    // Refers to an object made by the engine, so the engine has to be declared first.
    SceneObject& rig = engine.create_object("Rig");
};

TEST_F(ClipTest, EventsFireWhenTheirTimeIsPassedOncePerLoopInclusiveAtTheEndAndNeverAtSpeedZero) {
    struct Case {
        const char* what;
        bool loop;
        float eventTime;
        float speed;
        std::vector<float> steps;
        int calls;
    };
    // A step of 3.5 passes the end of a looping 1 second clip at 1, 2 and 3, hence three calls.
    // The event at the start waits for the first step that moves time, so 0, 0.25, 0.25 calls it
    // once. Six steps of 0.2 reach 1.2 and pass 0.5 but not 1.5. Backwards, the time goes to -0.25
    // and then -0.75, passing the middle of the clip once.
    const Case cases[] = {
        {"the end of a looping clip, one step far past it", true, 1.0f, 1.0f, {3.5f}, 3},
        {"the end of a clip that plays once, far past it", false, 1.0f, 1.0f, {3.5f}, 1},
        {"exactly at the end", false, 1.0f, 1.0f, {0.5f, 0.5f, 0.5f}, 1},
        {"the start, on the state's first move", true, 0.0f, 1.0f, {0.0f, 0.25f, 0.25f}, 1},
        {"the start again after a loop", true, 0.0f, 1.0f, {0.25f, 1.0f}, 2},
        {"mid-clip, small steps", true, 0.5f, 1.0f, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 1},
        {"speed 0", true, 1.0f, 0.0f, {3.5f}, 0},
        {"backwards over it", true, 0.5f, -1.0f, {0.25f, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        auto step = clip("step", 1.0f, c.loop);
        step->events = {AnimationEvent{c.eventTime, "Step", {}}};
        Animator& a = Play(step);
        a.set_speed(c.speed);
        Receiver& receiver = *rig.get_component<Receiver>();
        // All cases use the same Receiver, so the calls of the case before must be cleared.
        receiver.steps = 0;
        for (float dt : c.steps) a.update(dt);
        EXPECT_EQ(receiver.steps, c.calls) << c.what;
        // The next case adds its own animator to the rig; this one is switched off first.
        a.set_enabled(false);
    }
}

TEST_F(ClipTest, AThrowingOrUnheardEventIsReportedAndTheEvaluationGoesOn) {
    LogCapture log;
    auto step = clip("step", 1.0f);
    step->events = {AnimationEvent{0.25f, "Break", {}}, AnimationEvent{0.5f, "Nobody", {}},
                    AnimationEvent{0.75f, "Step", {}}};
    Animator& a = Play(step);
    // Moves no time but advances the frame, so the entries traced below carry frame 1.
    engine.step(0.0f);
    // Each update is one full pass of the looping clip and meets all three events. Step comes
    // last, so its count shows that neither the throw nor the missing receiver ended the pass.
    a.update(1.0f);
    a.update(1.0f);
    EXPECT_EQ(rig.get_component<Receiver>()->steps, 2);
    EXPECT_EQ(log.count(LogSeverity::Exception), 2u);
    EXPECT_EQ(log.count(LogSeverity::Warning), 1u) << "an event without a receiver is warned of once";
    EXPECT_TRUE(log.contains("The event 'Nobody' of clip 'step' has no receiver on 'Rig'."));
    // Three events in each of two passes: the broken and the unheard ones are traced as well. The
    // assertion also guards the index below.
    ASSERT_EQ(a.trace().size(), 6u);
    EXPECT_EQ(a.trace()[2], (AnimatorTraceEntry{1, AnimatorTraceEntry::Kind::Event, "Step"}));
}

TEST_F(ClipTest, CurvesDriveAnimatableFieldsAndActiveFlagsBelowTheAnimator) {
    LogCapture log;
    SceneObject& controls = rig.create_child("Controls");
    SceneObject& button = controls.create_child("Button");
    Receiver& below = button.add_component<Receiver>();
    auto fade = clip("fade", 1.0f, false);
    fade->curves = {
        {"Controls/Button", "Receiver", "blend", AnimationCurve::linear(0.0f, 0.0f, 1.0f, 2.0f)},
        {"", "Receiver", "blend", AnimationCurve::constant(0.0f, 1.0f, 7.0f)},
        {"Controls", "SceneObject", "active", AnimationCurve::linear(0.0f, 1.0f, 1.0f, 0.0f)},
        {"Missing", "Receiver", "blend", AnimationCurve::constant(0.0f, 1.0f, 1.0f)},
        {"", "Receiver", "steps", AnimationCurve::constant(0.0f, 1.0f, 1.0f)},
    };
    Animator& a = Play(fade);
    a.update(0.0f);
    EXPECT_FLOAT_EQ(below.blend, 0.0f);
    EXPECT_FLOAT_EQ(rig.get_component<Receiver>()->blend, 7.0f);
    // At 0.25 the first curve gives 0.25 * 2 = 0.5, and the flag's curve gives 0.75, which counts
    // as active.
    a.update(0.25f);
    EXPECT_FLOAT_EQ(below.blend, 0.5f);
    EXPECT_TRUE(controls.active_self());
    // The time is now 0.75, so blend is 1.5 and the flag's curve has dropped to 0.25, which counts
    // as inactive.
    a.update(0.5f);
    EXPECT_FLOAT_EQ(below.blend, 1.5f);
    EXPECT_FALSE(controls.active_self()) << "the flag follows the curve";
    a.update(5.0f);
    // Controls is inactive by now, yet the curve still writes to the Receiver on the child below
    // it.
    EXPECT_FLOAT_EQ(below.blend, 2.0f) << "a clip that plays once holds its end";
    // Four updates have run, so each of the two unusable curves is warned of once and not on every
    // update.
    EXPECT_EQ(log.count(LogSeverity::Warning), 2u) << "a missing object and a field that is not animatable";
    EXPECT_TRUE(log.contains("The clip 'fade' of animator 'Rig' animates Receiver.blend of 'Missing'"));

    // Replayed from the start, the curve would give 0.5 after the next update. A blend still at
    // 2.0 shows that nothing was written.
    a.set_layer_weight(0, 0.0f);
    a.play("Only");
    a.update(0.25f);
    EXPECT_FLOAT_EQ(below.blend, 2.0f) << "a layer of weight 0 writes nothing";
}

TEST_F(ClipTest, TheTraceListsTriggersSetAndEventsCalledWithTheirFrame) {
    auto step = clip("step", 1.0f);
    step->events = {AnimationEvent{0.5f, "Step", {}}};
    Animator& a = Play(step);
    // The animator returns its controller as a more general type, so the cast is needed to reach
    // the parameters.
    auto controller = std::dynamic_pointer_cast<AnimatorController>(a.controller());
    controller->parameters = {{"Jump", AnimatorParameterType::Trigger, 0.0f, 0, false}};
    // The animator was bound before the controller had this parameter and must be bound again to
    // know the trigger.
    a.rebind();
    // Set before the first engine step, so it is traced under frame 0. The second trigger is set
    // by id and is still traced by its name.
    a.set_trigger("Jump");
    engine.step(0.25f);
    a.set_trigger(animator_id("Jump"));
    // The clip goes from 0.25 to 0.75 and passes the event at 0.5 during the second step, hence
    // frame 2.
    engine.step(0.5f);
    using K = AnimatorTraceEntry::Kind;
    EXPECT_EQ(a.trace(), (std::vector<AnimatorTraceEntry>{
                             {0, K::Trigger, "Jump"}, {1, K::Trigger, "Jump"}, {2, K::Event, "Step"}}));
    a.set_trace_enabled(false);
    a.set_trigger("Jump");
    // Switching the trace off keeps the three entries and adds none for the last trigger.
    EXPECT_EQ(a.trace().size(), 3u);
}

TEST(AnimatorControllerProblems, TransitionsNamingWhatTheControllerLacksOrTestingTheWrongKind) {
    using M = AnimatorConditionMode;
    auto controller = jumper();
    AnimatorLayer& base = controller->layers[0];
    base.transitions.push_back(transition("Fly", "Run", {}));
    // One transition can give several problems: here both the target state and the parameter are
    // missing, and each is listed.
    base.transitions.push_back(transition(nullptr, "Swim", {{"Dive", M::If, 0.0f}}));
    // Both parameters exist, but their kinds do not suit the test: Equals on a Float and Less on a
    // Bool. Each condition is checked on its own.
    base.transitions.push_back(transition("Run", "Idle", {{"Speed", M::Equals, 1.0f}, {"Grounded", M::Less, 1.0f}}));
    EXPECT_EQ(controller->problems(),
              (std::vector<std::string>{
                  "layer 'Base', transition 5 ('Fly' to 'Run'): the layer has no state 'Fly'",
                  "layer 'Base', transition 6 (any state to 'Swim'): the layer has no state 'Swim'",
                  "layer 'Base', transition 6 (any state to 'Swim'): no parameter 'Dive'",
                  "layer 'Base', transition 7 ('Run' to 'Idle'): the condition Equals cannot test the Float 'Speed'",
                  "layer 'Base', transition 7 ('Run' to 'Idle'): the condition Less cannot test the Bool 'Grounded'",
              }));
    // A freshly built controller, without the three transitions added above, shows that the five
    // problems come from them.
    EXPECT_TRUE(jumper()->problems().empty());
}

}  // namespace
}  // namespace plat::testing
