// Filter iteration cost: one two-component filter at several sizes, and a frame of seven
// systems each walking its own filter over the same 16k entities.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/ecs/ecs.hpp"

namespace {

using namespace plat::ecs;

struct Position {
    float x, y, z;
};
struct Velocity {
    float x, y, z;
};

void BM_FilterTwoComponents(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    World world;
    auto& positions = world.pool<Position>();
    auto& velocities = world.pool<Velocity>();
    for (int i = 0; i < count; ++i) {
        const Entity e = world.new_entity();
        positions.add(e);
        velocities.add(e) = Velocity{1.0f, 0.5f, 0.25f};
    }
    // Every entity gets both components above, so the filter matches all count entities and the
    // items figure below counts one item per entity visited.
    Filter& moving = world.filter(Mask().inc<Position, Velocity>());
    for (auto _ : state) {
        for (Entity e : moving) {
            Position& p = positions.get(e);
            const Velocity& v = velocities.get(e);
            p.x += v.x;
            p.y += v.y;
            p.z += v.z;
        }
        // Makes the compiler treat the component writes as observed, so it can't drop or merge
        // them across iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FilterTwoComponents)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 20);

// Each N is a distinct component type, which gives every step a filter of its own.
template <int N>
struct Value {
    float v;
};

// Adds Value<N + 1> into Value<N> for every entity that has both.
template <int N>
class Step final : public ISystem, public IRun {
public:
    std::string_view system_name() const override { return name_; }
    void run(Systems&) override {
        for (Entity e : filter_) targets_->get(e).v += sources_->get(e).v;
    }

private:
    // Kept as a member because system_name() returns a view into it; a temporary string would
    // leave that view dangling.
    std::string name_ = "Step" + std::to_string(N);
    InjectPool<Value<N>> targets_{this};
    InjectPool<Value<N + 1>> sources_{this};
    InjectFilter<Inc<Value<N>, Value<N + 1>>> filter_{this};
};

// The comma fold adds the steps left to right, Step<0> first.
template <int... N>
void add_steps(Systems& systems, std::integer_sequence<int, N...>) {
    (systems.add(std::make_shared<Step<N>>()), ...);
}

template <int... N>
void add_values(World& world, Entity e, std::integer_sequence<int, N...>) {
    ((world.pool<Value<N>>().add(e).v = 1.0f), ...);
}

void BM_SevenSystems(benchmark::State& state) {
    constexpr int kEntities = 1 << 14;
    World world;
    // Eight components for seven steps: Step<6> reads Value<7>, which no step writes, so it stays
    // 1 and Value<6> grows by 1 a run.
    for (int i = 0; i < kEntities; ++i) add_values(world, world.new_entity(), std::make_integer_sequence<int, 8>{});
    Systems systems(world);
    add_steps(systems, std::make_integer_sequence<int, 7>{});
    // Has to come before the loop, as each step's run() works through its injected pools and
    // filter.
    systems.inject();
    systems.init();
    for (auto _ : state) {
        systems.run();
        benchmark::ClobberMemory();
    }
    // One item is one entity visited by one system: 16384 * 7 = 114688 per iteration.
    state.SetItemsProcessed(state.iterations() * kEntities * 7);
    systems.destroy();
}
BENCHMARK(BM_SevenSystems)->Unit(benchmark::kMicrosecond);

}  // namespace
