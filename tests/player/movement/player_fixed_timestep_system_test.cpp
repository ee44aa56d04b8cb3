/*
 * Drives the fixed-step system with hand-picked frame times and checks how many inner steps each
 * frame runs. The fixture nests a counting step inside the system and the system inside a frame
 * group; Frame() writes the frame time and runs that group, after which the tests read the counter
 * and the accumulator. Time left over from one frame is carried to the next, so the order of the
 * Frame() calls within a test matters. The second fixture adds a console log channel, so that
 * warnings and errors can be captured as well.
 */
#include "player/movement/player_fixed_timestep_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/ecs/ecs_systems_builder.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {
namespace {

// Counts the fixed steps it is run for, and its own roles.
struct CountingStep final : common::EcsSystem<CountingStep>, plat::ecs::IInit, plat::ecs::IRun, plat::ecs::IDestroy {
    static constexpr std::string_view ClassName = "CountingStep";
    void init(plat::ecs::Systems&) override { ++inits; }
    void run(plat::ecs::Systems&) override { ++steps; }
    void destroy(plat::ecs::Systems&) override { ++destroys; }
    int inits = 0, steps = 0, destroys = 0;
};

class PlayerFixedTimestepSystemTest : public ::testing::Test {
protected:
    // The default argument keeps the fixture default-constructible, which TEST_F needs, while the
    // derived fixture can still pass a log that writes. The member initializers run before this
    // body, so step already exists when it is handed to the builder.
    explicit PlayerFixedTimestepSystemTest(common::Log log = common::Log::Null()) {
        auto steps = common::EcsSystemsBuilderSimple(world, &shared).Add({step}).Build();
        fixed = std::make_shared<PlayerFixedTimestepSystem>(std::move(log), steps);
        frame = std::make_unique<plat::ecs::Systems>(world, &shared);
        frame->add(fixed);
        frame->inject();
        frame->init();
    }

    void Frame(float delta) {
        shared.Time.Delta = delta;
        frame->run();
    }

    // Declared before the groups that use them, so world and shared are destroyed after frame and
    // fixed.
    plat::ecs::World world;
    SharedData shared;
    std::shared_ptr<CountingStep> step = std::make_shared<CountingStep>();
    std::shared_ptr<PlayerFixedTimestepSystem> fixed;
    std::unique_ptr<plat::ecs::Systems> frame;
};

TEST_F(PlayerFixedTimestepSystemTest, AFrameRunsTheWholeStepsItHoldsAndKeepsTheRest) {
    EXPECT_EQ(step->inits, 1) << "initialising the system initialises its steps";
    Frame(0.0f);
    EXPECT_EQ(step->steps, 0);
    EXPECT_EQ(fixed->Accumulator(), 0.0f);

    // With steps of 1/120 s, 0.02 s holds two (0.016667 s) and leaves 0.003333 s.
    Frame(0.02f);
    EXPECT_EQ(step->steps, 2);
    EXPECT_NEAR(fixed->Accumulator(), 0.003333f, 1e-6f);
    Frame(0.0f);
    EXPECT_EQ(step->steps, 2) << "a paused frame runs none";
    EXPECT_NEAR(fixed->Accumulator(), 0.003333f, 1e-6f) << "and keeps what is carried over";
    // 0.003333 + 0.0051 = 0.008433 s, just above one step of 0.008333 s.
    Frame(0.0051f);
    EXPECT_EQ(step->steps, 3) << "the carried time completes a step";
}

TEST_F(PlayerFixedTimestepSystemTest, FramesAtAnyRateRunTheSameStepsPerSecond) {
    for (int i = 0; i < 30; ++i) Frame(1.0f / 30.0f);
    const int at30 = step->steps;
    // Only the counter is reset. A remainder carried over from the first loop can shift the second
    // by one step, which the tolerance of 1 allows.
    step->steps = 0;
    for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
    EXPECT_NEAR(at30, 120, 1);
    EXPECT_NEAR(step->steps, 120, 1);
}

TEST_F(PlayerFixedTimestepSystemTest, DestroyingLeavesTheWorldAsItIs) {
    const plat::ecs::Entity e = world.new_entity();
    world.pool<Player>().add(e);
    // Calls destroy on the system directly, so the count shows that it passes the call on to its
    // inner steps.
    fixed->destroy(*frame);
    EXPECT_EQ(step->destroys, 1);
    EXPECT_TRUE(world.is_alive(e));
}

class PlayerFixedTimestepWarningTest : public PlayerFixedTimestepSystemTest {
protected:
    PlayerFixedTimestepWarningTest()
        : PlayerFixedTimestepSystemTest(
              common::Log(std::make_shared<common::LogChannelConsole>("game", common::LogLevel::All))) {}
};

TEST_F(PlayerFixedTimestepWarningTest, AFrameOfMoreThan120StepsIsWarnedAboutAndStillRunsThemAll) {
    plat::testing::LogCapture log;
    Frame(1.0f);
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 0u) << "120 steps are within bounds";
    // The counter runs on through the whole test, so each frame is measured as a difference.
    const int before = step->steps;
    Frame(2.0f);
    const int steps = step->steps - before;
    EXPECT_NEAR(steps, 240, 1) << "within the cap every step runs";
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 1u);
    // Uses the measured count rather than 240, because rounding may move it by one and the message
    // has to name what really ran.
    EXPECT_TRUE(log.contains(std::to_string(steps) + " fixed steps in one frame")) << "the count is named";
}

TEST_F(PlayerFixedTimestepWarningTest, AFrameTimeThatIsNotAFiniteNonNegativeNumberAddsNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN is the worst of these: once added to the accumulator it would stay there, since any sum
    // with NaN is NaN.
    for (const float delta : {std::nanf(""), inf, -inf, -0.01f}) {
        SCOPED_TRACE(delta);
        // Leaves a non-zero remainder, so that a wrongly cleared accumulator would show. Each pass
        // adds 0.0251 s and runs three steps (0.025 s), so the remainder grows by only 0.0001 s
        // per pass and the counts stay the same.
        Frame(0.02f);
        const int steps = step->steps;
        const float carried = fixed->Accumulator();
        // Created after the ordinary frame, so it captures just the log of the bad one.
        plat::testing::LogCapture log;
        Frame(delta);
        EXPECT_EQ(step->steps, steps);
        EXPECT_EQ(fixed->Accumulator(), carried) << "the carried time must stay as it was";
        EXPECT_EQ(log.count(plat::LogSeverity::Error), 1u);
        EXPECT_TRUE(log.contains("PlayerFixedTimestepSystem: the frame time"));
        Frame(0.0051f);
        EXPECT_EQ(step->steps, steps + 1) << "the next frame moves the dasher again";
    }
}

TEST_F(PlayerFixedTimestepWarningTest, AtMostTenSecondsOfStepsRunInOneFrameAndTheRestIsDropped) {
    struct Case {
        float delta;
        int steps;
        bool dropped;
    };
    // The large values also probe the arithmetic: 1e30 s would be about 1.2e32 steps, far beyond
    // an int, and the largest float divided by 1/120 overflows to infinity.
    const Case cases[] = {{10.0f, 1199, false},  // just under ten seconds of steps
                          {20.0f, PlayerFixedTimestepSystem::MaxStepsPerFrame, true},
                          {1.0e30f, PlayerFixedTimestepSystem::MaxStepsPerFrame, true},
                          {std::numeric_limits<float>::max(), PlayerFixedTimestepSystem::MaxStepsPerFrame, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        const int before = step->steps;
        plat::testing::LogCapture log;
        Frame(c.delta);
        EXPECT_EQ(step->steps - before, c.steps);
        // One warning per frame in either case: 1199 steps are already above 120, and a capped
        // frame does not add a second warning.
        EXPECT_EQ(log.count(plat::LogSeverity::Warning), 1u);
        EXPECT_EQ(log.contains("1200 run,"), c.dropped);
        // The first case drops nothing, so it may carry a remainder and the checks for an empty
        // accumulator do not apply.
        if (!c.dropped) continue;
        EXPECT_EQ(fixed->Accumulator(), 0.0f) << "nothing of the dropped time is carried";
        const int after = step->steps;
        Frame(0.02f);
        EXPECT_EQ(step->steps - after, 2) << "the next ordinary frame runs as usual";
    }
}

}  // namespace
}  // namespace zarn::tubeway2
