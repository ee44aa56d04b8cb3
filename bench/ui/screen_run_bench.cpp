// The run screen system's frame during a run: the HUD's counters and board bar changing every
// frame, a magnet running down in its slot, the player moving, and 20 feedback widgets in
// flight (none completes: no timelines run here), median and p99 per frame; and one more gain
// spawned from the warm score pool and handed back, every frame: the objects the pool makes (0
// when the pool is warm) and the heap allocations of that frame (0 once the engine's buffers
// for activating a subtree have grown).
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
#include "core/register_types.hpp"
#include "level/model/pool/pool.hpp"
#include "meta/model/register_types.hpp"
#include "percentile.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "pickups/model/register_types.hpp"
#include "pickups/model/score/score_feedback_component.hpp"
#include "pickups/model/score/trigger_feedback_component.hpp"
#include "pickups/register_types.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/timeline/register_types.hpp"
#include "platform/ui/register_types.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/register_types.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/register_types.hpp"
#include "ui/register_types.hpp"
#include "ui/screens/run/screen_run_system.hpp"

namespace {

using namespace zarn::tubeway2;
using Clock = std::chrono::steady_clock;
using plat::ecs::Entity;

constexpr const char* kRunScreen = "725d27d6eeda12ecf88a1d0876e708e2";
// These widgets are made once in the constructor, and their entities are not deleted, so every
// measured frame carries them.
constexpr int kLiveWidgets = 20;

// Runs as the initializer of the harness member, before the fixture's constructor body. The
// registry callback names the type sets of the platform, the game's models and its views.
plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.screen_width = 1440;
    options.screen_height = 3200;
    options.register_types = [](plat::TypeRegistry& registry) {
        plat::register_ui_types(registry);
        plat::register_anim_types(registry);
        plat::register_timeline_types(registry);
        plat::register_render_types(registry);
        zarn::common::register_types(registry);
        meta_model::register_types(registry);
        ui_model::register_types(registry);
        ui::register_types(registry);
        pickups_model::register_types(registry);
        pickups::register_types(registry);
        player_model::register_types(registry);
        presentation_model::register_types(registry);
        presentation::register_types(registry);
    };
    return options;
}

using zarn::bench::Percentile;

// A running game cut down to one entity and one system. The constructor brings it to a steady
// state; after that a benchmark calls Script or Gain to change the data and Frame to let the
// system react. The members are public so that the benchmarks can reach the world directly.
class RunScreenFrame {
public:
    // The order matters: the player's components and scene object exist before the system is
    // initialized, the screen is loaded before init, and the gains come last because they need a
    // running system to turn them into widgets.
    RunScreenFrame() {
        shared.State.Current = GameState::Run;
        plat::SceneObject& eye = harness.engine().create_object("Eye");
        eye.transform().set_position(plat::Vec3(0.0f, 3.0f, -6.0f));
        eye.add_component<plat::Camera>().set_main(true);
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<PlayerBoardChargeComponent>().add(player).EnergyRequired = 100.0f;
        // Script takes 0.01 from DurationLeft each frame, so 1000 lasts for about 100,000 frames
        // and the magnet's slot stays in use for that long.
        world.pool<PlayerMagnetComponent>().add(player) = PlayerMagnetComponent{1000.0f, 1000.0f};
        body = &harness.engine().create_object("Player");
        // The component holds plain pointers to an object that belongs to the harness's engine, so
        // neither may be used after the harness is gone.
        PlayerReferencesComponent& references = world.pool<PlayerReferencesComponent>().add(player);
        references.SceneObject = body;
        references.Transform = &body->transform();
        system = std::make_shared<ScreenRunSystem>(zarn::common::Log::Null(), Views::Default(),
                                                   UIScreenReference<ScreenRun>(kRunScreen),
                                                   Gamedata::PerksCollection{}, Gamedata::DasherCollection{});
        // The group keeps the address of shared and works on world, so both must outlive it; they
        // are declared before it for that reason.
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(system);
        group->inject();
        // Load needs the group with its injection done. complete drives the task to its end here,
        // so init does not start with a screen still loading.
        const plat::async::Task<> load = system->Load(*group);
        harness.complete(load);
        group->init();
        // The twenty gains are only data until the Frame below runs the system. That first frame
        // pays for spawning their widgets, which keeps the cost out of the measurements.
        for (int i = 0; i < kLiveWidgets; ++i) Gain();
        Frame();
    }
    // destroy runs while the system, the world and the engine still exist. Releasing the group and
    // then the system here makes the order explicit, ahead of the members' own destruction.
    ~RunScreenFrame() {
        group->destroy();
        group.reset();
        system.reset();
    }

    // Adds a score gain as a new entity and does not touch the screen: its widget comes with the
    // next Frame. The entity is returned so that the caller can delete it, which gives the widget
    // back to the pool.
    Entity Gain() {
        const Entity e = world.new_entity();
        world.pool<TriggerFeedbackComponent>().add(e).IsTriggered = true;
        world.pool<ScoreFeedbackComponent>().add(e) =
            ScoreFeedbackComponent{ScoreFeedbackType::Score, 250.0f, 1.0f, 1.0f};
        return e;
    }
    // The gameplay of a frame: counters, board and magnet move, the player runs on.
    void Script() {
        ++frame_;
        shared.Run->Score += 7;
        // The comparison adds 0 or 1: frames 1 to 3 add nothing, frame 4 adds one coin and raises
        // CoinPickedUp, and frame 5 lowers the flag again.
        shared.Run->Coins += frame_ % 4 == 0;
        shared.Run->CoinPickedUp = frame_ % 4 == 0;
        PlayerBoardChargeComponent& charge = world.pool<PlayerBoardChargeComponent>().get(player);
        // Runs from 0 to 99 and starts over: frame 99 gives 99, frame 100 gives 0. It stays below
        // the EnergyRequired of 100, so the bar moves every frame without the board becoming fully
        // charged.
        charge.Energy = static_cast<float>(frame_ % 100);
        world.pool<PlayerMagnetComponent>().get(player).DurationLeft -= 0.01f;
        body->transform().set_position(plat::Vec3(0.0f, 0.0f, static_cast<float>(frame_) * 0.25f));
    }
    // The events are reset after the systems have run, so whatever was raised before or during
    // this frame can still be seen in it and does not reach the next one. The resets are part of
    // the measured time.
    void Frame() {
        group->run();
        shared.TimelineEvents.ResetAll();
        shared.Events.ResetAll();
    }
    // Counts the widgets in use together with the idle ones, so a widget going back to the pool or
    // out again leaves the sum unchanged and only a newly made one raises it. Before the pool has
    // a container for the template the answer is 0.
    std::size_t Widgets() const {
        const Pool::PoolContainer* container =
            system->ScorePool()->FindContainer(*system->Screen()->ScoreFeedbackTemplate());
        return container ? container->ActiveInstances.size() + container->AvailableInstances.size() : 0;
    }

    // Declared first and therefore destroyed last: the scene objects that body, the system and the
    // components point to belong to its engine.
    plat::testing::EngineHarness harness{Options()};
    plat::ecs::World world;
    SharedData shared;
    Entity player = plat::ecs::kNoEntity;
    plat::SceneObject* body = nullptr;
    std::shared_ptr<ScreenRunSystem> system;
    std::unique_ptr<plat::ecs::Systems> group;

private:
    int frame_ = 0;
};

// Script stays outside the two time stamps, so the counters show the system's frame alone, while
// the library's own time per iteration includes the script as well.
void BM_ScreenRunSystemFrame(benchmark::State& state) {
    RunScreenFrame run;
    std::vector<double> frames;
    // Room for 1,048,576 samples, so that the vector does not grow during a run of up to that many
    // frames.
    frames.reserve(1 << 20);
    for (auto _ : state) {
        run.Script();
        const auto t0 = Clock::now();
        run.Frame();
        const auto t1 = Clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    state.counters["median_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
}
BENCHMARK(BM_ScreenRunSystemFrame);

// One gain more each frame, spawned from the warm pool and handed back when its entity goes.
void BM_ScreenRunSystemWarmSpawn(benchmark::State& state) {
    RunScreenFrame run;
    // Each round does what a measured iteration does, so the spare widget and the grown buffers
    // are in place before counting starts.
    for (int warm = 0; warm < 3; ++warm) {
        const Entity e = run.Gain();
        run.Frame();
        run.world.del_entity(e);
    }
    const std::size_t before = run.Widgets();
    long allocations = 0;
    long frames = 0;
    // The HUD stands still here, so the frame's allocations are the spawn's.
    for (auto _ : state) {
        const Entity e = run.Gain();  // the score system's part, outside the count
        const long start = zarn::bench::Allocations();
        run.Frame();
        // Only what Frame allocates is added; creating and deleting the entity fall outside the
        // two readings.
        allocations += zarn::bench::Allocations() - start;
        ++frames;
        run.world.del_entity(e);
    }
    // With 21 widgets before the loop and 21 after it the result is 0; a single spawn that found
    // no idle widget would make it 1.
    state.counters["objects_made"] = static_cast<double>(run.Widgets() - before);
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_ScreenRunSystemWarmSpawn);

}  // namespace
