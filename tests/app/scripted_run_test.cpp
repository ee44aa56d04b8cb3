// The shipped game, started from its first scene with no menu, plays runs steered by a test-only
// autopilot until fatal hits end them; the event log of the run is checked against the run's
// record and the stored profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "autopilot.hpp"
#include "bootstrap/engine_hooks.hpp"
#include "bootstrap/entrypoint.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/log/log.hpp"
#include "core/settings/settings.hpp"
#include "core/tags/data_tags.hpp"
#include "event_log.hpp"
#include "localization/model/localization.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/events/show_perk_trigger_on_ui_event.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_middleware.hpp"
#include "platform/base/hash.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/package/package_files.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/ui_driver.hpp"
#include "player/guard/main_camera.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/gesture_event.hpp"
#include "player/model/guard/guard_references_component.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/dying.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/camera/camera_component.hpp"
#include "presentation/model/camera/camera_shake_component.hpp"
#include "presentation/model/camera/camera_target_component.hpp"
#include "presentation/model/camera/tubeway_follow_camera.hpp"
#include "presentation/model/events/camera_shake_event.hpp"
#include "presentation/model/fx/vfx_component.hpp"
#include "shipped_content_options.hpp"
#include "support/answered_start_up.hpp"
#include "support/fresh_localization.hpp"
#include "support/logged_analytics_events.hpp"
#include "ui/model/events/revive_event.hpp"
#include "ui/screens/run/perk_overviews_ui.hpp"
#include "ui/widgets/ui_button_state.hpp"

namespace zarn::tubeway2 {
namespace {

// What the run did beside its bus, read after the game's update: the end of the run screen's
// perk strip, the death and its animator's "EndRun", and where the guard was while the player
// lay dead.
class RunWatch final : public plat::Component {
public:
    // StartRun sets this after adding the component; until then update does nothing.
    plat::ecs::World* World = nullptr;
    std::optional<std::int64_t> PerkStripEndedFrame;
    // The frames a death began and its animator's "EndRun" turned on.
    std::optional<std::int64_t> FirstDeathFrame;
    // Stamped from the same frame counter, in the same update, as FirstDeathFrame, so a test can
    // ask for the two to be equal.
    std::optional<std::int64_t> EndRunFrame;
    // Distance from the guard to the dead player, first and closest.
    std::optional<float> GuardGapAtDeath;
    // Starts above any gap that can be expected in a run, so the first one measured replaces it.
    float GuardGapClosest = 1e9f;
    // Once true it stays true.
    bool GuardMovedAfterDeath = false;

protected:
    void update() override {
        if (!World) return;
        // One frame number serves the whole update, so what is seen together is stamped alike.
        const std::int64_t frame = engine()->time().frame_count;
        if (const auto* strip = engine()->find_object_of_type<PerkOverviewsUI>(true);
            strip && !strip->IsPlaying() && !PerkStripEndedFrame)
            PerkStripEndedFrame = frame;
        WatchGuard();
        WatchAnimator(frame);
    }

private:
    // Holds a position once GuardGapAtDeath is set; before that it is not read.
    plat::Vec3 _guardAtDeath{0.0f};

    void WatchAnimator(std::int64_t frame) {
        const plat::ecs::Entity player =
            World->filter(plat::ecs::Mask().inc<Player>().inc<PlayerReferencesComponent>()).first();
        // There may be no player entity yet, or no longer, and then there is nothing to read.
        if (player == plat::ecs::kNoEntity) return;
        // The first death is kept: a revive and a second death do not move the frame.
        if (!FirstDeathFrame && World->pool<Dying>().has(player)) FirstDeathFrame = frame;
        plat::Animator* animator = World->pool<PlayerReferencesComponent>().get(player).Animator.try_get();
        // The parameter is polled, so the frame recorded is the first one whose update sees it on.
        if (animator && !EndRunFrame && animator->get_bool(plat::animator_id("EndRun"))) EndRunFrame = frame;
    }

    void WatchGuard() {
        // The player counts here only with a Dying component, so nothing is measured while it
        // runs.
        const plat::ecs::Entity player = World->filter(plat::ecs::Mask().inc<Player>().inc<Dying>()).first();
        const plat::ecs::Entity guard = World->filter(plat::ecs::Mask().inc<GuardReferencesComponent>()).first();
        if (player == plat::ecs::kNoEntity || guard == plat::ecs::kNoEntity) return;
        // Dying can be present before its Died is set, and the gap is measured from Died on.
        // Position is checked as well because the filter above does not ask for it.
        if (!World->pool<Dying>().get(player).Died || !World->pool<Position>().has(player)) return;
        const plat::Transform* root = World->pool<GuardReferencesComponent>().get(guard).Transform.try_get();
        if (!root) return;
        // The gap is along the track alone; a guard in another lane or at another height is no
        // further away.
        const float gap = std::abs(World->pool<Position>().get(player).Z - root->position().z);
        // The first sample fixes both the gap and the place that later samples are compared with.
        // In that frame the guard equals its own reference, so the movement flag below cannot turn
        // true from it.
        if (!GuardGapAtDeath) {
            GuardGapAtDeath = gap;
            _guardAtDeath = root->position();
        }
        GuardGapClosest = std::min(GuardGapClosest, gap);
        GuardMovedAfterDeath = GuardMovedAfterDeath || root->position() != _guardAtDeath;
    }
};

// What the cameras did, frame by frame, read after the game's update: the brain wrote the
// previous frame's view in its camera phase, and the guard was placed against that view.
class CameraLog final : public plat::Component {
public:
    // World and Brain are used without a null check in update, so both must be set before the next
    // frame runs. StartRun does so right after adding the component, and gives up before running a
    // frame when there is no brain.
    plat::ecs::World* World = nullptr;
    plat::CameraBrain* Brain = nullptr;
    // Frames whose target's Grounded differed from the player's Character.IsGrounded.
    int GroundedMismatches = 0;
    // Each frame with a player raises exactly one of the two. Both have to be above zero for the
    // mismatch count to mean something, since a run spent wholly on the ground would not try the
    // other case.
    int GroundedFrames = 0, AirborneFrames = 0;
    // Frames a stumble began and frames the brain showed the stumble camera.
    int StumbleBegins = 0;
    // The stumble camera is recognised by its object's name in the rig, "Stumble".
    int StumbleCameraFrames = 0;
    // Chase frames of the guard, those whose height was not the bottom edge of the main view,
    // and how far the main camera moved over them.
    int GuardChaseFrames = 0;
    // Counted among the chase frames only, so a zero says something only beside a GuardChaseFrames
    // that is not small.
    int GuardOffTheEdge = 0;
    // A sum of the steps between samples, not the distance from start to end.
    float MainCameraTravel = 0.0f;
    // Turns false at the first frame that breaks it and stays so.
    bool MainIsTheOutput = true;

protected:
    void update() override {
        const plat::ecs::Entity player =
            World->filter(plat::ecs::Mask().inc<Player>().inc<Character>().inc<CameraTargetComponent>()).first();
        if (player == plat::ecs::kNoEntity) return;
        const bool grounded = World->pool<Character>().get(player).IsGrounded;
        // The comparison adds 1 for a frame that differs and 0 for one that agrees.
        GroundedMismatches += World->pool<CameraTargetComponent>().get(player).Grounded != grounded;
        (grounded ? GroundedFrames : AirborneFrames) += 1;
        const auto& values = World->pool<PlayerAnimationValuesComponent>().get(player);
        // A flag of the frame, added as 0 or 1, so a stumble is counted when it begins and not for
        // as long as it lasts.
        StumbleBegins += values.StumblingBeginTriggered;
        if (const plat::VirtualCamera* live = Brain->active_virtual_camera(); live && live->owner().name() == "Stumble")
            ++StumbleCameraFrames;
        WatchGuard(values.Position);
    }

private:
    void WatchGuard(const plat::Vec3& player) {
        auto& filter = World->filter(plat::ecs::Mask().inc<CameraComponent>());
        const plat::Camera* main = FindMainCamera(filter, World->pool<CameraComponent>());
        // Checked before the early return, so a missing Main camera counts as a mismatch too when
        // the brain has an output camera.
        MainIsTheOutput = MainIsTheOutput && main == Brain->output_camera();
        const plat::ecs::Entity guard = World->filter(plat::ecs::Mask().inc<GuardReferencesComponent>()).first();
        // Returning here leaves the previous positions as they were; they are those of the last
        // frame that had a camera and a guard.
        if (!main || guard == plat::ecs::kNoEntity) return;
        const plat::Transform* root = World->pool<GuardReferencesComponent>().get(guard).Transform.try_get();
        if (!root) return;
        const plat::Vec3 guardAt = root->position();
        const plat::Vec3 cameraAt = main->transform().position();
        // A chase puts the guard at the player's depth, on the bottom edge of the view at the
        // depth it came from.
        if (_previousGuard && _previousGuard->z > 0.0f && std::abs(guardAt.z - player.z) < 1e-4f) {
            ++GuardChaseFrames;
            // The height is worked out for the depth the guard had before this frame, measured
            // from the camera, because that is the depth its placement was computed with. Using
            // the new depth would compare it with another point of the slanted edge.
            const float edge = BottomEdgeHeight(*main, player, _previousGuard->z - cameraAt.z);
            GuardOffTheEdge += std::abs(edge - guardAt.y) > 1e-3f;
            // Without this sum a camera that stood still would let the edge check pass without
            // showing that the guard follows a moving view.
            if (_previousCamera) MainCameraTravel += glm::length(cameraAt - *_previousCamera);
        }
        // Written after the checks, which need the values of the frame before.
        _previousGuard = guardAt;
        _previousCamera = cameraAt;
    }

    // Empty until the first sample, so the first frame with a guard is not judged as a chase.
    std::optional<plat::Vec3> _previousGuard;
    std::optional<plat::Vec3> _previousCamera;
};

// The steps build on each other: Boot loads the scene and finds the entry point, StartRun waits
// for the systems and attaches the log and the watches, and PlayToTheEnd plays on from there. The
// pointers below stay null until their step has run, so a test that uses log, watch or cameras
// must have called StartRun.
class ShippedGame : public ::testing::Test {
protected:
    ShippedGame() {}
    // Loads the first scene, the game's start-up waiting for the next frame; a stored profile
    // first when given.
    void Boot(const std::string& storedProfile = {}) {
        // Written before the scene is loaded, so that start-up finds it. The temporary stream
        // closes the file at the end of the statement.
        if (!storedProfile.empty()) std::ofstream(harness.persistent_path() / "profile") << storedProfile;
        common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(ZARN_SOURCE_DIR "/content/package"));
        // With immediate loads the scene is there when the call returns, so its failure and its
        // entry point can be looked at without running a frame. Start-up's own loads then take the
        // latency set below.
        harness.catalog().set_latency(plat::LoadLatency::immediate());
        InstallAnalytics(harness.engine());
        auto scene = harness.catalog().load_scene(plat::AssetKey("first_scene"));
        harness.catalog().set_latency(plat::LoadLatency::next_frame());
        ASSERT_FALSE(scene.failed()) << scene.error();
        entry = harness.engine().find_object_of_type<Entrypoint>();
        ASSERT_NE(entry, nullptr) << "the first scene has no entry point";
        auto builder = std::make_shared<GameSystemsBuilder>();
        // With the menu off the game goes on into a run by itself; StartRun waits for it and
        // presses nothing on the way.
        builder->EnableMainMenu = false;
        // A fixed seed keeps the generated level the same from one test run to the next. The tests
        // lean on what it holds: coins on the lanes, a stumble and a fatal hit.
        builder->LevelGenerationRandomSeed = 7;
        // Has to happen before the next frame, in which start-up begins.
        entry->SetSystemBuilder(builder);
    }
    // Static, because it is called to initialise the harness member while the fixture is still
    // being built.
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options = ShippedContentOptions();
        // The size matters to the tests that swipe: they start at (450, 800), the middle of this
        // screen.
        options.screen_width = 900;
        options.screen_height = 1600;
        return options;
    }
    // Starts the game up to its first run; false when it did not get there in time.
    bool StartRun(const std::string& storedProfile = {}) {
        Boot(storedProfile);
        // The systems are read through entry right below, so start-up must have finished first.
        if (!zarn::testing::UntilAnswering(harness, [&] { return entry->State() == EntryPointState::Initialized; }))
            return false;
        GameSystems& systems = *entry->Systems();
        log = std::make_unique<app::EventLog>();
        // The log takes its frame numbers from the engine's counter, the one the watches and the
        // animator's trace are compared with.
        log->Attach(entry->Systems(), [this] { return harness.engine().time().frame_count; });
        watch = &harness.engine().create_object("RunWatch").add_component<RunWatch>();
        watch->World = &systems.World();
        cameras = &harness.engine().create_object("CameraLog").add_component<CameraLog>();
        cameras->World = &systems.World();
        cameras->Brain = harness.engine().find_object_of_type<plat::CameraBrain>();
        // Given up here, before another frame runs, since CameraLog would use the missing brain.
        if (!cameras->Brain) return false;
        // 600 frames are ten seconds at the 60 frames a second that PlayToTheEnd counts with.
        return harness.until([&] { return systems.States().Current() == GameState::Run; }, 600);
    }
    // Starts the game and plays its first run to the end; false when it did not end in time.
    bool PlayOneRun(const std::string& storedProfile = {}) { return StartRun(storedProfile) && PlayToTheEnd(); }
    // The autopilot plays the run on to its end; each revive offered is paid through the revive
    // screen's button when the keys in hand cover it, else given up.
    bool PlayToTheEnd() {
        // Call it with a run in progress. It steers frame by frame, answers the revive screen, and
        // returns whether RunOver came within the limit.
        GameSystems& systems = *entry->Systems();
        app::Autopilot autopilot(harness.engine(), systems.World());
        plat::testing::UiDriver driver(harness.engine());
        // Keeps a revive screen that stays up for several frames from being pressed more than
        // once.
        bool pressed = false;
        // At most ten minutes of running.
        const bool ended = harness.until(
            [&] {
                autopilot.Frame();
                // Once the screen has gone the next offer may be pressed again.
                if (!driver.is_shown("ScreenRevive")) pressed = false;
                else if (!pressed && driver.why_not_pressable("ScreenRevive/Revive").empty()) {
                    // The button's own state tells whether the keys suffice, so the price is not
                    // repeated here; any state but Active counts as too few and leads to Quit.
                    const bool affordable =
                        driver.find("ScreenRevive/Revive")->get_component<UIButtonState>()->CurrentState() ==
                        UIButtonState::State::Active;
                    driver.press(affordable ? "ScreenRevive/Revive" : "ScreenRevive/Quit");
                    pressed = true;
                    // Adds 1 for a paid revive and nothing for one given up.
                    RevivePresses += affordable;
                }
                return systems.States().Current() == GameState::RunOver;
            },
            60 * 600);
        // Played whether the run ended or not; the guard's movement after the death is sampled by
        // RunWatch during these two seconds.
        harness.frames(120);  // the guard's catch plays on
        return ended;
    }

    // Null when there is no player or its animator is gone, so callers check it before use.
    plat::Animator* PlayerAnimator() {
        plat::ecs::World& world = entry->Systems()->World();
        const plat::ecs::Entity player =
            world.filter(plat::ecs::Mask().inc<Player>().inc<PlayerReferencesComponent>()).first();
        return player == plat::ecs::kNoEntity ? nullptr
                                              : world.pool<PlayerReferencesComponent>().get(player).Animator.try_get();
    }

    // Start-up installs the process-wide localization; each test starts from none.
    zarn::testing::FreshLocalization freshLocalization;
    plat::SceneObject& RigCamera(const char* name) {
        // The path is relative to the brain's own transform, so StartRun must have found the
        // brain.
        plat::Transform* t = cameras->Brain->transform().find(std::string("VirtualCameras/") + name);
        // A missing camera throws, so a test stops at the wrong name and does not go on with a
        // null object.
        if (!t) throw std::runtime_error(std::string("the rig has no camera ") + name);
        return t->owner();
    }
    // The name stands in for the camera so that a failed comparison prints something readable;
    // "none" marks a brain with no live camera.
    std::string Live() const {
        const plat::VirtualCamera* v = cameras->Brain->active_virtual_camera();
        return v ? v->owner().name() : "none";
    }

    // Members are destroyed in reverse order: the watches' pointers and the log go first, then the
    // harness with its engine, and the fresh localization declared before it last.
    plat::testing::EngineHarness harness{Options()};
    Entrypoint* entry = nullptr;
    std::unique_ptr<app::EventLog> log;  // goes before the game's systems it records
    // Not owned: the component belongs to an object created in the engine, as does the one below.
    RunWatch* watch = nullptr;
    CameraLog* cameras = nullptr;
    // Counts the offers paid for, not those given up.
    int RevivePresses = 0;
};

TEST_F(ShippedGame, StartUpLoadsTheShippedEnglishTexts) {
    // The text "null" is what a lookup gives without a localization. This holds whatever test ran
    // before, because the fixture starts from a fresh one.
    EXPECT_EQ(localization::Localization::GetString("ui.multiplier.title"), "null") << "before start-up";
    Boot();
    ASSERT_TRUE(zarn::testing::UntilAnswering(harness, [&] { return entry->State() == EntryPointState::Initialized; }));
    ASSERT_TRUE(localization::Localization::CurrentCulture());
    EXPECT_EQ(localization::Localization::CurrentCulture()->name, "en");
    EXPECT_EQ(localization::Localization::GetString("ui.multiplier.title"), "Multiplier");
    // The plural for 1 comes back as a pattern: filling in "{0}" is left to the caller.
    EXPECT_EQ(localization::Localization::GetPlural("meta.currency.coins.count", 1), "{0} coin");
}

TEST_F(ShippedGame, ARunsTotalsAgreeWithItsEventLogAndReachTheProfile) {
    ASSERT_TRUE(PlayOneRun()) << "the run did not end";
    // A reference, so it shows the run as it stands; it is read here before the run is cleaned up
    // further down.
    const RunData& run = *entry->Systems()->Shared().Run;
    EXPECT_EQ(log->Deaths, run.DeathCount);
    EXPECT_EQ(log->Revives, run.RevivedTimes);
    // With the one revive expected below this makes two deaths: the first paid off, the second
    // final.
    EXPECT_EQ(run.DeathCount, run.RevivedTimes + 1) << "each death but the last was revived";
    EXPECT_EQ(run.RevivedTimes, 1) << "one revive allowed, paid with a key in hand";
    EXPECT_EQ(RevivePresses, 1);
    EXPECT_GT(run.DistanceRan, 20);
    EXPECT_GT(run.Score, run.DistanceRan) << "distance and pickups score";
    // The log counted the pickups from the events as they passed, the run kept its own total;
    // agreement shows that neither missed or doubled one.
    EXPECT_EQ(run.Coins, log->Coins);
    EXPECT_EQ(run.Keys, log->Keys);
    EXPECT_GT(run.Coins, 0) << "the shipped track has coins on the lanes";

    // RunOver banked the run and wrote the profile file; it reads back with the run in it.
    ASSERT_TRUE(std::filesystem::exists(harness.persistent_path() / "profile"));
    // The price is read from the shipped configuration, so a change of balance there does not
    // break the sum of keys below.
    auto references = harness.catalog().load<GameReferencesConfig>(plat::AssetKey("game_references"));
    ASSERT_NE(references.wait_for_completion(), nullptr);
    const std::int32_t price = references.result()->References.ReviveConfig->Price;
    // A second service with its own storage over the same folder, so the numbers come from the
    // file on disk and not from the profile the game holds in memory.
    ProfileService reread(common::Log::Null(),
                          std::make_shared<PersistentProfileStorage>(
                              common::Log::Null(), std::make_shared<FileStorage>(harness.persistent_path().string())));
    auto load = reread.LoadOrInitialize({});
    ASSERT_TRUE(harness.complete(load));
    PlayerProfile& profile = *reread.PlayerProfile();
    EXPECT_EQ(profile.Runs(), 1);
    EXPECT_EQ(profile.Coins(), run.Coins);
    constexpr std::int32_t kNewPlayerKeys = 3;
    // For example, with two keys picked up and one revive at a price of 1, the profile would hold
    // 3 + 2 - 1 = 4.
    EXPECT_EQ(profile.Keys(), kNewPlayerKeys + run.Keys - run.RevivedTimes * price)
        << "a new player's keys and the run's, less the revives";

    // The run-over screen's continue leads home through the wipe and the clean-up.
    GameSystems& systems = *entry->Systems();
    plat::testing::UiDriver driver(harness.engine());
    ASSERT_TRUE(driver.is_shown("ScreenRunOver"));
    driver.press("ScreenRunOver/Continue");
    // Starts with the current state, so that back() is valid and a state is added when it differs
    // from the last one.
    std::vector<GameState> states{GameState::RunOver};
    ASSERT_TRUE(harness.until(
        [&] {
            const GameState now = systems.States().Current();
            // None is left out of the path, and a state that lasts many frames is listed once.
            if (now != GameState::None && now != states.back()) states.push_back(now);
            return now == GameState::Home;
        },
        600));
    EXPECT_EQ(states, (std::vector{GameState::RunOver, GameState::Transition, GameState::Cleanup, GameState::Home}));
    EXPECT_FALSE(driver.is_shown("ScreenRunOver")) << "unloaded with the run";

    // The next run's guard follows from its start: no placement of the last run is left over.
    ASSERT_TRUE(harness.until([&] { return systems.States().Current() == GameState::Run; }, 600));
    plat::ecs::World& world = systems.World();
    // Looked up anew at each call, since the guard of the next run need not be the entity of the
    // last one; empty when there is none.
    auto guardZ = [&] {
        const plat::ecs::Entity guard = world.filter(plat::ecs::Mask().inc<GuardReferencesComponent>()).first();
        const plat::Transform* root = guard == plat::ecs::kNoEntity
                                          ? nullptr
                                          : world.pool<GuardReferencesComponent>().get(guard).Transform.try_get();
        return root ? std::optional<float>(root->position().z) : std::nullopt;
    };
    // A few frames for the new run's guard to be in place before its start is noted.
    harness.frames(5);
    const std::optional<float> guardAtStart = guardZ();
    ASSERT_TRUE(guardAtStart.has_value()) << "the next run has a guard";
    harness.frames(60);
    // If the guard has gone, value_or gives its start, which is not beyond start + 1, so the check
    // fails and does not read an empty value.
    EXPECT_GT(guardZ().value_or(*guardAtStart), *guardAtStart + 1.0f) << "the guard follows the running player";
}

// Through the helper to the analytics log on disk: one "run_finish" per death and the game's
// "game_finish", each with its keys in the catalogue's order.
TEST_F(ShippedGame, EachDeathAndTheFinishedGameReachTheAnalyticsLogOnDisk) {
    ASSERT_TRUE(PlayOneRun()) << "the run did not end";
    // A copy, so the figures of the finished run stay at hand after the application quits below.
    const RunData run = *entry->Systems()->Shared().Run;
    ASSERT_EQ(run.DeathCount, 2) << "a revived death and the last";
    harness.engine().application().quit();  // the held events go to the log
    // The quit takes effect as a frame runs, and the log is read after that.
    harness.frame();
    const std::vector<nlohmann::ordered_json> events = zarn::testing::LoggedAnalyticsEvents(harness.persistent_path());
    // An ordered_json keeps the keys in the order of the file, so comparing this list checks their
    // order as well as their names.
    auto keys = [](const nlohmann::ordered_json& event) {
        std::vector<std::string> out;
        for (const auto& [key, value] : event["custom"].items()) out.push_back(key);
        return out;
    };

    const std::vector<nlohmann::ordered_json> finishes = zarn::testing::EventsNamed(events, "run_finish");
    // Fatal on a mismatch, because finishes[1] is read below.
    ASSERT_EQ(finishes.size(), 2u);
    for (std::size_t i = 0; i < finishes.size(); ++i) {
        EXPECT_EQ(keys(finishes[i]),
                  (std::vector<std::string>{"itm_collected", "hoverboard_hits", "hoverboard_time", "chunk_id",
                                            "position", "character", "character_lvl", "score", "run_no", "game_no",
                                            "run_speed", "itm_used", "stumbles", "end_reason", "active_features",
                                            "location", "run_time"}));
        // Thus 2 for the first death and 3 for the second.
        EXPECT_EQ(finishes[i]["custom"]["run_no"], i + 2) << "the deaths so far, plus one";
        EXPECT_EQ(finishes[i]["custom"]["game_no"], 1);
    }
    // Compared for the last death alone: the run's distance is its final total, while the revived
    // death happened earlier on the way.
    EXPECT_EQ(finishes[1]["custom"]["position"], run.DistanceRan);
    EXPECT_NE(finishes[1]["custom"]["chunk_id"], "") << "the player died on a chunk";

    const std::vector<nlohmann::ordered_json> games = zarn::testing::EventsNamed(events, "game_finish");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(keys(games[0]), (std::vector<std::string>{"revives", "game_no", "score", "active_features", "location",
                                                        "avg_fps", "game_time"}));
    EXPECT_EQ(games[0]["custom"]["revives"], 1);
    EXPECT_EQ(games[0]["custom"]["score"], run.Score);
    EXPECT_GT(run.AverageFPS, 0.0f) << "the sampler measured the run";
    // The cast drops the fraction: an average of 59.9 is logged as 59.
    EXPECT_EQ(games[0]["custom"]["avg_fps"], static_cast<int>(run.AverageFPS)) << "the sampler's average";
}

TEST_F(ShippedGame, TheDefaultDasherRidesABoardWithItsPerkAndTheGuardCatchesTheDeadPlayer) {
    // The default dasher at level 2: its start-with-board perk charges the board at the start.
    ASSERT_TRUE(
        PlayOneRun(R"({"character":-1836944478,"dasherProfiles":[{"id":-1836944478,"level":2,"isUnlocked":true}]})"))
        << "the run did not end";
    // At least one and not an exact number, as the run may pick up further charges on the way.
    EXPECT_GE(log->BoardRides, 1) << "a charged board was ridden";
    EXPECT_GE(log->PerkTriggers, 1) << "the default dasher's magnet-on-board perk fired";
    // Both optionals are asserted to hold a frame before they are dereferenced in the comparison.
    ASSERT_TRUE(watch->PerkStripEndedFrame.has_value()) << "the run screen's perk strip played its intro";
    ASSERT_TRUE(log->FirstPerkTriggerFrame.has_value());
    // Both frames come from the engine's counter, so they can be compared directly; the same frame
    // is allowed.
    EXPECT_GE(*log->FirstPerkTriggerFrame, *watch->PerkStripEndedFrame) << "no perk acts before the strip has ended";
    ASSERT_TRUE(watch->GuardGapAtDeath.has_value()) << "a guard chased the player";
    EXPECT_TRUE(watch->GuardMovedAfterDeath) << "the guard's catch moves it after the death";
    // RunWatch keeps the smallest gap it saw, so the guard has to come this near at some time
    // after the death, not at the end.
    EXPECT_LT(watch->GuardGapClosest, 2.0f) << "up to the dead player";
}

TEST_F(ShippedGame, ThePlayersAnimatorTakesTheTriggersOfTheScriptedGesturesAndEndsTheRunOnTheDeath) {
    ASSERT_TRUE(StartRun()) << "the run did not start";
    plat::Animator* animator = PlayerAnimator();
    ASSERT_NE(animator, nullptr);
    // Tracing has to be on before the first swipe, or the triggers of the scripted gestures would
    // be missing from the trace.
    animator->set_trace_enabled(true);
    plat::InputInjector input(harness.engine());
    const plat::Vec2 centre(450.0f, 800.0f);
    const struct {
        // The frames after a gesture are part of the script: the swipe down comes 14 frames after
        // the jump, while the player is still in the air, which makes it a stomp and not a move on
        // the ground.
        plat::Vec2 direction;
        int framesAfter;
    } script[] = {
        {{0.0f, 1.0f}, 14},   // jump
        {{0.0f, -1.0f}, 40},  // dive in the air: a stomp
        {{-1.0f, 0.0f}, 30},  // to the left lane
        {{1.0f, 0.0f}, 30},   // back to the middle
    };
    // Lets the run get going before the first gesture.
    harness.frames(20);
    for (const auto& gesture : script) {
        input.swipe(centre, gesture.direction, 400.0f);
        harness.frames(gesture.framesAfter);
    }
    // The autopilot takes over from here, and its own gestures join the log behind the scripted
    // ones.
    ASSERT_TRUE(PlayToTheEnd()) << "the run did not end";

    // Each scripted gesture's trigger, in the frame the gesture was recognised.
    const std::pair<Gesture, const char*> expected[] = {{Gesture::Up, "Jump"},
                                                        {Gesture::Down, "Stomp"},
                                                        {Gesture::Left, "LaneChangeLeft"},
                                                        {Gesture::Right, "LaneChangeRight"}};
    // At least four, since the autopilot's follow; the loop below looks at the first four, which
    // are the script's.
    ASSERT_GE(log->Gestures.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [frame, gesture] = log->Gestures[i];
        EXPECT_EQ(gesture, expected[i].first) << "gesture " << i;
        // The entry is matched whole, by frame, kind and name, so a trigger set one frame late is
        // not found.
        const plat::AnimatorTraceEntry trigger{frame, plat::AnimatorTraceEntry::Kind::Trigger, expected[i].second};
        EXPECT_NE(std::find(animator->trace().begin(), animator->trace().end(), trigger), animator->trace().end())
            << expected[i].second << " at frame " << frame;
    }
    ASSERT_TRUE(watch->FirstDeathFrame.has_value()) << "the run ends in a death";
    // Two empty optionals would be equal too; the assertion above rules that out.
    EXPECT_EQ(watch->EndRunFrame, watch->FirstDeathFrame) << "\"EndRun\" turns true on the death";
}

TEST_F(ShippedGame, TheRigsCamerasFollowTheRunTheLanesTheStumblesAndPlaceTheGuard) {
    ASSERT_TRUE(StartRun()) << "the run did not start";
    // The first scene holds no camera: every camera is the rig's, and one of them is Main.
    for (const plat::Camera* c : harness.engine().find_objects_of_type<plat::Camera>(true))
        EXPECT_TRUE(c->transform().is_child_of(cameras->Brain->transform())) << c->owner().name();
    plat::ecs::World& world = entry->Systems()->World();
    int main = 0;
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<CameraComponent>()))
        main += world.pool<CameraComponent>().get(e).Tag == common::DataTags::Camera::Main;
    // Exactly one, because the guard is placed against the Main camera's view and a second one
    // would make that ambiguous.
    EXPECT_EQ(main, 1);
    // StartRun returns as soon as the state is Run, before the cameras have reacted, so Home can
    // still be seen here.
    ASSERT_EQ(Live(), "Home") << "the rig starts on its home camera";

    // The first Run frame switches Home out and InRun in, and the brain blends between them.
    harness.frame();
    EXPECT_FALSE(RigCamera("Home").active_self());
    EXPECT_TRUE(RigCamera("InRun").active_self());
    // Fatal, since the blend's two cameras are read right after it.
    ASSERT_TRUE(cameras->Brain->is_blending());
    EXPECT_EQ(cameras->Brain->active_blend().a->owner().name(), "Home");
    EXPECT_EQ(cameras->Brain->active_blend().b->owner().name(), "InRun");

    // Once the blend is over the view follows a lane change by 0.85 of the offset.
    harness.frames(90);
    // While a blend is running the output mixes two cameras, and the ratio checked below would not
    // hold.
    ASSERT_FALSE(cameras->Brain->is_blending());
    ASSERT_EQ(Live(), "InRun");
    plat::InputInjector input(harness.engine());
    input.swipe(plat::Vec2(450.0f, 800.0f), plat::Vec2(-1.0f, 0.0f), 400.0f);
    // One second for the lane change and for the camera to settle behind it; measured earlier, the
    // camera would still be on its way.
    harness.frames(60);
    const plat::ecs::Entity player = world.filter(plat::ecs::Mask().inc<Player>().inc<Position>()).first();
    const float x = world.pool<Position>().get(player).X;
    ASSERT_LT(x, -2.9f) << "the player is on the left lane";
    const plat::Camera& output = *cameras->Brain->output_camera();
    const auto& follow = *RigCamera("InRun").get_component<TubewayFollowCamera>();
    // Taking off the camera's fixed offset leaves the part that follows the player. For a lane at
    // x = -3 that is -2.55, give or take 0.02.
    EXPECT_NEAR(output.transform().position().x - follow.PositionOffset.x, 0.85f * x, 0.02f);

    ASSERT_TRUE(PlayToTheEnd()) << "the run did not end";
    EXPECT_EQ(cameras->GroundedMismatches, 0) << "the camera target's Grounded follows the character";
    EXPECT_GT(cameras->GroundedFrames, 0);
    EXPECT_GT(cameras->AirborneFrames, 0) << "the autopilot jumps";
    // Fatal, because without a stumble the next check would fail for want of a cause and not for a
    // fault of the camera.
    ASSERT_GT(cameras->StumbleBegins, 0) << "the run has a stumble";
    EXPECT_GT(cameras->StumbleCameraFrames, 0) << "a stumble brings the stumble camera";
    EXPECT_TRUE(cameras->MainIsTheOutput) << "the Main camera is the brain's output camera";
    // Enough chase frames for the zero expected of GuardOffTheEdge to be a finding and not an
    // empty count.
    ASSERT_GT(cameras->GuardChaseFrames, 10);
    EXPECT_GT(cameras->MainCameraTravel, 1.0f) << "the view moved while the guard chased";
    EXPECT_EQ(cameras->GuardOffTheEdge, 0) << "the guard stays on the bottom edge of the moving view";
}

// What the run's sounds and effects did: the camera shakes requested, and the player's coin
// effect instances.
class EffectWatch final : public plat::Component {
public:
    // Null leaves update idle. The test sets it together with World, which has no check of its
    // own, before another frame runs.
    SharedData* Shared = nullptr;
    plat::ecs::World* World = nullptr;
    // Counts the requests on the event bus, while StumbleShook tells whether a camera acted on
    // one; the two can fail apart from each other.
    int StumbleShakes = 0;
    bool StumbleShook = false;  // a camera took the stumble's shake
    int ChargePickups = 0;
    // The largest number seen at one time, so instances that were made and removed again still
    // show.
    std::size_t CoinInstances = 0;

protected:
    void update() override {
        if (!Shared) return;
        // The bus is read once a frame, after the game's update, so the events still on it are
        // added once for that frame.
        for (const CameraShakeEvent& e : Shared->Events.All<CameraShakeEvent>())
            StumbleShakes += e.Tag == common::DataTags::Camera::Shake_Stumble;
        ChargePickups += Shared->Events.All<BoardChargePickupedUp>().Count();
        for (const plat::ecs::Entity e : World->filter(plat::ecs::Mask().inc<CameraShakeComponent>()))
            StumbleShook |= World->pool<CameraShakeComponent>().get(e).Tag == common::DataTags::Camera::Shake_Stumble;
        const plat::ecs::Entity player = World->filter(plat::ecs::Mask().inc<Player>().inc<VfxComponent>()).first();
        if (player == plat::ecs::kNoEntity) return;
        const VfxComponent& vfx = World->pool<VfxComponent>().get(player);
        const auto coin = vfx.EventInstancesByEvent.find(common::DataTags::Vfx::PickupCoin);
        // No coin effect has been played yet, and the count stays as it was.
        if (coin == vfx.EventInstancesByEvent.end()) return;
        std::size_t copies = 0;
        // The known instance leads to the point it hangs from; copies made beside it would be
        // children of the same point. With no instance, point is null and the loop counts nothing.
        const plat::Transform* point = coin->second ? coin->second->transform().parent() : nullptr;
        for (std::size_t i = 0; point && i < point->child_count(); ++i)
            copies += point->child(i).owner().name().starts_with("Vfx_PickupCoin");
        // A maximum and not a sum, because the same instance is seen again in later frames.
        CoinInstances = std::max(CoinInstances, copies);
    }
};

TEST_F(ShippedGame, TheRunsSoundsPlayAtThePlayerAndItsEffectsReuseTheirInstances) {
    ASSERT_TRUE(StartRun()) << "the run did not start";
    auto& effects = harness.engine().create_object("EffectWatch").add_component<EffectWatch>();
    effects.Shared = &entry->Systems()->Shared();
    effects.World = &entry->Systems()->World();
    plat::audio::AudioMiddleware& audio = plat::audio::AudioMiddleware::of(harness.engine());
    // The result is dereferenced unchecked, so it is meant for the literals in this test, which
    // have to parse.
    const auto guid = [](const char* text) { return *plat::audio::parse_guid(text); };
    // Counts the starts alone; other kinds of entry in the play log are passed over.
    const auto starts = [&](const plat::audio::Guid& event) {
        int n = 0;
        for (const auto& e : audio.play_log())
            n += e.kind == plat::audio::PlayLogEntry::Kind::Start && e.event == event;
        return n;
    };
    const plat::audio::Guid inRunMusic = guid("a3c1e2d4b5f60718293a4b5c6d7e8f02");
    EXPECT_EQ(starts(inRunMusic), 1) << "the in-run music starts with the intro";
    ASSERT_TRUE(PlayToTheEnd()) << "the run did not end";

    // The shipped sounds (content/catalog/game/effects/sounds.json, effects.json).
    const plat::audio::Guid coin = guid("99ef150aae641ddf4ffa04523b9f8718");
    // Starts below any pitch a coin should have, so if no coin sounded the check on it fails.
    float highestCoinPitch = 0.0f;
    for (const auto& e : audio.play_log())
        if (e.kind == plat::audio::PlayLogEntry::Kind::Start && e.event == coin) {
            highestCoinPitch = std::max(highestCoinPitch, e.pitch);
            EXPECT_EQ(e.bus, "bus:/sfx/world-sfx");
        }
    // The loop above checks nothing when there was no coin sound, so this makes sure there was
    // one.
    EXPECT_GT(starts(coin), 0) << "coin sounds";
    EXPECT_GT(highestCoinPitch, 1.0f) << "coins on an arc climb the ladder";
    EXPECT_EQ(effects.CoinInstances, 1u) << "one coin effect instance, played again and again";
    // The generated track may hold no key within the run, so the sound is asked for only when one
    // was picked up; the board charges below are treated alike.
    if (log->Keys > 0) {
        EXPECT_GT(starts(guid("e332f7e4787ee2c9ce3d9cacf067fd99")), 0) << "key sounds";
    }
    if (effects.ChargePickups > 0) {
        // At least as many starts as pickups, so that further plays of the same event do no harm.
        EXPECT_GE(starts(guid("abcf793afb3944f9f7c291c21691ee6b")), effects.ChargePickups) << "board-charge sounds";
    }
    EXPECT_GT(effects.StumbleShakes, 0) << "the run's stumble asks for its camera shake";
    EXPECT_TRUE(effects.StumbleShook) << "and a camera shakes";
    // Each request must have its sound; a stumble that shook the camera in silence would leave the
    // count short.
    EXPECT_GE(starts(guid("ee9b644c3e084213ad83b9dfeffd4a16")), effects.StumbleShakes) << "and plays its sound";
    // An effect still held on another bus after the run would be a sound that nobody released.
    for (const auto& instance : audio.instances())
        EXPECT_EQ(instance.bus, "bus:/music") << "only the music is held after the run: " << instance.event_name;
}

// The run screen's pause button pauses the run: the pause screen shows and the game stands
// until the countdown after resume has ended.
TEST_F(ShippedGame, ThePauseButtonPausesTheRunUntilTheCountdownAfterResume) {
    ASSERT_TRUE(StartRun()) << "the run did not start";
    GameSystems& systems = *entry->Systems();
    SharedData& shared = systems.Shared();
    plat::testing::UiDriver driver(harness.engine());
    // Half a second of running first, so that the distance can be seen to stand still and then to
    // grow.
    harness.frames(30);
    driver.press("Pause");
    ASSERT_TRUE(harness.until([&] { return driver.is_shown("ScreenPause"); }, 10));
    EXPECT_TRUE(shared.Time.Paused);
    // Read after the pause screen has shown, so the frames between the press and the pause are not
    // counted against it.
    const std::int32_t distance = shared.Run->DistanceRan;
    harness.frames(30);
    EXPECT_EQ(shared.Run->DistanceRan, distance) << "the game stands";

    driver.press("ScreenPause/Resume");
    // Half a second is well inside the countdown, so the screen must still be up and the distance
    // unchanged.
    harness.frames(30);
    EXPECT_TRUE(driver.is_shown("ScreenPause")) << "counting down";
    EXPECT_EQ(shared.Run->DistanceRan, distance);
    // The end of the countdown is waited for by its effect, the screen going away, so the test
    // does not depend on its length.
    ASSERT_TRUE(harness.until([&] { return !driver.is_shown("ScreenPause"); }, 600));
    EXPECT_FALSE(shared.Time.Paused);
    harness.frames(30);
    EXPECT_GT(shared.Run->DistanceRan, distance) << "running again";
}

// A loss of focus pauses the run through the engine's focus change: the game stands until the
// countdown after resume ends; ending the run from the pause ends it without a revive offer.
TEST_F(ShippedGame, ALossOfFocusPausesTheRunAndEndRunEndsItWithoutARevive) {
    ASSERT_TRUE(StartRun()) << "the run did not start";
    GameSystems& systems = *entry->Systems();
    SharedData& shared = systems.Shared();
    plat::testing::UiDriver driver(harness.engine());
    harness.frames(30);
    // Start-up may have written a profile already. With it removed, a file found after the loss of
    // focus must have been written by the pause.
    std::filesystem::remove(harness.persistent_path() / "profile");
    harness.engine().application().inject_focus(false);
    // Gives the focus change time to reach the game and the pause screen time to show.
    harness.frames(2);
    ASSERT_TRUE(driver.is_shown("ScreenPause"));
    EXPECT_TRUE(shared.Time.Paused);
    EXPECT_TRUE(std::filesystem::exists(harness.persistent_path() / "profile")) << "the unfinished run is written";
    // Getting the focus back does not resume the run by itself; the button pressed below does.
    harness.engine().application().inject_focus(true);

    // Taken while the game is paused, it serves both comparisons: equal during the countdown,
    // greater after it.
    const std::int32_t distance = shared.Run->DistanceRan;
    driver.press("ScreenPause/Resume");
    harness.frames(60);
    EXPECT_TRUE(driver.is_shown("ScreenPause")) << "counting down";
    EXPECT_EQ(shared.Run->DistanceRan, distance) << "the game stands";
    ASSERT_TRUE(harness.until([&] { return !driver.is_shown("ScreenPause"); }, 600));
    EXPECT_FALSE(shared.Time.Paused);
    harness.frames(30);
    EXPECT_GT(shared.Run->DistanceRan, distance) << "running again";

    // A second loss of focus in the same run shows that pausing works again after a resume, and
    // brings up the screen for ending the run.
    harness.engine().application().inject_focus(false);
    harness.frames(2);
    ASSERT_TRUE(driver.is_shown("ScreenPause"));
    driver.press("ScreenPause/EndRun");
    // No autopilot is steering here and nothing answers a revive screen, so an offer that waited
    // for an answer would hold the run back from RunOver.
    ASSERT_TRUE(harness.until([&] { return systems.States().Current() == GameState::RunOver; }, 600));
    // Ending the run from the pause is logged as a death like any other, but as the only one, with
    // no revive before it.
    EXPECT_EQ(log->Deaths, 1);
    EXPECT_EQ(log->Revives, 0);
    EXPECT_FALSE(driver.is_shown("ScreenRevive")) << "no revive offer";
    EXPECT_TRUE(driver.is_shown("ScreenRunOver"));
    // The pause must not leave the game's time slowed or stopped behind the run-over screen.
    EXPECT_EQ(shared.Time.Scale, 1.0f);
}

}  // namespace
}  // namespace zarn::tubeway2
