/*
 * Builds the guard from shipped character data, checks the entity, scene object and events it
 * leaves behind, and then checks that cleanup and failed creation leave nothing. The fixture loads
 * the data through the engine harness, and EnterHomeToRun starts the create system on it. Creation
 * and removal both happen while a system group starts up, so neither group is ever run. Guards
 * looks at the ECS side and GuardObjects at the scene side, since either could be left over
 * without the other.
 */
#include "player/guard/guard_character_create_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event/event_component.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/guard/guard_character_destroy_system.hpp"
#include "player/model/guard/guard_references_component.hpp"
#include "player/support/character_types.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/fx/vfx_component.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTags;

constexpr const char* kGuardData = "ada7463440ab46568551e2a1023264f5";  // the shipped guard

class GuardCharacterSystemsTest : public ::testing::Test {
protected:
    GuardCharacterSystemsTest() {
        auto load = harness.catalog().load<CharacterDataConfig>(plat::AssetKey(kGuardData));
        guardData = load.wait_for_completion();
        // Throwing here fails the test with the loader's own message, before any test body can
        // dereference a null guardData.
        if (!guardData) throw std::runtime_error(load.error());
    }
    void EnterHomeToRun(const CharacterDataConfig& data) {
        systems.add(std::make_shared<GuardCharacterCreateSystem>(common::Logs::Game(), &data));
        systems.inject();
        systems.init();
    }
    std::vector<plat::ecs::Entity> Guards() {
        std::vector<plat::ecs::Entity> out;
        for (plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<GuardReferencesComponent>())) out.push_back(e);
        return out;
    }
    // Searches the scene by name and not through the guard's component, so it also finds an object
    // whose entity is already gone.
    int GuardObjects() {
        int named = 0;
        for (const plat::SceneObject* o : harness.engine().find_objects_of_type<plat::SceneObject>(true))
            named += o->name() == "GuardAndDog" ? 1 : 0;
        return named;
    }

    // Declared first because the constructor loads from its catalog, and so that it outlives the
    // world and systems below. The lambda fills in the options in place, pointing the content root
    // at the source tree so that the tests read the real assets.
    plat::testing::EngineHarness harness{[] {
        plat::testing::HarnessOptions options;
        options.content_root = ZARN_SOURCE_DIR "/content";
        options.register_types = testing::RegisterCharacterTypes;
        return options;
    }()};
    // Has to exist before the create system starts, because the failure test looks for a message
    // logged during that start.
    plat::testing::LogCapture log;
    const CharacterDataConfig* guardData = nullptr;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
};

TEST_F(GuardCharacterSystemsTest, TheShippedGuardIsBuiltWithEverythingItsSystemsUse) {
    EnterHomeToRun(*guardData);
    const std::vector<plat::ecs::Entity> guards = Guards();
    ASSERT_EQ(guards.size(), 1u);
    const plat::ecs::Entity g = guards[0];
    EXPECT_TRUE(world.pool<common::event::EventComponent<FxEvent>>().has(g));

    const GuardReferencesComponent& refs = world.pool<GuardReferencesComponent>().get(g);
    plat::SceneObject& root = refs.Root.get();
    EXPECT_EQ(root.name(), "GuardAndDog");
    EXPECT_EQ(root.transform().position(), plat::Vec3(0.0f));
    EXPECT_EQ(refs.Transform.try_get(), &root.transform());
    // The rig is looked up from the transform's owner, so the checks tie three references
    // together: the transform belongs to the rig, sits under the guard's root and shares its
    // animator.
    const RigComponent* rig = refs.RigTransform->owner().get_component<RigComponent>();
    ASSERT_NE(rig, nullptr) << "the rig transform is the model's rig";
    EXPECT_TRUE(refs.RigTransform->is_child_of(root.transform()));
    EXPECT_EQ(refs.Animator.try_get(), rig->Animator());
    EXPECT_EQ(root.get_component_in_children<plat::CharacterController>(true), nullptr) << "the guard has no physics";

    // The follow system writes six parameters: the guard's controller must have them all.
    std::vector<std::string> names;
    for (const plat::AnimatorParameter& p : refs.Animator->parameters()) names.push_back(p.name);
    for (const char* name : {"Jump", "VelocityY", "VelocityX", "Grounded", "LaneChangeLeft", "LaneChangeRight"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    const VfxComponent& vfx = world.pool<VfxComponent>().get(g);
    EXPECT_NE(vfx.EventListener.try_get(), nullptr);
    EXPECT_EQ(vfx.ThemeConfigTag, DataTags::Vfx::Themes_CharacterDefault);
    // The first value tells whether such an event was pushed at all, so it is asserted before the
    // event is read.
    const auto [added, event] = shared.TimelineEvents.Last<AddTimelineAnimatorEvent>();
    ASSERT_TRUE(added) << "timelines may drive the guard";
    EXPECT_EQ(event.Tag, DataTags::Animation::GuardAnimator);
    EXPECT_EQ(event.Animator.try_get(), refs.Animator.try_get());
}

TEST_F(GuardCharacterSystemsTest, CleanupDeletesTheGuardAndItsSceneObject) {
    EnterHomeToRun(*guardData);
    // A second group over the same world and shared data, so it can find the guard that the first
    // group made.
    plat::ecs::Systems cleanup{world, &shared};
    cleanup.add(std::make_shared<GuardCharacterDestroySystem>());
    cleanup.inject();
    cleanup.init();
    // Lets the engine complete a frame before the scene objects are counted.
    harness.frame();
    EXPECT_TRUE(Guards().empty());
    EXPECT_EQ(GuardObjects(), 0);
}

TEST_F(GuardCharacterSystemsTest, GuardDataThatCannotBeBuiltIsLoggedAndLeavesNoHalfMadeGuard) {
    // A default config has no model to build a guard from. The error must be logged and not thrown
    // out of init, since the test carries on to check that no entity or scene object remains.
    CharacterDataConfig rigless;
    EnterHomeToRun(rigless);
    harness.frame();
    EXPECT_TRUE(log.contains("Error while creating the guard"));
    EXPECT_TRUE(Guards().empty());
    EXPECT_EQ(GuardObjects(), 0);
}

}  // namespace
}  // namespace zarn::tubeway2
