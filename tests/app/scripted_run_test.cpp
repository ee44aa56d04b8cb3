// The shipped game plays a run with no menu: an autopilot swipes through a fixed steering
// script until fatal hits end the run, and the run's totals reach the stored profile.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "bootstrap/framework/game_systems_runner.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/log/log.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/dying.hpp"
#include "register_all_types.hpp"
#include "support/temp_folder.hpp"
#include "ui/model/events/revive_event.hpp"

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

// The run's event log: what the gameplay bus held each frame, read after the game's update and
// before the runner clears the bus.
class EventLog final : public plat::Component {
public:
    SharedData* Shared = nullptr;
    std::int32_t Coins = 0;
    std::int32_t Keys = 0;
    int Deaths = 0;
    int Revives = 0;

protected:
    void update() override {
        if (!Shared) return;
        for (const CoinPickedUp& e : Shared->Events.All<CoinPickedUp>()) Coins += e.Amount;
        for (const KeyPickedUp& e : Shared->Events.All<KeyPickedUp>()) Keys += e.Amount;
        for ([[maybe_unused]] const DeathEvent& e : Shared->Events.All<DeathEvent>()) ++Deaths;
        for (const ReviveEvent& e : Shared->Events.All<ReviveEvent>()) Revives += e.Revived;
    }
};

std::shared_ptr<ProfileService> FileProfile(const std::filesystem::path& folder) {
    auto files = std::make_shared<FileStorage>(folder.string());
    return std::make_shared<ProfileService>(common::Log::Null(),
                                            std::make_shared<PersistentProfileStorage>(common::Log::Null(), files));
}

TEST(ScriptedRun, TheAutopilotRunsOnTheShippedTrackUntilFatalHitsEndTheRun) {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = zarn::register_all_types;
    options.screen_width = 900;
    options.screen_height = 1600;
    plat::testing::EngineHarness harness(options);
    auto references = harness.catalog().load<GameReferencesConfig>(plat::AssetKey("game_references"));
    ASSERT_NE(references.wait_for_completion(), nullptr) << references.error();

    zarn::testing::TempFolder data;
    Services services;
    services.Profile = FileProfile(data.path());
    auto load = services.Profile->LoadOrInitialize({});
    ASSERT_TRUE(harness.complete(load));
    const std::int32_t keysBefore = services.Profile->PlayerProfile()->Keys();
    auto systems = GameSystemsBuilder::Build(services, references.result()->References, [](GameSystemsBuilder& b) {
        b.EnableMainMenu = false;
        b.LevelGenerationRandomSeed = 7;
    });
    auto init = systems->Initialize(GameState::None);
    ASSERT_TRUE(harness.complete(init));
    ASSERT_TRUE(init.is_succeeded()) << plat::message_of(init.exception());
    GameSystemsRunner::Run(systems);
    EventLog& log = harness.engine().create_object("EventLog").add_component<EventLog>();
    log.Shared = &systems->Shared();
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Run; }, 600));

    plat::ecs::World& world = systems->World();
    Autopilot autopilot(harness.engine());
    std::string hitObject;
    auto died = [&] {
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<Player>().inc<Dying>())) {
            const Dying& dying = world.pool<Dying>().get(e);
            if (const plat::SceneObject* o = dying.Hit.SceneObject.try_get(); o && dying.Died) hitObject = o->name();
        }
        return systems->States().Current() == GameState::RunOver;
    };
    // At most five minutes of running.
    ASSERT_TRUE(harness.until([&] {
        autopilot.Frame();
        return died();
    }, 60 * 300)) << "the run did not end in five minutes";

    const RunData& run = *systems->Shared().Run;
    const ReviveConfig& revive = *references.result()->References.ReviveConfig;
    EXPECT_FALSE(hitObject.empty()) << "a hit names the obstacle";
    EXPECT_EQ(log.Deaths, run.DeathCount);
    EXPECT_EQ(log.Revives, run.RevivedTimes);
    EXPECT_EQ(run.DeathCount, run.RevivedTimes + 1) << "each revive but the last death";
    EXPECT_LE(run.RevivedTimes, revive.RevivesAllowed);
    EXPECT_GT(run.DistanceRan, 20) << "the player ran before the hit";
    EXPECT_GT(run.Score, run.DistanceRan) << "distance and pickups score";
    EXPECT_EQ(run.Coins, log.Coins);
    EXPECT_EQ(run.Keys, log.Keys);
    EXPECT_GT(run.Coins, 0) << "the shipped track has coins on the lanes";

    // RunOver banked the run and wrote the profile file.
    ASSERT_TRUE(std::filesystem::exists(data.path() / "profile"));
    auto reread = FileProfile(data.path());
    auto reload = reread->LoadOrInitialize({});
    ASSERT_TRUE(harness.complete(reload));
    PlayerProfile& profile = *reread->PlayerProfile();
    EXPECT_EQ(profile.Runs(), 1);
    EXPECT_EQ(profile.Coins(), run.Coins);
    EXPECT_EQ(profile.Keys(), keysBefore + run.Keys - run.RevivedTimes * revive.Price);
}

}  // namespace
}  // namespace zarn::tubeway2
