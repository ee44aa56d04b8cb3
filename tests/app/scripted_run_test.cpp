// The shipped game plays a run with no menu: an autopilot swipes through a fixed steering
// script until the player takes a fatal hit, and the run ends.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "bootstrap/framework/game_systems_runner.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/log/log.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/dying.hpp"
#include "register_all_types.hpp"

namespace zarn::tubeway2 {
namespace {

// Test-only steering: one swipe every kSwipeEvery frames, cycling through the directions.
class Autopilot {
public:
    explicit Autopilot(plat::Engine& engine) : _input(engine) {}

    void Frame() {
        if (++_frame % kSwipeEvery != 0 || _input.finger_busy(0)) return;
        _input.swipe(kCentre, kScript[_next++ % kScript.size()], 400.0f);
    }

private:
    static constexpr int kSwipeEvery = 50;
    static constexpr plat::Vec2 kCentre{450.0f, 800.0f};
    static constexpr std::array<plat::Vec2, 6> kScript = {plat::Vec2(-1, 0), plat::Vec2(0, 1), plat::Vec2(1, 0),
                                                          plat::Vec2(0, -1), plat::Vec2(1, 0), plat::Vec2(-1, 0)};
    plat::InputInjector _input;
    int _frame = 0;
    std::size_t _next = 0;
};

TEST(ScriptedRun, TheAutopilotRunsOnTheShippedTrackUntilAFatalHitEndsTheRun) {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = zarn::register_all_types;
    options.screen_width = 900;
    options.screen_height = 1600;
    plat::testing::EngineHarness harness(options);
    auto references = harness.catalog().load<GameReferencesConfig>(plat::AssetKey("game_references"));
    ASSERT_NE(references.wait_for_completion(), nullptr) << references.error();

    Services services;
    services.Profile = std::make_shared<ProfileService>(common::Log::Null(), std::make_shared<MemoryProfileStorage>());
    auto systems = GameSystemsBuilder::Build(services, references.result()->References, [](GameSystemsBuilder& b) {
        b.EnableMainMenu = false;
        b.LevelGenerationRandomSeed = 7;
    });
    auto init = systems->Initialize(GameState::None);
    ASSERT_TRUE(harness.complete(init));
    ASSERT_TRUE(init.is_succeeded()) << plat::message_of(init.exception());
    GameSystemsRunner::Run(systems);
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Run; }, 600));

    plat::ecs::World& world = systems->World();
    Autopilot autopilot(harness.engine());
    std::string hitObject;
    auto died = [&] {
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<Player>().inc<Dying>())) {
            const Dying& dying = world.pool<Dying>().get(e);
            if (!dying.Died) continue;
            if (const plat::SceneObject* o = dying.Hit.SceneObject.try_get()) hitObject = o->name();
            return true;
        }
        return false;
    };
    // At most five minutes of running.
    const bool hit = harness.until([&] {
        autopilot.Frame();
        return died();
    }, 60 * 300);
    ASSERT_TRUE(hit) << "no fatal hit in five minutes";
    const RunData& run = *systems->Shared().Run;
    EXPECT_EQ(run.DeathCount, 1);
    EXPECT_GT(run.DistanceRan, 20) << "the player ran before the hit";
    EXPECT_FALSE(hitObject.empty()) << "the hit names the obstacle";

    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::RunOver; }, 600))
        << "without keys for a revive the run ends";
}

}  // namespace
}  // namespace zarn::tubeway2
