// The shake stage of a virtual camera and the camera manager's shake requests.
#include "presentation/model/camera/tubeway_camera_shake.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/math.hpp"
#include "platform/base/random.hpp"
#include "platform/camrig/camera_state.hpp"
#include "platform/camrig/noise_profile.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/camera/rig_world.hpp"
#include "presentation/model/camera/animation_curve_noise_settings.hpp"
#include "presentation/model/events/camera_shake_event.hpp"

namespace zarn::tubeway2 {
namespace {

// One kind (tag 1, durations 0.5 / 1 / 0.2) whose profile gives sin(pi t / 2) on every axis,
// whatever the seed: 1 a second into the noise.
struct ShakeStage : ::testing::Test {
    // Members are built in this order: the engine must exist before the object holding the stage,
    // and the world before its entity.
    plat::Engine engine;
    plat::NoiseProfile profile;
    plat::ecs::World world;
    plat::ecs::Entity entity = world.new_entity();
    TubewayCameraShake& shake = engine.create_object("Camera").add_component<TubewayCameraShake>();

    ShakeStage() {
        for (auto* axis : {&profile.position.x, &profile.position.y, &profile.position.z})
            axis->push_back(plat::NoiseWave{0.25f, 1.0f, true});
        NoiseData entry;
        entry.Tag = common::DataTag(1);
        entry.PerlinNoiseProfile = &profile;
        entry.DurationX = 0.5f;
        entry.DurationY = 1.0f;
        entry.DurationZ = 0.2f;
        shake.NoiseDatas.push_back(entry);
        // Binds the stage to this entity's slot in the pool. The component itself is added by each
        // test, so the stage also has to cope with an empty slot.
        shake.InitPool(&world.pool<CameraShakeComponent>(), world.pack_with_world(entity));
    }
    // The stage's position correction with the shake at t seconds left.
    plat::Vec3 CorrectionWithTimeLeft(float left) {
        // The stage reads the running shake from the pool, so the time is written there; the test
        // must have added the component already.
        world.pool<CameraShakeComponent>().get(entity).Time = left;
        plat::CameraState state;
        shake.MutateCameraState(state, 0.1f);
        return state.position_correction;
    }
};

TEST_F(ShakeStage, EachAxisMovesOnlyDuringItsOwnDuration) {
    auto& running = world.pool<CameraShakeComponent>().add(entity);
    running.Tag = common::DataTag(1);
    ASSERT_TRUE(shake.OnCameraShake(running));
    EXPECT_FLOAT_EQ(running.Duration, 1.0f) << "the longest axis";
    struct Case {
        float left;
        plat::Vec3 moves;
    };
    // Time gone is 1 minus the time left. At 0.85 left, 0.15 is gone and z (0.2) still moves; at
    // 0.79 it is 0.21 and z has stopped. At 0.5 left x is just at its end and still moves, at 0.49
    // it does not. Only y lasts the full second.
    const Case cases[] = {{1.0f, {1, 1, 1}}, {0.85f, {1, 1, 1}}, {0.79f, {1, 1, 0}},
                          {0.5f, {1, 1, 0}}, {0.49f, {0, 1, 0}}, {0.1f, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Pins the noise clock where the wave has its full size of 1, so a result of 0 or 1 tells
        // whether the axis is still moving. The sign is left open by the fabs below.
        world.pool<CameraShakeComponent>().get(entity).NoiseTime = 0.0f;
        const plat::Vec3 p = CorrectionWithTimeLeft(c.left);
        EXPECT_NEAR(std::fabs(p.x), c.moves.x, 1e-4f);
        EXPECT_NEAR(std::fabs(p.y), c.moves.y, 1e-4f);
        EXPECT_NEAR(std::fabs(p.z), c.moves.z, 1e-4f);
    }
}

TEST_F(ShakeStage, ACurveProfileSamplesAtTheShareOfTheShakeWithRotationsInHalfTurns) {
    AnimationCurveNoiseSettings curves;
    curves._yPosition = plat::AnimationCurve::linear(0, 0, 1, 2);
    curves._zRotation = plat::AnimationCurve::linear(0, 0, 1, 0.5f);
    // Swaps the profile within the same entry, so the durations stay and the shake still lasts one
    // second.
    shake.NoiseDatas[0].PerlinNoiseProfile = nullptr;
    shake.NoiseDatas[0].AnimationCurveNoiseProfile = &curves;
    auto& running = world.pool<CameraShakeComponent>().add(entity);
    running.Tag = common::DataTag(1);
    ASSERT_TRUE(shake.OnCameraShake(running));
    // The share gone is 1 - 0.25 / 1 = 0.75. The y curve rises to 2 and gives 1.5; the z curve
    // rises to 0.5 and gives 0.375, times 180 is 67.5 degrees.
    running.Time = 0.25f;  // three quarters of the second gone
    plat::CameraState state;
    shake.MutateCameraState(state, 0.1f);
    EXPECT_FLOAT_EQ(curves.OverrideSignalDuration, 1.0f);
    EXPECT_NEAR(state.position_correction.y, 1.5f, 1e-5f);
    EXPECT_NEAR(plat::to_euler(state.orientation_correction).z, 67.5f, 1e-3f) << "0.375 half turns";
}

TEST_F(ShakeStage, SeedOffsetsComeFromTheEnginesSeededRandomSource) {
    engine.random().seed(1234);
    shake.ReSeed();
    plat::GlobalRandom same(1234);
    // The draws must come in the order x, y, z. Separate declarators run left to right, whereas
    // the order of arguments within one constructor call would be unspecified.
    const float x = same.range(-1000.0f, 1000.0f), y = same.range(-1000.0f, 1000.0f), z = same.range(-1000.0f, 1000.0f);
    EXPECT_EQ(shake.NoiseOffsets(), plat::Vec3(x, y, z));
    for (int i = 0; i < 200; ++i) {
        shake.ReSeed();
        for (int a = 0; a < 3; ++a) {
            EXPECT_GE(shake.NoiseOffsets()[a], -1000.0f);
            EXPECT_LE(shake.NoiseOffsets()[a], 1000.0f);
        }
    }
}

// Three ways to have nothing to play, one after the other: no component on the entity, a component
// whose tag has no entry, and a stage without a pool. The same state goes through all of them, so
// a correction from any would show at the end.
TEST_F(ShakeStage, NothingShakesWithoutARunningShakeOrAfterThePoolIsCleared) {
    plat::CameraState state;
    shake.MutateCameraState(state, 0.1f);
    EXPECT_EQ(state.position_correction, plat::Vec3(0));
    auto& running = world.pool<CameraShakeComponent>().add(entity);
    running.Tag = common::DataTag(9);
    EXPECT_FALSE(shake.OnCameraShake(running)) << "no entry for the tag";
    EXPECT_EQ(running.NoiseData, nullptr);
    shake.MutateCameraState(state, 0.1f);
    shake.InitPool(nullptr, {});
    shake.MutateCameraState(state, 0.1f);
    EXPECT_EQ(state.position_correction, plat::Vec3(0));
}

// The manager's requests: tags 1 (durations 0.5 / 1 / 0.2, frequency gain 2) and 2 (3 s).
struct ShakeRequests : ::testing::Test {
    testing::RigWorld w{{{"Run", common::DataTag(5), 10, true}}};
    plat::ecs::Entity camera = plat::ecs::kNoEntity;

    void SetUp() override {
        ASSERT_TRUE(w.Start());
        w.Target();
        // Shake requests go to cameras the brain is using, so the frame has to come before the
        // first request.
        w.Frame();  // the camera goes live
        camera = w.EntityOf("Run");
    }
    // Looked up afresh at each call, because the component is removed when its shake ends; null
    // means that nothing is running.
    CameraShakeComponent* Running() { return w.world.pool<CameraShakeComponent>().try_get(camera); }
};

TEST_F(ShakeRequests, AShakeLastsItsLongestAxisWithTheNoiseClockAtItsFrequencyGain) {
    // An eighth is exact in binary, so eight steps add up to exactly one second and the shake ends
    // on a predictable frame.
    constexpr float dt = 0.125f;
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(1)});
    w.Frames(2, dt);
    ASSERT_NE(Running(), nullptr);
    EXPECT_FLOAT_EQ(Running()->Duration, 1.0f);
    const float time = Running()->Time, noise = Running()->NoiseTime;
    w.Frame(dt);
    EXPECT_FLOAT_EQ(time - Running()->Time, dt);
    EXPECT_FLOAT_EQ(noise - Running()->NoiseTime, 2.0f * dt) << "the noise clock runs twice as fast";
    // With the three frames before, this makes seven, or 0.875 s. The frame that takes the request
    // counts too, so the eighth uses up the second.
    w.Frames(4, dt);
    ASSERT_NE(Running(), nullptr) << "7/8 s in";
    w.Frame(dt);
    EXPECT_EQ(Running(), nullptr) << "gone after its second";
}

TEST_F(ShakeRequests, OnlyTheFramesLastRequestCountsAndARequestRestartsTheRunningKind) {
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(1)});
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(2)});
    w.Frame(0.1f);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->Tag, common::DataTag(2));
    EXPECT_FLOAT_EQ(Running()->Duration, 3.0f);
    w.Frames(5, 0.1f);
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(1)});
    // Six frames have left 2.4 s. Running on would give 2.3, while a restart gives 3 - 0.1 = 2.9.
    // The tag of the new request is ignored as long as another kind runs.
    w.Frame(0.1f);
    EXPECT_EQ(Running()->Tag, common::DataTag(2)) << "the running kind starts again";
    EXPECT_NEAR(Running()->Time, 2.9f, 1e-5f);
}

TEST_F(ShakeRequests, ARequestOfAKindTheCameraLacksStartsNothing) {
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(99)});
    w.Frames(2, 0.1f);
    EXPECT_EQ(Running(), nullptr);
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(2)});
    w.Frame(0.1f);
    ASSERT_NE(Running(), nullptr);
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(99)});
    w.Frame(0.1f);
    // An ignored request would leave 2.8 after the second frame; 2.9 shows the restart.
    EXPECT_NEAR(Running()->Time, 2.9f, 1e-5f) << "while one runs any request restarts it";
}

}  // namespace
}  // namespace zarn::tubeway2
