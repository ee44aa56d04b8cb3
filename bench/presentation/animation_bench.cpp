// One frame of animation in a run: the animation phase evaluating the player's animator (the
// dashers' parameters, states and transitions, footstep events on its run clip, the board
// layer), 200 level-object animators (a tarp's bounce on two triggers a frame) and 20 UI
// animators (a looping clip driving a field, and an active flag that stays on: switching one
// runs the engine's enable cascade, which allocates), and the two player-animation
// systems before it (movement values and animator parameters, a jump or a lane change every
// half second).
// - the animation phase, each frame timed on its own: median and p99;
// - the two player-animation systems: median and p99;
// - allocations per frame of both, counted by the global allocator (expected 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "allocation_counter.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "core/event/event_component.hpp"
#include "percentile.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animation_module.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/animation/player_animation_system.hpp"
#include "presentation/animation/player_movement_animation_values_system.hpp"
#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/register_types.hpp"

namespace {

using namespace zarn::tubeway2;
using Clock = std::chrono::steady_clock;
using Type = plat::AnimatorParameterType;
using Mode = plat::AnimatorConditionMode;

// Script moves the player by 12 * kFrame = 0.2 units a call, and one 60-frame cycle of the script
// lasts a second at this step.
constexpr float kFrame = 1.0f / 60.0f;

using zarn::bench::Percentile;

std::shared_ptr<plat::AnimationClip> Clip(float length, bool loop) {
    auto c = std::make_shared<plat::AnimationClip>();
    c->length = length;
    c->loop = loop;
    return c;
}

// A null from makes the transition start from any state and leaves t.from at its default, so a
// caller must not pass null to mean "no source". Without exitTime the conditions alone decide, and
// exit_time keeps the unused value 1.0.
plat::AnimatorTransition Transition(const char* from, const char* to, std::vector<plat::AnimatorCondition> conditions,
                                    bool exitTime = false) {
    plat::AnimatorTransition t;
    t.from_any_state = from == nullptr;
    if (from) t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.has_exit_time = exitTime;
    t.exit_time = exitTime ? 0.3f : 1.0f;
    return t;
}

// As the shipped dashers' controller is laid out.
std::shared_ptr<plat::AnimatorController> DasherController() {
    auto c = std::make_shared<plat::AnimatorController>();
    // Every parameter starts at zero or false. The transitions below refer to these by name, so
    // renaming one here means renaming it in each condition that tests it.
    for (const char* n :
         {"VelocityX", "VelocityY", "NormalizedSpeed", "CharacterY", "RollTimeLeft", "RunSpeed", "Speed"})
        c->parameters.push_back({n, Type::Float, 0.0f, 0, false});
    for (const char* n :
         {"Grounded", "ForgivingGrounded", "Rolling", "BouncyRun", "HoldItem", "EndRun", "Stumble", "BoardRanOut"})
        c->parameters.push_back({n, Type::Bool, 0.0f, 0, false});
    for (const char* n : {"StumbleSide", "StumbleDepth", "StumbleHeight", "FlinchSide"})
        c->parameters.push_back({n, Type::Int, 0.0f, 0, false});
    for (const char* n : {"MenuIdle", "Jump", "Stomp", "JumpCatapult", "LaneChangeLeft", "LaneChangeRight", "Run",
                          "Flinch", "TappedOnBoard", "ActivateBoard", "DeactivateBoard"})
        c->parameters.push_back({n, Type::Trigger, 0.0f, 0, false});
    auto run = Clip(0.66f, true);
    // The two events sit at a quarter and three quarters of the 0.66 s clip, so they stay 0.33 s
    // apart across the loop's wrap as well: 0.66 - 0.495 + 0.165 = 0.33. Changing the clip's
    // length without moving them makes the steps uneven.
    run->events = {{0.165f, "BouncyFootstep", {}}, {0.495f, "BouncyFootstep", {}}};
    plat::AnimatorLayer base{"Base Layer",
                             1.0f,
                             {{"MenuIdle", Clip(2.4f, true), 1.0f, {}},
                              {"Run", run, 1.0f, {}},
                              {"Jump", Clip(0.9f, false), 1.0f, {}},
                              {"Roll", Clip(0.54f, false), 1.0f, {}},
                              {"Stumble", Clip(0.8f, false), 1.0f, {}},
                              {"Death", Clip(1.2f, false), 1.0f, {}}},
                             "MenuIdle",
                             {}};
    // Jump leads to Roll through two entries with one condition each, so either Stomp or Rolling
    // is enough; both conditions in one entry would demand both. Jump to Run is the only entry
    // that adds an exit time to its condition, so being grounded does not by itself end the jump
    // at once.
    base.transitions = {
        Transition(nullptr, "Death", {{"EndRun", Mode::If, 0.0f}}),
        Transition("MenuIdle", "Run", {{"NormalizedSpeed", Mode::Greater, 0.5f}}),
        Transition("Death", "Run", {{"EndRun", Mode::IfNot, 0.0f}}),
        Transition("Run", "Jump", {{"Jump", Mode::If, 0.0f}}),
        Transition("Roll", "Jump", {{"Jump", Mode::If, 0.0f}}),
        Transition("Jump", "Roll", {{"Stomp", Mode::If, 0.0f}}),
        Transition("Jump", "Roll", {{"Rolling", Mode::If, 0.0f}}),
        Transition("Jump", "Run", {{"Grounded", Mode::If, 0.0f}}, true),
        Transition("Run", "Roll", {{"Rolling", Mode::If, 0.0f}}),
        Transition("Roll", "Run", {{"Rolling", Mode::IfNot, 0.0f}}),
        Transition("Run", "Stumble", {{"Stumble", Mode::If, 0.0f}}),
        Transition("Stumble", "Run", {{"Stumble", Mode::IfNot, 0.0f}}),
    };
    // This layer has a single looping state and no transitions, so no parameter of the controller
    // can change what it plays. Its weight starts at 0 where the base layer's is 1.
    plat::AnimatorLayer board{"HB Layer", 0.0f, {{"BoardRide", Clip(0.7f, true), 1.0f, {}}}, "", {}};
    c->layers = {base, board};
    return c;
}

std::shared_ptr<plat::AnimatorController> TarpController() {
    auto c = std::make_shared<plat::AnimatorController>();
    c->parameters = {{"Stomp", Type::Trigger, 0.0f, 0, false}, {"Run", Type::Trigger, 0.0f, 0, false}};
    // Either trigger starts the bounce from any state. The way back to Idle has no condition and
    // waits only for its exit time, so a tarp settles by itself and the script never has to reset
    // it.
    c->layers = {{"Base Layer",
                  1.0f,
                  {{"Idle", Clip(1.0f, true), 1.0f, {}}, {"Bounce", Clip(0.4f, false), 1.0f, {}}},
                  "Idle",
                  {Transition(nullptr, "Bounce", {{"Stomp", Mode::If, 0.0f}}),
                   Transition(nullptr, "Bounce", {{"Run", Mode::If, 0.0f}}), Transition("Bounce", "Idle", {}, true)}}};
    // Only the two any-state entries get the flag, which lets a trigger that arrives during a
    // bounce start Bounce again; Bounce to Idle gets false.
    for (plat::AnimatorTransition& t : c->layers[0].transitions) t.can_transition_to_self = t.from_any_state;
    return c;
}

// A UI widget's blend value, as screens animate it.
class Blend final : public plat::Component {
public:
    float Value = 0.0f;
    // The name given here, and the name "Blend" used when the component is registered, are the
    // strings the Fill curve in WidgetController binds by. All of them have to change together.
    static void reflect(plat::TypeBuilder<Blend>& t) { t.field("Value", &Blend::Value, plat::Animatable); }
};

std::shared_ptr<plat::AnimatorController> WidgetController() {
    auto pulse = Clip(1.5f, true);
    // Each curve names a child object, a component and a field, so the children made in
    // AnimatedRun must be called "Fill" and "Glow". Both curves span the clip's whole 1.5 s; the
    // first climbs from 0 to 1 and starts over on each loop, which gives the field a new value
    // nearly every frame.
    pulse->curves = {{"Fill", "Blend", "Value", plat::AnimationCurve::ease_in_out(0.0f, 0.0f, 1.5f, 1.0f)},
                     {"Glow", "SceneObject", "active", plat::AnimationCurve::constant(0.0f, 1.5f, 1.0f)}};
    auto c = std::make_shared<plat::AnimatorController>();
    c->layers = {{"Base Layer", 1.0f, {{"Pulse", pulse, 1.0f, {}}}, "", {}}};
    return c;
}

// Holds the whole scene for one benchmark. A frame is Script, then Systems, then Phase: the script
// changes the world, the systems turn that into animator parameters, and the phase evaluates them.
class AnimatedRun {
public:
    AnimatedRun() {
        // Types are registered before any object is created, since the components added below and
        // the curves' bindings rely on the registry knowing them.
        presentation_model::register_types(engine.type_registry());
        engine.type_registry().component<Blend>("Blend");
        fx.StumbleVfx = nullptr;

        plat::SceneObject& rig = engine.create_object("Rig");
        playerAnimator = &rig.add_component<plat::Animator>();
        playerAnimator->set_controller(DasherController());
        rig.add_component<BouncyTarpAnimationEventListener>();

        const auto tarp = TarpController();
        for (int i = 0; i < 200; ++i) {
            plat::Animator& a = engine.create_object("Tarp").add_component<plat::Animator>();
            a.set_controller(tarp);
            tarps.push_back(&a);
        }
        const auto widget = WidgetController();
        for (int i = 0; i < 20; ++i) {
            plat::SceneObject& screen = engine.create_object("Widget");
            // Both children exist before the controller is set on their parent, so the curves have
            // their targets whenever the animator binds them.
            screen.create_child("Fill").add_component<Blend>();
            screen.create_child("Glow");
            screen.add_component<plat::Animator>().set_controller(widget);
        }

        // The movement values are computed before the system that feeds the animator, so the
        // parameters come from the same frame's movement.
        group.add(std::make_shared<PlayerMovementAnimationValuesSystem>());
        group.add(std::make_shared<PlayerAnimationSystem>(config, fx));
        group.inject();
        group.init();
        world.pool<Player>().add(player);
        world.pool<PlayerAnimationValuesComponent>().add(player);
        world.pool<Position>().add(player);
        // The forward speed of 12 is repeated in Script, which advances Position by hand; keep the
        // two equal or velocity and position disagree.
        world.pool<Velocity>().add(player) = Velocity{0.0f, 0.0f, 12.0f};
        world.pool<Speed>().add(player).Normalized = 0.4f;
        world.pool<Character>().add(player).IsGrounded = true;
        world.pool<PlayerLaneComponent>().add(player);
        // This reference is the link from the player entity to the animator on the rig.
        world.pool<PlayerReferencesComponent>().add(player).Animator = *playerAnimator;
        world.pool<zarn::common::event::EventComponent<FxEvent>>().add(player);
        engine.step(kFrame);
    }

    // The gameplay of one frame before the systems: forward movement, a jump or a lane change
    // every half second, two tarps bounced.
    void Script() {
        // The counter goes up first, so the first call is frame 1 and the first jump comes on call
        // 60.
        ++frame_;
        world.pool<Position>().get(player).Z += 12.0f * kFrame;
        auto& jumping = world.pool<Jumping>();
        const int phase = frame_ % 60;
        // In each 60-frame cycle the jump starts at phase 0 and ends at phase 20, the same frame
        // in which IsGrounded turns true. The has() checks keep a component from being added twice
        // or removed when absent, as on frame 20, before any jump has begun.
        if (phase == 0 && !jumping.has(player)) jumping.add(player);
        if (phase == 20 && jumping.has(player)) jumping.del(player);
        world.pool<Character>().get(player).IsGrounded = phase >= 20;
        // The direction is written every frame, so a lane change lasts exactly one frame: Left at
        // phase 30, None at 31, Right at 40.
        world.pool<PlayerLaneComponent>().get(player).Direction =
            phase == 30 ? Lanes::Direction::Left : (phase == 40 ? Lanes::Direction::Right : Lanes::Direction::None);
        // On frame 250 tarp 50 gets Stomp and tarp 150 gets Run. Each tarp is thus triggered every
        // 100 frames, about 1.67 s, which is longer than its 0.4 s bounce.
        tarps[static_cast<std::size_t>(frame_ % 200)]->set_trigger(stomp);
        tarps[static_cast<std::size_t>((frame_ + 100) % 200)]->set_trigger(runTrigger);
    }
    void Systems() { group.run(); }
    // Calls the animation module directly instead of stepping the engine, so the work of other
    // phases stays out of the timing.
    void Phase() { module.on_phase(plat::Phase::Animation, engine); }

    // Declaration order matters from here on: module is looked up in engine, group takes world and
    // shared, and player is created in world, so each must follow what it uses. All are ready
    // before the constructor's body runs.
    plat::Engine engine;
    plat::AnimationModule& module = plat::AnimationModule::of(engine);
    plat::Animator* playerAnimator = nullptr;
    std::vector<plat::Animator*> tarps;
    PlayerAnimationConfig config;
    FxConfig fx;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
    const plat::ecs::Entity player = world.new_entity();
    const int stomp = plat::animator_id("Stomp");
    const int runTrigger = plat::animator_id("Run");

private:
    int frame_ = 0;
};

void BM_AnimationFrame(benchmark::State& state) {
    AnimatedRun run;
    // 600 calls are ten full script cycles and trigger each tarp six times.
    for (int i = 0; i < 600; ++i) {  // every state, transition and scratch list seen once
        run.Script();
        run.Systems();
        run.Phase();
    }
    std::vector<double> phases, systems;
    // Room for 1,048,576 samples, so storing a result does not normally reallocate between frames.
    phases.reserve(1 << 20);
    systems.reserve(1 << 20);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        run.Script();
        // The counter is read before t0 and again after t2, so reading it is in neither time.
        // Script runs earlier still, which keeps its pool changes and triggers out of both the
        // times and the count.
        const long long before = zarn::bench::Allocations();
        const auto t0 = Clock::now();
        run.Systems();
        const auto t1 = Clock::now();
        run.Phase();
        const auto t2 = Clock::now();
        allocations += zarn::bench::Allocations() - before;
        ++frames;
        systems.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        phases.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    state.counters["phase_median_us"] = Percentile(phases, 0.5);
    state.counters["phase_p99_us"] = Percentile(phases, 0.99);
    state.counters["systems_median_us"] = Percentile(systems, 0.5);
    state.counters["systems_p99_us"] = Percentile(systems, 0.99);
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    // The scene builds 1 + 200 + 20 = 221 animators, so this figure shows whether the measured
    // load is the intended one.
    state.counters["animators"] = static_cast<double>(run.module.animator_count());
}
BENCHMARK(BM_AnimationFrame);

}  // namespace
