// The run's frame-rate sampler, frame by frame.
#include "debug/systems/fps_sampler_system.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {
namespace {

struct Sampled {
    Sampled() {
        group.add(std::make_shared<FPSSamplerSystem>());
        group.inject();
        group.init();
    }
    // Sets the unscaled delta before each run, because the sampler takes its frame time from the
    // shared data; a rate r is therefore passed as 1 / r.
    void Frames(int n, float unscaledDelta) {
        for (int i = 0; i < n; ++i) {
            shared.Time.DeltaUnscaled = unscaledDelta;
            group.run();
        }
    }
    // The run state entered again: its group is initialised once more.
    void EnterAgain() { group.init(); }
    plat::ecs::Filter& StatsFilter() {
        return world.filter(plat::ecs::make_mask(plat::ecs::Inc<FPSStatsComponent>{}, plat::ecs::Exc<>{}));
    }
    int StatsEntities() { return world.pool<FPSStatsComponent>().count(); }
    // Needs the stats entity to exist already. Initialising the group creates it, so this works
    // from the constructor on.
    const FPSStatsComponent& Stats() { return world.pool<FPSStatsComponent>().get(StatsFilter().first()); }

    plat::ecs::World world;
    SharedData shared;
    // Declared last because it is built from the world and the shared data above it, and so it is
    // also destroyed before them.
    plat::ecs::Systems group{world, &shared};
};

TEST(FPSSampler, ASteadyRateIsReportedFromTheFirstFrame) {
    Sampled s;
    s.Frames(1, 1.0f / 50.0f);
    EXPECT_EQ(s.Stats().CurrentFPS, 50);
    EXPECT_EQ(s.Stats().AverageFPS, 50.0f);
    EXPECT_EQ(s.shared.Run->AverageFPS, 50.0f);
    s.Frames(99, 1.0f / 50.0f);
    EXPECT_EQ(s.shared.Run->AverageFPS, 50.0f);
}

TEST(FPSSampler, ASampleRoundsHalvesToEvenAndTheAverageIsTruncated) {
    EXPECT_EQ(FPSSamplerSystem::SampleOf(1.0f / 59.6f), 60);
    EXPECT_EQ(FPSSamplerSystem::SampleOf(1.0f / 59.4f), 59);
    EXPECT_EQ(FPSSamplerSystem::SampleOf(0.4f), 2) << "2.5 goes to the even 2";
    Sampled s;
    s.Frames(9, 1.0f / 60.0f);
    s.Frames(1, 1.0f / 59.0f);  // the average 59.9
    EXPECT_EQ(s.Stats().CurrentFPS, 59);
    // The samples sum to 9 * 60 + 59 = 599, and 599 / 10 = 59.9. Rounding would report 60, while
    // dropping the fraction gives 59.
    EXPECT_EQ(s.shared.Run->AverageFPS, 59.0f);
}

TEST(FPSSampler, AFrameWithoutTimeAddsNoSampleAndAVeryShortOneSaturates) {
    // The reciprocal is about 1e9, far beyond the 32767 a 16-bit sample can hold, so it is clamped
    // instead of wrapping.
    EXPECT_EQ(FPSSamplerSystem::SampleOf(1e-9f), std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(FPSSamplerSystem::SampleOf(std::numeric_limits<float>::denorm_min()),
              std::numeric_limits<std::int16_t>::max())
        << "its reciprocal is infinite";
    Sampled s;
    s.Frames(2, 1.0f / 30.0f);
    // A zero delta has no rate. These frames must neither replace the current value nor enter the
    // average.
    s.Frames(3, 0.0f);
    EXPECT_EQ(s.Stats().CurrentFPS, 30);
    EXPECT_EQ(s.shared.Run->AverageFPS, 30.0f);
    s.Frames(2, 1.0f / 90.0f);
    EXPECT_EQ(s.shared.Run->AverageFPS, 60.0f) << "(30 + 30 + 90 + 90) / 4: the empty frames counted for nothing";
}

TEST(FPSSampler, TheWindowHoldsTheLast1024FramesAndStartsAnewAtEachEntry) {
    Sampled s;
    s.Frames(1024, 1.0f / 20.0f);
    // These push out half of the 1024 slow samples: (512 * 20 + 512 * 60) / 1024 = 40.
    s.Frames(512, 1.0f / 60.0f);
    EXPECT_EQ(s.shared.Run->AverageFPS, 40.0f) << "half of the window at 20, half at 60";
    s.Frames(512, 1.0f / 60.0f);
    EXPECT_EQ(s.shared.Run->AverageFPS, 60.0f) << "the slow frames have left the window";

    // Leaves slow samples in the window, so an average of exactly 45 after the next entry proves
    // that they were dropped.
    s.Frames(100, 1.0f / 20.0f);
    s.EnterAgain();
    s.Frames(1, 1.0f / 45.0f);
    EXPECT_EQ(s.shared.Run->AverageFPS, 45.0f) << "the next run counts only its own frames";
}

TEST(FPSSampler, ExactlyOneStatsEntityExists) {
    Sampled s;
    EXPECT_EQ(s.StatsEntities(), 1);
    // Each initialisation has to leave one stats entity behind, however often the state is
    // entered.
    s.EnterAgain();
    s.EnterAgain();
    EXPECT_EQ(s.StatsEntities(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2
