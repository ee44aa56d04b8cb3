// The systems that switch cameras for the states, the stumble and the ground contact, and the
// level triggers that switch one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/triggers/trigger_event_component.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/camera/camera_set_values_from_player_system.hpp"
#include "presentation/camera/camera_trigger_transition_system.hpp"
#include "presentation/camera/player_camera_system.hpp"
#include "presentation/camera/rig_world.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/camera/camera_target_component.hpp"
#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Camera = common::DataTags::Camera;

// What the frame's bus holds: "in <tag>" and "out <tag>" in push order, ins first.
std::vector<std::string> Transitions(const SharedData& shared) {
    // The two event types are read one after the other, so the list loses the order between an in
    // and an out. A frame that pushed an out before an in would give the same strings.
    std::vector<std::string> out;
    for (const auto& e : shared.Events.All<CameraTransitionInEvent>()) out.push_back("in " + e.CameraTag.ToString());
    for (const auto& e : shared.Events.All<CameraTransitionOutEvent>()) out.push_back("out " + e.CameraTag.ToString());
    return out;
}

std::string In(common::DataTag t) { return "in " + t.ToString(); }
std::string Out(common::DataTag t) { return "out " + t.ToString(); }

TEST(CameraTriggerTransitionSystem, PushesTheStatesLastCameraOncePerEntry) {
    CameraReferenceConfig config;
    // Run stands here twice, Bridge first and InRun last, so the Run case below can tell which
    // entry wins: an expected "in" of InRun alone means the earlier Bridge is neither used nor
    // pushed as well.
    config.DefaultStateCameras = {{static_cast<std::int32_t>(GameState::Run), Camera::Bridge},
                                  {static_cast<std::int32_t>(GameState::Home), Camera::Home},
                                  {static_cast<std::int32_t>(GameState::Run), Camera::InRun}};
    struct Case {
        GameState state;
        bool in;
        std::vector<std::string> pushed;
    };
    const Case cases[] = {
        {GameState::Run, true, {In(Camera::InRun)}},  // the later of two entries
        {GameState::Home, false, {Out(Camera::Home)}},
        {GameState::Cleanup, true, {}},  // no entry: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // World, bus and group are new for each case, so a push left over from one state cannot
        // satisfy the next.
        plat::ecs::World world;
        SharedData shared;
        plat::ecs::Systems group(world, &shared);
        auto system = std::make_shared<CameraTriggerTransitionSystem>(c.state, config, c.in);
        group.add(system);
        group.inject();
        // Calling init again on the same group stands for entering the state a second time. The
        // first run after each init has to push again, so the system's once-only guard must be
        // rearmed by init and not last for the system's lifetime.
        for (int entry = 0; entry < 2; ++entry) {
            group.init();
            group.run();
            EXPECT_EQ(Transitions(shared), c.pushed) << "the first frame of entry " << entry;
            // Without this reset the events of the first run would still be on the bus and the
            // check for later frames would fail. The two runs that follow share one bus, so a push
            // from either shows up in the single check.
            shared.Events.ResetAll();
            group.run();
            group.run();
            EXPECT_TRUE(Transitions(shared).empty()) << "later frames push nothing";
        }
        group.destroy();
    }
}

struct PlayerFixture : ::testing::Test {
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
    plat::ecs::Entity player = world.new_entity();

    // The entity gets its four components before the group is injected and initialised. A test
    // only has to change their values, run the group and read the bus or the target.
    PlayerFixture() {
        world.pool<Player>().add(player);
        world.pool<PlayerAnimationValuesComponent>().add(player);
        world.pool<Character>().add(player);
        world.pool<CameraTargetComponent>().add(player);
        group.add(std::make_shared<PlayerCameraSystem>());
        group.add(std::make_shared<CameraSetValuesFromPlayerSystem>());
        group.inject();
        group.init();
    }
    // The body of a destructor runs before the members go, so the systems are torn down while the
    // world and the bus they refer to still exist.
    ~PlayerFixture() override { group.destroy(); }
};

TEST_F(PlayerFixture, TheStumbleBringsItsCameraInAndOutAndTheTargetTakesTheGroundContact) {
    struct Case {
        bool begin, end, grounded;
        std::vector<std::string> pushed;
    };
    const Case cases[] = {
        {true, false, true, {In(Camera::Stumble)}},
        {false, true, false, {Out(Camera::Stumble)}},
        {true, true, true, {In(Camera::Stumble), Out(Camera::Stumble)}},
        {false, false, false, {}},
    };
    // The cases share one entity. Each writes both stumble flags and the ground contact afresh, so
    // nothing carries over; the contact changes from true to false and back, which a target that
    // kept its first value would fail.
    for (const Case& c : cases) {
        auto& values = world.pool<PlayerAnimationValuesComponent>().get(player);
        values.StumblingBeginTriggered = c.begin;
        values.StumblingEndTriggered = c.end;
        world.pool<Character>().get(player).IsGrounded = c.grounded;
        group.run();
        EXPECT_EQ(Transitions(shared), c.pushed);
        EXPECT_EQ(world.pool<CameraTargetComponent>().get(player).Grounded, c.grounded);
        shared.Events.ResetAll();
    }
}

TEST(PlayerCameraSystem, AStumbleThatBeginsAndEndsInOneFrameLeavesItsCameraOff) {
    // InRun (20) starts active and Stumble (40) inactive. The in event alone would switch Stumble
    // on, so the checks at the end depend on the out event being applied after it.
    RigWorld w({{"InRun", Camera::InRun, 20, true}, {"Stumble", Camera::Stumble, 40}});
    ASSERT_TRUE(w.Start());
    const plat::ecs::Entity player = w.world.new_entity();
    w.world.pool<Player>().add(player);
    auto& values = w.world.pool<PlayerAnimationValuesComponent>().add(player);
    // A second group over the rig's own world and bus: what the stumble system pushes is what the
    // camera manager reads in its next run.
    plat::ecs::Systems stumble(w.world, &w.shared);
    stumble.add(std::make_shared<PlayerCameraSystem>());
    stumble.inject();
    values.StumblingBeginTriggered = values.StumblingEndTriggered = true;
    // This has to come before the frames, because the manager takes the events from the bus in the
    // first one and they are gone after it. The group runs only once, so the flags, which stay
    // set, are not turned into events again in the second frame.
    stumble.run();
    w.Frames(2);
    EXPECT_FALSE(w.Camera("Stumble").active_self());
    EXPECT_EQ(w.Live(), "InRun");
    stumble.destroy();
}

TEST(CameraTransitionTriggers, AnAuthoredTriggerCarriesItsEventToItsEntityWhichPushesACopy) {
    RigWorld w({});
    for (const char* trigger : {"CameraTransitionInTrigger", "CameraTransitionOutTrigger"}) {
        SCOPED_TRACE(trigger);
        // ConvertToEntity lists the trigger by its id 2, the one given to the trigger component a
        // line earlier. The two numbers must stay equal for the conversion to find the trigger.
        const std::string guid =
            w.content.template_asset(plat::testing::ObjectNode(std::string(trigger) + "Volume")
                                         .component(trigger, R"({"value": {"CameraTag": "0x8CC12727"}})", 2)
                                         .component("ConvertToEntity", R"({"ConvertToEntityComps": [{"ref": 2}]})"));
        auto handle = w.harness.catalog().load<plat::Template>(plat::AssetKey(guid));
        ASSERT_NE(handle.wait_for_completion(), nullptr) << handle.error();
        plat::SceneObject& volume = handle.result()->instantiate();
        const plat::ecs::Entity e = volume.get_component<ConvertToEntity>()->Convert(w.world, nullptr);
        const auto& pushEvent = w.world.pool<TriggerEventComponent>().get(e).PushEvent;
        ASSERT_NE(pushEvent, nullptr);
        // A bus of its own for each trigger, apart from the rig's, so the comparison below sees
        // just the one event that this trigger pushed.
        SharedData shared;
        pushEvent->Push(shared);
        const bool in = std::string(trigger) == "CameraTransitionInTrigger";
        EXPECT_EQ(Transitions(shared), std::vector<std::string>{in ? In(Camera::HomeMiddle) : Out(Camera::HomeMiddle)});
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
