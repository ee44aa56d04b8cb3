// The systems that drive level objects' animators and transforms, and the legacy clip player.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/log/log.hpp"
#include "core/log/logs.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/legacy_animation.hpp"
#include "platform/base/hash.hpp"
#include "platform/base/math.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/animation/animated_system.hpp"
#include "presentation/animation/animator_speed_system.hpp"
#include "presentation/animation/phased_rotator_system.hpp"
#include "presentation/animation/play_animation_clip.hpp"
#include "presentation/register_types.hpp"

namespace zarn::tubeway2 {
namespace {

// Level objects' animators: triggers "Stomp" and "Run", the float "Speed".
std::shared_ptr<plat::AnimatorController> LevelObjectController() {
    auto c = std::make_shared<plat::AnimatorController>();
    c->parameters = {{"Stomp", plat::AnimatorParameterType::Trigger, 0.0f, 0, false},
                     {"Run", plat::AnimatorParameterType::Trigger, 0.0f, 0, false},
                     {"Speed", plat::AnimatorParameterType::Float, 1.0f, 0, false}};
    // The speed test below relies on this clip's default length: half a second at speed 1.25 has
    // to come to 0.625 of the clip, which makes it one second long. A controller with another
    // length would need that expectation changed.
    c->layers = {{"Base", 1.0f, {{"Idle", std::make_shared<plat::AnimationClip>(), 1.0f, {}}}, "", {}}};
    return c;
}

// Runs the systems under test on a world and an engine of their own. Member order matters: the
// initializer of group takes world and the address of shared, so both must stand above it.
// Declared last, group is also destroyed first, while the world and the shared data still exist.
class Scene {
public:
    // Takes any number of systems and adds them from left to right. Injection and init happen
    // here, before a test has made an entity, so what the tests add later is picked up by run().
    template <class... S>
    explicit Scene(std::shared_ptr<S>... systems) {
        (group.add(systems), ...);
        group.inject();
        group.init();
    }
    plat::Animator& NewAnimator(const char* name) {
        plat::Animator& a = engine.create_object(name).add_component<plat::Animator>();
        a.set_controller(controller);
        // Has to be on before a system runs, because Triggers() learns what fired from the trace
        // alone.
        a.set_trace_enabled(true);
        return a;
    }
    // Reading also empties the trace, so a second call reports just what fired after the first.
    // The last check of the AnimatedSystem test depends on that: it expects "Run" without the
    // earlier "Stomp".
    static std::vector<std::string> Triggers(plat::Animator& a) {
        std::vector<std::string> out;
        for (const plat::AnimatorTraceEntry& e : a.trace()) out.push_back(e.name);
        a.clear_trace();
        return out;
    }

    plat::Engine engine;
    std::shared_ptr<plat::AnimatorController> controller = LevelObjectController();
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
};

TEST(AnimatedSystem, FiresTheRequestedTriggerElseTheDefaultOnceAndRemovesTheRequest) {
    Scene s(std::make_shared<AnimatedSystem>());
    struct Object {
        const char* name;
        int request;
        int fallback;  // 0: no default trigger
        bool animator;
        std::vector<std::string> fired;
    };
    const Object objects[] = {
        {"the requested trigger", plat::animator_id("Stomp"), plat::animator_id("Run"), true, {"Stomp"}},
        {"the default trigger for hash 0", 0, plat::animator_id("Run"), true, {"Run"}},
        {"hash 0 without a default", 0, 0, true, {}},
        {"the animator gone", plat::animator_id("Stomp"), 0, false, {}},
    };
    std::vector<plat::ecs::Entity> entities;
    std::vector<plat::Animator*> animators;
    for (const Object& o : objects) {
        const plat::ecs::Entity e = s.world.new_entity();
        plat::Animator& a = s.NewAnimator(o.name);
        s.world.pool<AnimatedComponent>().add(e).Animator = a;
        // A fallback of 0 leaves the component off altogether, so the third object tests an entity
        // without a default rather than one whose default is hash 0.
        if (o.fallback) s.world.pool<AnimatedDefaultTriggerComponent>().add(e).Hash = o.fallback;
        s.world.pool<AnimatedTriggerOnceComponent>().add(e) = AnimatedTriggerOnceComponent(o.request);
        // The component keeps its reference to the destroyed animator, which is the situation the
        // system has to cope with: it fires nothing but still removes the request. The pointer is
        // stored below just to keep the indices of both vectors in step with objects, and the
        // checks skip it.
        if (!o.animator) a.owner().destroy();
        entities.push_back(e);
        animators.push_back(&a);
    }
    s.engine.step(0.016f);
    s.group.run();
    // The trace gathers both runs, so a request that outlived the first would show up as {"Stomp",
    // "Stomp"} instead of {"Stomp"}.
    s.group.run();
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        EXPECT_FALSE(s.world.pool<AnimatedTriggerOnceComponent>().has(entities[i])) << objects[i].name;
        if (objects[i].animator) {
            EXPECT_EQ(Scene::Triggers(*animators[i]), objects[i].fired) << objects[i].name;
        }
    }
    // The loop has shown that entity 0 has no request left, so one can be added again, and its
    // trace was emptied there.
    s.world.pool<AnimatedTriggerOnceComponent>().add(entities[0]) = AnimatedTriggerOnceComponent("Run");
    s.group.run();
    EXPECT_EQ(Scene::Triggers(*animators[0]), std::vector<std::string>{"Run"}) << "a request by name";
}

TEST(AnimatorSpeedSystem, PlaybackSpeedAndSpeedFollowTheCurveAtThePlayersNormalizedSpeed) {
    plat::testing::LogCapture log;
    Scene s(std::make_shared<AnimatorSpeedSystem>(common::Log::Null()));
    plat::Animator& spinner = s.NewAnimator("Spinner");
    const plat::ecs::Entity e = s.world.new_entity();
    // The curve rises from 0.5 at 0 to 1.5 at 1, so a normalized speed n gives 0.5 + n: 0.5 while
    // there is no player and 1.25 at 0.75.
    s.world.pool<AnimatorComponent>().add(e) =
        AnimatorComponent{spinner, {}, plat::AnimationCurve::linear(0.0f, 0.5f, 1.0f, 1.5f), 0.0f};
    const plat::ecs::Entity bare = s.world.new_entity();
    s.world.pool<AnimatorComponent>().add(bare);  // no animator: skipped

    s.group.run();
    EXPECT_FLOAT_EQ(spinner.speed(), 0.5f) << "the curve at 0 without a player";
    EXPECT_FLOAT_EQ(spinner.get_float(plat::animator_id("Speed")), 0.5f);

    const plat::ecs::Entity player = s.world.new_entity();
    s.world.pool<Player>().add(player);
    s.world.pool<Speed>().add(player).Normalized = 0.75f;
    s.group.run();
    EXPECT_FLOAT_EQ(spinner.speed(), 1.25f);
    EXPECT_FLOAT_EQ(spinner.get_float(plat::animator_id("Speed")), 1.25f);
    // Up to here no time has passed for the animator, so its whole progress comes from this step:
    // 0.5 s times 1.25 over a clip of 1 s is 0.625.
    s.engine.step(0.5f);
    EXPECT_FLOAT_EQ(spinner.current_state(0).normalized_time, 0.625f) << "the speed scales the clip's time";

    // The last good value has to survive this run. A NaN would fail the comparison with 1.25,
    // since it equals nothing.
    s.world.pool<Speed>().get(player).Normalized = std::numeric_limits<float>::quiet_NaN();
    s.group.run();
    EXPECT_FLOAT_EQ(spinner.speed(), 1.25f) << "a speed that is no number is not set";
}

TEST(PhasedRotatorSystem, SpinsInPhaseWithTheCapturedSpawnDepthAndTheOtherWayWhenMirrored) {
    Scene s(std::make_shared<PhasedRotatorSystem>(common::Log::Null()));
    struct Rotator {
        const char* what;
        // An authoredSpawnZ of -1 asks the system to take the depth from the root's z; the rows
        // with 0 and 4 hand it a depth that it must use as it is. The last row also has a scaleX
        // of -1 and still expects a positive 220 degrees, so the mirroring counts where the depth
        // is captured and not where it is authored.
        float rootZ, scaleX, authoredSpawnZ;
        float angleAt2s;  // degrees about y
    };
    // Speed 90 degrees per second, phase 10 degrees per unit of depth.
    const Rotator rotators[] = {
        {"captured depth 12", 12.0f, 1.0f, -1.0f, 2 * 90.0f + 12 * 10.0f},
        {"mirrored turns the other way", 12.0f, -1.0f, -1.0f, -(2 * 90.0f + 12 * 10.0f)},
        {"an authored depth of 0 is kept", 12.0f, 1.0f, 0.0f, 2 * 90.0f},
        {"an authored depth of 4 is kept", 12.0f, -1.0f, 4.0f, 2 * 90.0f + 4 * 10.0f},
    };
    std::vector<plat::Transform*> turning, roots;
    for (const Rotator& r : rotators) {
        plat::SceneObject& root = s.engine.create_object(r.what);
        root.transform().set_local_position(plat::Vec3(0.0f, 0.0f, r.rootZ));
        root.transform().set_local_scale(plat::Vec3(r.scaleX, 1.0f, 1.0f));
        plat::SceneObject& blades = root.create_child("Blades");
        s.world.pool<PhasedRotatorComponent>().add(s.world.new_entity()) =
            PhasedRotatorComponent{90.0f, 10.0f, root.transform(), blades.transform(), r.authoredSpawnZ, 1.0f};
        turning.push_back(&blades.transform());
        roots.push_back(&root.transform());
    }
    // The first run captures the depth of 12, before the roots move to 100. Reading it again at 2
    // s would give 180 + 1000 = 1180 degrees, which is 100 after full turns, against the expected
    // 180 + 120 = 300.
    s.shared.Time.Total = 0.5f;
    s.group.run();
    for (plat::Transform* root : roots) root->set_local_position(plat::Vec3(0.0f, 0.0f, 100.0f));
    s.shared.Time.Total = 2.0f;
    s.group.run();
    for (std::size_t i = 0; i < std::size(rotators); ++i) {
        const plat::Quat expected = plat::quat_from_euler(plat::Vec3(0.0f, rotators[i].angleAt2s, 0.0f));
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // says nothing here; a magnitude of 1 means that the two rotations agree.
        EXPECT_NEAR(std::abs(glm::dot(turning[i]->local_rotation(), expected)), 1.0f, 1e-5f)
            << rotators[i].what << " (the depth is taken once)";
    }
}

TEST(PhasedRotatorSystem, ARotatorWithoutARootToMeasureIsReportedOnceAndTurnsAtDepthZero) {
    plat::testing::LogCapture log;
    // Uses the game log, where the other tests of these systems pass a null log, because the
    // report has to reach the capture.
    Scene s(std::make_shared<PhasedRotatorSystem>(common::Logs::Game()));
    plat::SceneObject& blades = s.engine.create_object("Blades");
    const plat::ecs::Entity e = s.world.new_entity();
    // An empty root together with the depth -1 leaves nothing to measure. At depth 0 the phase
    // drops out, and 1 s at 90 degrees per second gives the 90 degrees expected below.
    s.world.pool<PhasedRotatorComponent>().add(e) =
        PhasedRotatorComponent{90.0f, 10.0f, {}, blades.transform(), -1.0f, 1.0f};
    s.shared.Time.Total = 1.0f;
    s.group.run();
    s.group.run();
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 1u);
    EXPECT_TRUE(log.contains("has no root to take its depth from"));
    EXPECT_NEAR(std::abs(glm::dot(blades.transform().local_rotation(), plat::quat_from_euler(plat::Vec3(0, 90, 0)))),
                1.0f, 1e-5f);
}

TEST(PlayAnimationClip, PlaysTheDefaultClipAtItsSpeedAndReversedOnACoinTossOfTheSharedRandom) {
    for (const bool reverse : {false, true}) {
        plat::Engine engine;
        // Registered ahead of the call below, which reaches Play by its name; the last part of the
        // test calls the method directly and registers nothing.
        presentation::register_types(engine.type_registry());
        plat::SceneObject& spray = engine.create_object("Spray");
        plat::LegacyAnimation& animation = spray.add_component<plat::LegacyAnimation>();
        std::vector<std::shared_ptr<plat::AnimationClip>> clips;
        for (int i = 0; i < 8; ++i) {
            clips.push_back(std::make_shared<plat::AnimationClip>());
            clips.back()->length = 2.0f;
            clips.back()->loop = false;
        }
        animation.clip = clips[0];
        animation.clips = clips;
        PlayAnimationClip& play = spray.add_component<PlayAnimationClip>();
        play.speed = 1.5f;
        play.reverse = reverse;
        engine.random().seed(20);
        // Seeded like the engine's generator, the twin yields the same sequence, so the test can
        // predict each toss. This holds while Play draws once per state, in the order of states();
        // an extra draw would shift all later ones.
        plat::GlobalRandom twin(20);

        ASSERT_TRUE(plat::call_method(play, "Play"));
        EXPECT_TRUE(animation.states()[0].playing);
        int reversed = 0;
        for (const plat::AnimationState& state : animation.states()) {
            // Without reverse the && stops before drawing. A reversed state gets the speed -1.5
            // and starts at 2.0, the clip's end, since from 0 it would have nothing left to play
            // backwards.
            const bool back = reverse && twin.value() > 0.5f;
            reversed += back;
            EXPECT_FLOAT_EQ(state.speed, back ? -1.5f : 1.5f);
            EXPECT_FLOAT_EQ(state.time, back ? 2.0f : 0.0f);
        }
        // Makes sure that the seed exercises both outcomes, as a run of eight equal tosses would
        // leave one branch untested.
        if (reverse) {
            EXPECT_GT(reversed, 0) << "the seed reverses some";
            EXPECT_LT(reversed, 8) << "and not all";
        }
    }
    plat::testing::LogCapture log;
    plat::Engine engine;
    PlayAnimationClip& alone = engine.create_object("Alone").add_component<PlayAnimationClip>();
    alone.Play();
    EXPECT_TRUE(log.contains("The object 'Alone' has no Animation for its PlayAnimationClip to play"));
}

}  // namespace
}  // namespace zarn::tubeway2
