/*
 * Feeds a player's animation values, gestures and board events through PlayerAnimationSystem and
 * checks what comes out: animator parameters, triggers, layer weights and effect events.
 * AnimationScene holds one player and plays a frame in Update(), which lets a test set the values,
 * runs the system and then clears what belongs to that frame. TakeTriggers() and TakeEffects()
 * drain what has piled up, so where a test calls them decides which updates it sees. The last test
 * covers PlayerAnimatorTriggerOnceSystem, which acts when its group starts and not in its runs.
 */
#include "presentation/animation/player_animation_system.hpp"
#include "presentation/animation/player_animator_trigger_once_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pickups/model/boards/board_state_change_event.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/events/gesture_event.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2 {
namespace {

using Type = plat::AnimatorParameterType;
using Effects = std::vector<std::pair<const FxEventObject*, bool>>;

// The player's parameters, a base layer and the board layer.
std::shared_ptr<plat::AnimatorController> PlayerController(bool withBoardLayer = true) {
    auto c = std::make_shared<plat::AnimatorController>();
    // Parameters are looked up by the hash of their name, so these spellings have to match those
    // the system writes.
    for (const char* name : {"VelocityX", "VelocityY", "NormalizedSpeed", "CharacterY", "RollTimeLeft", "RunSpeed"})
        c->parameters.push_back({name, Type::Float, 0.0f, 0, false});
    for (const char* name :
         {"Grounded", "ForgivingGrounded", "Rolling", "BouncyRun", "HoldItem", "EndRun", "Stumble", "BoardRanOut"})
        c->parameters.push_back({name, Type::Bool, 0.0f, 0, false});
    for (const char* name : {"StumbleSide", "StumbleDepth", "StumbleHeight", "FlinchSide"})
        c->parameters.push_back({name, Type::Int, 0.0f, 0, false});
    for (const char* name : {"Jump", "Stomp", "JumpCatapult", "LaneChangeLeft", "LaneChangeRight", "Run", "Flinch",
                             "TappedOnBoard", "ActivateBoard", "DeactivateBoard"})
        c->parameters.push_back({name, Type::Trigger, 0.0f, 0, false});
    auto clip = std::make_shared<plat::AnimationClip>();
    c->layers.push_back({"Base Layer", 1.0f, {{"Run", clip, 1.0f, {}}}, "", {}});
    // Added second, which makes its index 1, the number the tests pass to set_layer_weight() and
    // layer_weight(). Its weight starts at 0, so a scene begins with the board layer off.
    if (withBoardLayer) c->layers.push_back({"HB Layer", 0.0f, {{"BoardRide", clip, 1.0f, {}}}, "", {}});
    return c;
}

// One player with a traced animator, the effect config and the system under test. The initializers
// build on one another, so the order of the members counts: animator comes from engine, system
// takes config and fx, group takes world and shared, and player is created in world.
class AnimationScene {
public:
    explicit AnimationScene(bool withBoardLayer = true) {
        // The system was built from fx before these pointers were filled, and the tests still
        // expect its events to carry them. It therefore has to see the config as it is now and not
        // as it was at construction.
        fx.StumbleVfx = &stumble;
        fx.DeathFx = &death;
        fx.GuardAndDogEnterFx = &guardEnter;
        fx.GuardAndDogCaughtFx = &guardCaught;
        // The controller brings the parameters and layers, so it goes in before the system first
        // runs.
        animator->set_controller(PlayerController(withBoardLayer));
        animator->set_trace_enabled(true);
        group.add(system);
        group.inject();
        group.init();
        // The player joins after init, so the system meets it in its first run. The event
        // component is the buffer into which the system pushes effects and from which
        // TakeEffects() reads.
        world.pool<Player>().add(player);
        world.pool<PlayerAnimationValuesComponent>().add(player);
        world.pool<PlayerReferencesComponent>().add(player).Animator = animator;
        world.pool<common::event::EventComponent<FxEvent>>().add(player);
    }

    PlayerAnimationValuesComponent& Values() { return world.pool<PlayerAnimationValuesComponent>().get(player); }
    // One update; the frame's events are gone after it.
    void Update(const std::function<void(PlayerAnimationValuesComponent&)>& set = {}) {
        // The order is set, run, reset. The callback also sees the animator as the previous update
        // left it, before the system touches it again, and several cases below use that to check
        // intermediate results.
        if (set) set(Values());
        group.run();
        shared.Events.ResetAll();
        PlayerAnimationValuesComponent& v = Values();
        // Flags and details fall back to their defaults, while Velocity and HoldingItem carry
        // over. A state that should last two updates, such as Dying, must therefore be set in
        // both, and a HoldingItem once set stays true until a callback clears it.
        v = PlayerAnimationValuesComponent{.Velocity = v.Velocity, .HoldingItem = v.HoldingItem};
    }
    // The effect events pushed so far, emptied.
    Effects TakeEffects() {
        auto& buffer = world.pool<common::event::EventComponent<FxEvent>>().get(player);
        Effects out;
        for (const FxEvent& e : buffer.All()) {
            // Checked here for each event drained, so the tests themselves compare just the effect
            // and whether it starts or stops, in the order of pushing.
            EXPECT_FALSE(e.IsGrounded);
            out.emplace_back(e.EventObject, e.Play);
        }
        buffer.Reset();
        return out;
    }
    // The triggers set since the last call.
    std::vector<std::string> TakeTriggers() {
        std::vector<std::string> out;
        // The system writes floats and bools in the same updates, yet the tests expect lists of
        // trigger names alone, so the trace must hold nothing but triggers.
        for (const plat::AnimatorTraceEntry& e : animator->trace()) out.push_back(e.name);
        animator->clear_trace();
        return out;
    }
    // Serves for triggers too: a trigger reads true while it is pending and false once it has been
    // reset or consumed.
    bool Bool(const char* name) { return animator->get_bool(plat::animator_id(name)); }
    float Float(const char* name) { return animator->get_float(plat::animator_id(name)); }
    int Int(const char* name) { return animator->get_int(plat::animator_id(name)); }

    plat::Engine engine;
    plat::Animator* animator = &engine.create_object("Rig").add_component<plat::Animator>();
    PlayerAnimationConfig config;
    FxEventObject stumble, death, guardEnter, guardCaught;
    FxConfig fx;
    std::shared_ptr<PlayerAnimationSystem> system = std::make_shared<PlayerAnimationSystem>(config, fx);
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
    const plat::ecs::Entity player = world.new_entity();
};

TEST(PlayerAnimationSystem, EveryUpdateWritesTheMovementValuesAndTheTriggersOfWhatBegan) {
    AnimationScene s;
    s.Update([](PlayerAnimationValuesComponent& v) {
        v.Velocity = plat::Vec3(1.5f, -2.0f, 20.0f);
        // Mapped to 1 + 0.25 = 1.25. The second update passes 3.0, which is limited to 1 first and
        // so ends at 2 instead of 4.
        v.ForwardVelocityNormalized = 0.25f;
        v.Position = plat::Vec3(0.0f, 1.25f, 7.0f);
        v.Grounded = true;
        // The limit itself still counts as forgiving; 0.06 in the next update, without Grounded,
        // does not.
        v.AirborneDuration = 0.05f;
        v.Diving = true;
        v.RollTimeLeft = 0.5f;
        v.Tarping = true;
        // Rewinding without RewindingTriggered turns RunSpeed negative but fires no "Run", as the
        // list of triggers below shows.
        v.Rewinding = true;
        v.JumpingTriggered = v.DivingTriggered = v.CurvingTriggered = true;
    });
    EXPECT_FLOAT_EQ(s.Float("VelocityX"), 1.5f);
    EXPECT_FLOAT_EQ(s.Float("VelocityY"), -2.0f);
    EXPECT_FLOAT_EQ(s.Float("NormalizedSpeed"), 1.25f) << "from 1 to 2 by the normalized speed";
    EXPECT_FLOAT_EQ(s.Float("CharacterY"), 1.25f);
    EXPECT_TRUE(s.Bool("Grounded"));
    EXPECT_TRUE(s.Bool("ForgivingGrounded")) << "up to 0.05 s in the air";
    EXPECT_TRUE(s.Bool("Rolling")) << "a dive rolls too";
    EXPECT_FLOAT_EQ(s.Float("RollTimeLeft"), 0.5f);
    EXPECT_TRUE(s.Bool("BouncyRun"));
    EXPECT_FLOAT_EQ(s.Float("RunSpeed"), -1.0f) << "backwards while rewinding";
    EXPECT_EQ(s.TakeTriggers(), (std::vector<std::string>{"Jump", "Stomp", "JumpCatapult"}));

    s.Update([](PlayerAnimationValuesComponent& v) {
        v.ForwardVelocityNormalized = 3.0f;
        v.AirborneDuration = 0.06f;
    });
    EXPECT_FLOAT_EQ(s.Float("NormalizedSpeed"), 2.0f) << "clamped";
    EXPECT_FALSE(s.Bool("ForgivingGrounded"));
    EXPECT_FALSE(s.Bool("Rolling"));
    EXPECT_FLOAT_EQ(s.Float("RunSpeed"), 1.0f);
    // Update() cleared the three flags after the first frame, so a trigger seen here would have
    // been fired without a cause.
    EXPECT_TRUE(s.TakeTriggers().empty());
    EXPECT_TRUE(s.TakeEffects().empty());
}

TEST(PlayerAnimationSystem, DeathsStumblesRevivesRewindsTapsAndBoards) {
    using Check = std::function<void(AnimationScene&)>;
    using Values = PlayerAnimationValuesComponent;
    // One scenario: the updates run in order on a fresh scene, then check looks at the result.
    // Since an update's callback runs ahead of the system, the expectations inside the second one
    // concern the outcome of the first.
    struct Case {
        const char* what;
        std::vector<std::function<void(AnimationScene&, Values&)>> updates;
        Check check;
    };
    // The first update of a death, with state and trigger both raised. The facing Left should
    // arrive at the animator as a StumbleSide of -1. Cases that need other details call this first
    // and then overwrite fields.
    const auto dies = [](AnimationScene&, Values& v) {
        v.Dying = v.DyingTriggered = true;
        v.DyingFacing = CharacterCollision::Facing::Left;
    };
    const Case cases[] = {
        {"a terminated death raises no death trigger and plays no effect",
         {[](AnimationScene&, Values& v) { v.Dying = true; }},
         [](AnimationScene& s) {
             // Dying without DyingTriggered is what a terminated death looks like to the system,
             // so neither EndRun nor an effect may follow.
             EXPECT_FALSE(s.Bool("EndRun"));
             EXPECT_TRUE(s.TakeEffects().empty());
         }},
        {"the first update of a death resets the animator before EndRun",
         {[](AnimationScene& s, Values&) { s.animator->set_trigger("Jump"); },
          [&](AnimationScene& s, Values& v) {
              dies(s, v);
              // These three give the system something to write in the same update. They should be
              // back at their defaults afterwards, which shows that the reset comes after the
              // movement values and before EndRun and the death's direction, as those two survive
              // it.
              v.Velocity.x = 4.0f;
              v.Grounded = true;
              v.HoldingItem = true;
          }},
         [&](AnimationScene& s) {
             EXPECT_TRUE(s.Bool("EndRun"));
             EXPECT_FALSE(s.Bool("Jump")) << "the reset clears triggers";
             EXPECT_FLOAT_EQ(s.Float("VelocityX"), 0.0f) << "and what this update wrote";
             EXPECT_FALSE(s.Bool("Grounded"));
             EXPECT_FALSE(s.Bool("HoldItem"));
             // Neither 1 nor -1, the values a normal update writes: the reset has put the
             // parameter back to its default of 0.
             EXPECT_FLOAT_EQ(s.Float("RunSpeed"), 0.0f);
             EXPECT_EQ(s.Int("StumbleSide"), -1) << "the death's direction";
             EXPECT_EQ(
                 s.TakeEffects(),
                 (Effects{{&s.stumble, false}, {&s.death, true}, {&s.guardCaught, true}, {&s.guardEnter, false}}));
         }},
        {"later updates of the same death write nothing",
         {dies,
          [](AnimationScene& s, Values& v) {
              // Drops the four events of the first update, so the final check sees the second one
              // alone.
              s.TakeEffects();
              // The trigger is missing this time, which makes it a later update of the same death.
              // While Dying is set, even Reviving leaves EndRun alone; in the revive case further
              // down it comes without Dying and clears it.
              v.Dying = v.DyingRecovering = true;
              v.Velocity.x = 4.0f;
              v.Reviving = true;
              v.HoldingItem = true;
          }},
         [](AnimationScene& s) {
             EXPECT_FLOAT_EQ(s.Float("VelocityX"), 0.0f);
             EXPECT_TRUE(s.Bool("EndRun"));
             EXPECT_FALSE(s.Bool("HoldItem"));
             EXPECT_TRUE(s.TakeEffects().empty());
         }},
        {"a death with rewind possible plays no guard effect",
         {[&](AnimationScene& s, Values& v) {
             dies(s, v);
             // A hit from all sides has no direction, so StumbleSide becomes 0. With a rewind
             // still possible the guard events are left out, and the stumble effect is stopped and
             // the death effect started as before.
             v.DyingFacing = CharacterCollision::Facing::All;
             v.RewindingPossible = true;
         }},
         [](AnimationScene& s) {
             EXPECT_EQ(s.Int("StumbleSide"), 0);
             EXPECT_EQ(s.TakeEffects(), (Effects{{&s.stumble, false}, {&s.death, true}}));
         }},
        {"a revive and a rewind clear EndRun",
         {dies, [](AnimationScene&, Values& v) { v.Reviving = true; }},
         [](AnimationScene& s) { EXPECT_FALSE(s.Bool("EndRun")); }},
        {"a rewind starts the run again",
         {dies, [](AnimationScene&, Values& v) { v.Rewinding = v.RewindingTriggered = true; }},
         [](AnimationScene& s) {
             EXPECT_FALSE(s.Bool("EndRun"));
             // The death itself fires no trigger, so "Run" stands alone although the trace covers
             // both updates.
             EXPECT_EQ(s.TakeTriggers(), std::vector<std::string>{"Run"});
         }},
        {"a lane change reversed in mid-move fires left then right, returning fires nothing",
         {[](AnimationScene&, Values& v) { v.LaneChangeTriggered = Lanes::Direction::Left; },
          [](AnimationScene&, Values& v) { v.LaneChangeTriggered = Lanes::Direction::Right; },
          [](AnimationScene&, Values&) {}},
         [](AnimationScene& s) {
             EXPECT_EQ(s.TakeTriggers(), (std::vector<std::string>{"LaneChangeLeft", "LaneChangeRight"}));
         }},
        {"a stumble and its end, the guard coming and going",
         {[](AnimationScene&, Values& v) {
              // Right, Front and High should each arrive as 1. Without RewindingPossible the
              // stumble also brings the guard on, so two effects start.
              v.StumblingBeginTriggered = true;
              v.StumblingSide = StumbleSide::Right;
              v.StumblingDepth = StumbleDepth::Front;
              v.StumblingHeight = StumbleHeight::High;
          },
          [](AnimationScene& s, Values&) {
              EXPECT_TRUE(s.Bool("Stumble"));
              EXPECT_EQ(s.Int("StumbleSide"), 1);
              EXPECT_EQ(s.Int("StumbleDepth"), 1);
              EXPECT_EQ(s.Int("StumbleHeight"), 1);
              // Draining here leaves the last check with the events of the end. The update in
              // between raises neither the begin nor the end flag and must add nothing.
              EXPECT_EQ(s.TakeEffects(), (Effects{{&s.stumble, true}, {&s.guardEnter, true}}));
          },
          [](AnimationScene&, Values& v) { v.StumblingEndTriggered = true; }},
         [](AnimationScene& s) {
             EXPECT_FALSE(s.Bool("Stumble"));
             EXPECT_EQ(s.TakeEffects(), (Effects{{&s.stumble, false}, {&s.guardEnter, false}}));
         }},
        {"a flinch sets its side only; with rewind possible the guard stays away",
         {[](AnimationScene&, Values& v) {
             // A flinch is a stumble with one more flag: it fires "Flinch" and writes -1 to
             // FlinchSide. StumbleSide and StumbleDepth stay 0 although the values carry a side
             // and a depth, so a flinch must not go through the writes of a normal stumble. The
             // stumble effect plays all the same.
             v.StumblingBeginTriggered = v.StumblingIsFlinch = v.RewindingPossible = true;
             v.StumblingSide = StumbleSide::Left;
             v.StumblingDepth = StumbleDepth::Front;
         }},
         [](AnimationScene& s) {
             EXPECT_EQ(s.TakeTriggers(), std::vector<std::string>{"Flinch"});
             EXPECT_EQ(s.Int("FlinchSide"), -1);
             EXPECT_EQ(s.Int("StumbleSide"), 0);
             EXPECT_EQ(s.Int("StumbleDepth"), 0);
             EXPECT_EQ(s.TakeEffects(), (Effects{{&s.stumble, true}}));
         }},
        {"a tap at board layer weight 0.99 triggers nothing, at 1 it does",
         {[](AnimationScene& s, Values&) {
              // Just below full weight, to show that the layer must be completely on before a tap
              // counts, not merely visible.
              s.animator->set_layer_weight(1, 0.99f);
              s.shared.Events.Push(GestureEvent(Gesture::SingleTap));
          },
          [](AnimationScene& s, Values&) {
              EXPECT_TRUE(s.TakeTriggers().empty());
              s.animator->set_layer_weight(1, 1.0f);
              s.shared.Events.Push(GestureEvent(Gesture::DoubleTap));
              // The expected list has a single entry, so the double tap counts as a tap and the
              // swipe up adds nothing.
              s.shared.Events.Push(GestureEvent(Gesture::Up));
          }},
         [](AnimationScene& s) { EXPECT_EQ(s.TakeTriggers(), std::vector<std::string>{"TappedOnBoard"}); }},
        {"riding with reason Collision counts as an activation",
         {[](AnimationScene& s, Values&) {
             s.animator->set_trigger("TappedOnBoard");
             // Setting the trigger by hand was traced as well. Clearing the trace leaves the
             // trigger pending but keeps it out of the list checked below.
             s.animator->clear_trace();
             s.shared.Events.Push(BoardStateChangeEvent{BoardState::Riding, BoardStateChangeReason::Collision});
         }},
         [](AnimationScene& s) {
             EXPECT_EQ(s.TakeTriggers(), std::vector<std::string>{"ActivateBoard"});
             EXPECT_FLOAT_EQ(s.animator->layer_weight(1), 1.0f);
             EXPECT_FALSE(s.Bool("TappedOnBoard")) << "a tap before the ride is dropped";
             EXPECT_TRUE(s.Bool("BoardRanOut"));
         }},
        {"a board that runs empty keeps BoardRanOut armed",
         {[](AnimationScene& s, Values&) {
             // Both events arrive in one update and are handled in the order pushed: the layer
             // goes to 1 and back to 0, and both triggers fire. Handled the other way round, the
             // layer would end at 1.
             s.shared.Events.Push(BoardStateChangeEvent{BoardState::Riding, BoardStateChangeReason::Activated});
             s.shared.Events.Push(BoardStateChangeEvent{BoardState::Deactivated, BoardStateChangeReason::EnergyEmpty});
         }},
         [](AnimationScene& s) {
             EXPECT_EQ(s.TakeTriggers(), (std::vector<std::string>{"ActivateBoard", "DeactivateBoard"}));
             EXPECT_FLOAT_EQ(s.animator->layer_weight(1), 0.0f);
             EXPECT_TRUE(s.Bool("BoardRanOut"));
         }},
        {"a board broken by a hit clears it",
         {[](AnimationScene& s, Values&) {
             s.shared.Events.Push(BoardStateChangeEvent{BoardState::Riding, BoardStateChangeReason::Activated});
             // The reason decides about BoardRanOut: Collision turns off what the ride had armed,
             // while EnergyEmpty in the case above leaves it on. Triggers and layer weight come
             // out the same for both.
             s.shared.Events.Push(BoardStateChangeEvent{BoardState::Deactivated, BoardStateChangeReason::Collision});
             // Charging is neither a ride nor an end, so it adds no third trigger, even with the
             // reason Activated.
             s.shared.Events.Push(BoardStateChangeEvent{BoardState::Charging, BoardStateChangeReason::Activated});
         }},
         [](AnimationScene& s) {
             EXPECT_EQ(s.TakeTriggers(), (std::vector<std::string>{"ActivateBoard", "DeactivateBoard"}));
             EXPECT_FLOAT_EQ(s.animator->layer_weight(1), 0.0f);
             EXPECT_FALSE(s.Bool("BoardRanOut"));
         }},
        {"HoldItem follows HoldingItem every update: false without a magnet, true while one lasts",
         {[](AnimationScene& s, Values&) { s.animator->set_bool("HoldItem", true); },
          [](AnimationScene& s, Values& v) {
              EXPECT_FALSE(s.Bool("HoldItem"));
              v.HoldingItem = true;
          },
          [](AnimationScene& s, Values& v) {
              EXPECT_TRUE(s.Bool("HoldItem"));
              // Has to be cleared by hand, since Update() carries HoldingItem over.
              v.HoldingItem = false;
          }},
         [](AnimationScene& s) { EXPECT_FALSE(s.Bool("HoldItem")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that triggers, layer weights and buffered events cannot
        // leak from one into the next.
        AnimationScene s;
        for (const auto& update : c.updates) s.Update([&](Values& v) { update(s, v); });
        c.check(s);
    }
}

TEST(PlayerAnimationSystem, TheBoardLayerIsLookedUpUntilFoundAndThenKept) {
    // Without the board layer the index stays -1, and a tap is ignored just as it is at weight 0.
    AnimationScene s(false);
    s.Update();
    EXPECT_EQ(s.system->BoardLayerIndex(), -1);
    s.shared.Events.Push(GestureEvent(Gesture::SingleTap));
    s.Update();
    EXPECT_TRUE(s.TakeTriggers().empty()) << "no layer reads weight 0";

    // The missing layer was not remembered as a final answer: the next update searches again and
    // finds index 1.
    s.animator->set_controller(PlayerController(true));
    s.Update();
    EXPECT_EQ(s.system->BoardLayerIndex(), 1);
    auto swapped = PlayerController(true);
    // The board layer now sits at index 0. The answer remains 1, so an index once found is not
    // checked against a new controller; controllers exchanged during a system's life need the
    // layer in the same place.
    std::swap(swapped->layers[0], swapped->layers[1]);
    s.animator->set_controller(swapped);
    s.Update();
    EXPECT_EQ(s.system->BoardLayerIndex(), 1) << "kept for the system's life";
}

TEST(PlayerAnimationSystem, DestroyingTheRunStopsTheGuardsCatchOnEveryPlayer) {
    AnimationScene s;
    // Has no animation values and no animator, just the player marker and an event buffer, so the
    // stop at destruction must not depend on the rest.
    const plat::ecs::Entity second = s.world.new_entity();
    s.world.pool<Player>().add(second);
    s.world.pool<common::event::EventComponent<FxEvent>>().add(second);
    s.group.destroy();
    EXPECT_EQ(s.TakeEffects(), (Effects{{&s.guardCaught, false}}));
    const auto& other = s.world.pool<common::event::EventComponent<FxEvent>>().get(second);
    ASSERT_EQ(other.Count(), 1);
    EXPECT_FALSE(other.Last().second.Play);
}

TEST(PlayerAnimationSystem, ANullEffectPushesNothing) {
    AnimationScene s;
    // Set after construction and init, so the system has to test the pointers when it is about to
    // push. One update with a death and a stumble, followed by destroy(), covers all four.
    s.fx.StumbleVfx = s.fx.DeathFx = s.fx.GuardAndDogEnterFx = s.fx.GuardAndDogCaughtFx = nullptr;
    s.Update([](PlayerAnimationValuesComponent& v) { v.Dying = v.DyingTriggered = v.StumblingBeginTriggered = true; });
    s.group.destroy();
    EXPECT_TRUE(s.TakeEffects().empty());
    // A null effect skips the event alone; the animator's side of the death goes on as usual.
    EXPECT_TRUE(s.Bool("EndRun"));
}

TEST(PlayerAnimatorTriggerOnceSystem, SetsItsTriggerOnEveryPlayersAnimatorWhenItsGroupStarts) {
    plat::Engine engine;
    plat::ecs::World world;
    SharedData shared;
    std::vector<plat::Animator*> animators;
    for (int i = 0; i < 2; ++i) {
        plat::Animator& a = engine.create_object("Rig").add_component<plat::Animator>();
        a.set_controller(PlayerController());
        // These entities exist before init, because that is when the trigger is set. They carry no
        // Player marker, so the references component is enough for the system to find them.
        world.pool<PlayerReferencesComponent>().add(world.new_entity()).Animator = a;
        animators.push_back(&a);
    }
    world.pool<PlayerReferencesComponent>().add(world.new_entity());  // no animator
    plat::ecs::Systems group(world, &shared);
    group.add(std::make_shared<PlayerAnimatorTriggerOnceSystem>("Run"));
    group.inject();
    // Adding and injecting must have no effect on the animators; the trigger belongs to init.
    EXPECT_FALSE(animators[0]->get_bool(plat::animator_id("Run")));
    group.init();
    for (plat::Animator* a : animators) EXPECT_TRUE(a->get_bool(plat::animator_id("Run")));
    // Without this reset the triggers from init would still be pending, and the check after run()
    // could not tell an old one from a new one.
    for (plat::Animator* a : animators) a->reset_trigger("Run");
    group.run();
    EXPECT_FALSE(animators[1]->get_bool(plat::animator_id("Run"))) << "once, at the start";
}

}  // namespace
}  // namespace zarn::tubeway2
