// The physics stand-in on a track as the game lays it out: ground slabs, obstacles in the side
// lanes and a line of coin triggers, about 150 colliders over 240 units. Each query runs against
// the bare minimum any query over that many colliders costs: one pass testing their bounds
// against a box; "ratio" is query time / bare time, both measured alternately in one loop.
// - one controller move of a fixed step (1/120 s at 18 units/s, pressed onto the ground);
// - the trigger step's 8-slot capsule overlap around the controller;
// - a ray straight down from above the controller (the guard's ground ray).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/base/bounds.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using plat::Vec3;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Track {
    plat::Engine engine;
    plat::PhysicsWorld& world = plat::PhysicsWorld::of(engine);
    plat::CharacterController* runner = nullptr;
    std::vector<plat::Bounds> bounds;  // the same colliders' bounds, for the bare pass

    Track() {
        auto add = [&](const Vec3& min, const Vec3& max, bool trigger) {
            plat::SceneObject& o = engine.create_object("Box");
            o.transform().set_position((min + max) * 0.5f);
            auto& c = o.add_component<plat::BoxCollider>();
            c.set_size(max - min);
            c.set_trigger(trigger);
            bounds.push_back(plat::Bounds::from_min_max(min, max));
        };
        for (int i = 0; i < 8; ++i) add(Vec3(-4.5f, -1, i * 30.0f), Vec3(4.5f, 0, i * 30.0f + 30.0f), false);
        for (int i = 0; i < 24; ++i) {
            const float x = i % 2 == 0 ? -3.0f : 3.0f;
            add(Vec3(x - 1.2f, 0, i * 10.0f), Vec3(x + 1.2f, i % 3 == 0 ? 0.5f : 2.0f, i * 10.0f + 2.0f), false);
        }
        for (int i = 0; i < 120; ++i) add(Vec3(-0.4f, 0.3f, i * 2.0f), Vec3(0.4f, 1.1f, i * 2.0f + 0.8f), true);

        plat::SceneObject& player = engine.create_object("Player");
        player.set_layer(8);
        player.transform().set_position(Vec3(0, 0.08f, 0));
        runner = &player.add_component<plat::CharacterController>();
        runner->set_radius(0.3f);
        runner->set_height(1.35f);
        runner->set_center(Vec3(0, 0.675f, 0));
        runner->set_slope_limit(70.0f);
        runner->set_skin_width(0.08f);
        runner->set_min_move_distance(0.0f);
    }

    void keep_on_track() {
        if (runner->transform().position().z > 200.0f) runner->transform().set_position(Vec3(0, 0.08f, 0));
    }

    // What every query over these colliders costs at least.
    int bare_pass(const plat::Bounds& box) const {
        int n = 0;
        for (const plat::Bounds& b : bounds) n += b.intersects(box) ? 1 : 0;
        return n;
    }
    plat::Bounds around_runner() const {
        return plat::Bounds(runner->transform().position() + Vec3(0, 0.675f, 0), Vec3(0.6f, 4.05f, 0.6f));
    }
};

// between runs untimed before each query.
template <class Query, class Between>
void RunAgainstBarePass(benchmark::State& state, Track& track, Query&& query, Between&& between) {
    Clock::duration query_time{}, bare_time{};
    for (auto _ : state) {
        track.keep_on_track();
        between();
        const auto t0 = Clock::now();
        query();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(track.bare_pass(track.around_runner()));
        const auto t2 = Clock::now();
        query_time += t1 - t0;
        bare_time += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["query_ns"] = Seconds(query_time) / n * 1e9;
    state.counters["bare_ns"] = Seconds(bare_time) / n * 1e9;
    state.counters["ratio"] = Seconds(query_time) / Seconds(bare_time);
}

void BM_ControllerMoveOneFixedStep(benchmark::State& state) {
    Track track;
    const Vec3 step = Vec3(0, -1, 18) * (1.0f / 120.0f);
    RunAgainstBarePass(
        state, track, [&] { benchmark::DoNotOptimize(track.runner->move(step)); }, [] {});
}
BENCHMARK(BM_ControllerMoveOneFixedStep);

void BM_TriggerCapsuleOverlap(benchmark::State& state) {
    Track track;
    plat::Collider* slots[8] = {};
    RunAgainstBarePass(
        state, track,
        [&] {
            const Vec3 c = track.runner->transform().position() + track.runner->center();
            const Vec3 up(0, track.runner->height(), 0);
            benchmark::DoNotOptimize(track.world.overlap_capsule(c + up, c - up, track.runner->radius(), slots));
        },
        // The pipeline moves the runner right before.
        [&] { track.runner->move(Vec3(0, -1, 18) * (1.0f / 120.0f)); });
}
BENCHMARK(BM_TriggerCapsuleOverlap);

void BM_GroundRay(benchmark::State& state) {
    Track track;
    RunAgainstBarePass(
        state, track,
        [&] {
            const Vec3 from = track.runner->transform().position() + Vec3(0, 2.45f, 0);
            benchmark::DoNotOptimize(track.world.raycast(from, Vec3(0, -1, 0), 2.75f, plat::kAllLayers & ~(1u << 8),
                                                         plat::QueryTriggers::Ignore));
        },
        [&] { track.runner->move(Vec3(0, -1, 18) * (1.0f / 120.0f)); });
}
BENCHMARK(BM_GroundRay);

}  // namespace
