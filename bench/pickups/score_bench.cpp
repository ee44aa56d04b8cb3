// One frame of the pickup and score systems with 200 coins active on the track: two coins
// touched a frame (the touched mark moves along the line, so all 200 stay), the player's forward
// movement, a coin sack every second and a magnet every five seconds flying as feedback, the
// feedback landing in the frame after it was made (where the run screen flies it), and the run
// statistics copied into RunData.
// - the frame of the whole set, each timed on its own: median and p99, and the ratio to the bare
//   primitive under the coin credit, one pass over the 200 coin components, timed alternately in
//   the same loop;
// - the score system's frame alone, median and p99;
// - the coin, score and run-data systems with the magnet on: 200 pullable coins ahead of a player
//   who runs into them, the magnet's pick-up and pull systems and the trigger-destroy step in
//   the frame, the coins the pull brings in credited and replaced further ahead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "percentile.hpp"
#include "pickups/coins/coin_system.hpp"
#include "pickups/coins/coins_pickup_system.hpp"
#include "pickups/magnet/magnet_run.hpp"
#include "pickups/model/coins/coin_pickup_component.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/motion/multiplier_component.hpp"
#include "pickups/model/score/trigger_feedback_component.hpp"
#include "pickups/motion/motion_system.hpp"
#include "pickups/motion/pick_up_tracking_system.hpp"
#include "pickups/run_data/run_data_system.hpp"
#include "pickups/score/score_run.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace {

using namespace zarn::tubeway2;
using Clock = std::chrono::steady_clock;
using plat::ecs::Entity;

constexpr int kCoins = 200;

// Where the run screen's widgets would fly: every feedback lands in the frame after it was made,
// so that the score system credits and deletes it and nothing piles up.
class LandFeedbackAtOnce final : public zarn::common::EcsSystem<LandFeedbackAtOnce>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "LandFeedbackAtOnce";
    void run(plat::ecs::Systems&) override {
        for (const Entity e : _feedback) {
            TriggerFeedbackComponent& trigger = _triggers->get(e);
            trigger.IsCompleted = trigger.IsCompleted || !trigger.IsTriggered;
            trigger.IsTriggered = false;
        }
    }

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggerFeedbackComponent>> _feedback{this};
    plat::ecs::InjectPool<TriggerFeedbackComponent> _triggers{this};
};

class CoinLine {
public:
    explicit CoinLine(bool scoreOnly) : scoreOnly_(scoreOnly) {
        run.group = std::make_unique<plat::ecs::Systems>(run.world, &run.shared);
        if (!scoreOnly) {
            run.group->add(std::make_shared<CoinsPickupSystem>());
            run.group->add(std::make_shared<MotionSystem>());
            run.group->add(std::make_shared<PickUpTrackingSystem>(run.shared));
            run.group->add(std::make_shared<CoinSystem>(run.audio));
        }
        run.group->add(run.system);
        if (!scoreOnly) {
            run.group->add(std::make_shared<RunDataSystem>());
            run.group->add(std::make_shared<LandFeedbackAtOnce>());
        }
        run.group->inject();
        run.group->init();
        for (int i = 0; i < kCoins; ++i) {
            const Entity e = run.world.new_entity();
            run.world.pool<CoinPickupComponent>().add(e) = CoinPickupComponent{1, i % 3 != 0};
            run.world.pool<TriggerComponent>().add(e);
            if (i % 10 == 0) run.world.pool<MultiplierComponent>().add(e).Multiplier = 2;
            coins.push_back(e);
        }
    }

    // The gameplay of one frame, before the systems run.
    void Script(bool pushCoins) {
        auto& triggered = run.world.pool<TriggeredComponent>();
        for (int k = 0; k < 2; ++k) {
            const Entity previous = coins[static_cast<std::size_t>((touched_ + k) % kCoins)];
            if (triggered.has(previous)) triggered.del(previous);
        }
        touched_ = (touched_ + 2) % kCoins;
        for (int k = 0; k < 2; ++k) triggered.add(coins[static_cast<std::size_t>((touched_ + k) % kCoins)]);
        if (pushCoins) {
            run.Push(CoinPickedUp{1, true});
            run.Push(CoinPickedUp{2, false});
        }
        run.Push(PositionChangedEvent{{0.0f, 0.0f, 0.3f}});
        if (frame_ % 60 == 0) run.Push(CoinSackPickedUp{});
        if (frame_ % 300 == 0) run.Push(MagnetPickedUp{});
        if (scoreOnly_ && frame_ % 45 == 0) run.CompleteAll();  // that set has no completer
        ++frame_;
    }

    // The bare primitive: one pass over the coins reading what the coin credit reads.
    int Bare() {
        int sum = 0;
        auto& pool = run.world.pool<CoinPickupComponent>();
        for (const Entity e : coins) sum += pool.get(e).CoinWorth;
        return sum;
    }

    zarn::tubeway2::testing::ScoreRun run{3};
    std::vector<Entity> coins;

private:
    bool scoreOnly_;
    int touched_ = 0;
    int frame_ = 0;
};

using zarn::bench::Percentile;

void BM_PickupAndScoreFrameWith200Coins(benchmark::State& state) {
    CoinLine line(false);
    std::vector<double> frames, bares;
    frames.reserve(1 << 20);
    bares.reserve(1 << 20);
    for (auto _ : state) {
        line.Script(false);
        const auto t0 = Clock::now();
        line.run.group->run();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(line.Bare());
        const auto t2 = Clock::now();
        line.run.shared.Events.ResetAll();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        bares.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double median = Percentile(frames, 0.5);
    const double bare = Percentile(bares, 0.5);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["bare_pass_median_us"] = bare;
    state.counters["ratio"] = bare > 0.0 ? median / bare : 0.0;
    state.counters["score"] = line.run.Stats().Score;
}
BENCHMARK(BM_PickupAndScoreFrameWith200Coins);

void BM_ScoreSystemFrame(benchmark::State& state) {
    CoinLine line(true);
    std::vector<double> frames;
    frames.reserve(1 << 20);
    for (auto _ : state) {
        line.Script(true);
        const auto t0 = Clock::now();
        line.run.group->run();
        const auto t1 = Clock::now();
        line.run.shared.Events.ResetAll();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    state.counters["median_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
}
BENCHMARK(BM_ScoreSystemFrame);

// The player runs at 15 units a second through a line of pullable coins 0.5 apart; the magnet
// is picked up again before it runs out.
class MagnetLine {
public:
    static constexpr float kSpeed = 15.0f;
    static constexpr float kSpacing = 0.5f;
    static constexpr float kDt = 1.0f / 60.0f;

    MagnetLine()
        : run({std::make_shared<MotionSystem>(), std::make_shared<CoinSystem>(scoreParts.audio),
               std::make_shared<ScoreSystem>(scoreParts.stats, scoreParts.dashers, scoreParts.audio),
               std::make_shared<RunDataSystem>(), std::make_shared<LandFeedbackAtOnce>()}) {
        TopUp();
    }

    // The gameplay of one frame, before the systems run.
    void Script() {
        if (frame_ % 540 == 0) run.TouchMagnet();
        plat::Transform& player = run.PlayerTransform();
        player.set_position(player.position() + plat::Vec3(0.0f, 0.0f, kSpeed * kDt));
        run.shared.Events.Push(PositionChangedEvent{{0.0f, 0.0f, kSpeed * kDt}});
        ++frame_;
    }
    // Keeps 200 coins on the line ahead of the player.
    void TopUp() {
        const int active = static_cast<int>(run.world.filter(plat::ecs::Mask().inc<MagnetizableComponent>()).size());
        for (int i = active; i < kCoins; ++i) {
            run.Coin(plat::Vec3(static_cast<float>(i % 3 - 1) * 3.0f, 0.0f, nextZ_));
            nextZ_ += kSpacing;
        }
    }
    void Frame() {
        run.shared.Time.Delta = kDt;
        run.systems.run();
    }

    zarn::tubeway2::testing::ScoreRun scoreParts{3};
    zarn::tubeway2::testing::MagnetRun run;

private:
    int frame_ = 0;
    float nextZ_ = 2.0f;
};

void BM_PickupScoreAndMagnetFrameWith200Coins(benchmark::State& state) {
    MagnetLine line;
    std::vector<double> frames;
    frames.reserve(1 << 20);
    for (auto _ : state) {
        line.run.shared.Events.ResetAll();
        line.Script();
        const auto t0 = Clock::now();
        line.Frame();
        const auto t1 = Clock::now();
        line.TopUp();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    state.counters["median_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["coins"] = static_cast<double>(line.run.shared.Run->Coins);
}
BENCHMARK(BM_PickupScoreAndMagnetFrameWith200Coins);

}  // namespace
