/*
 * Runs the systems that create and destroy the player against the shipped content, through a real
 * engine harness and asset catalog. Entering the Home state takes two steps in a fixed order: Load
 * fetches the character's data, and init then uses up that load to build the player. Later changes
 * arrive as events, are picked up by run, and may need several frames while the old player stays
 * in place. The tests follow entities, scene objects and pending loads together, so a leftover in
 * any of them shows up.
 */
#include "player/creation/player_character_create_system.hpp"

#include <gtest/gtest.h>

#include "core/ecs/ecs_world_extensions.hpp"
#include "core/event/event_component.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/pool/pool.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_feedback_component.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/creation/character_data_config_extension.hpp"
#include "player/creation/player_character_destroy_system.hpp"
#include "player/model/collision/player_collisions_component.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "player/model/creation/player_helper.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/triggers/player_triggers_component.hpp"
#include "player/support/character_types.hpp"
#include "presentation/model/animation/bouncy_tarp_animation_event_listener.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/audio/audio_emitter_component.hpp"
#include "presentation/model/camera/camera_target_component.hpp"
#include "presentation/model/events/replace_timeline_animator_event.hpp"
#include "presentation/model/fx/fx_event.hpp"
#include "presentation/model/fx/vfx_component.hpp"
#include "ui/model/events/character_change_event.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTags;

constexpr const char* kRoster = "ef7d7117e2c64509a8ef430a73cca2a4";  // the shipped roster
constexpr const char* kRookData = "f7cdd7ba64b54a548ffff360ef4fe67a";
constexpr const char* kRiglessData = "5e1f0c0ffee0400b9a7d000000000001";  // character data without a rig
const common::DataTag kRook = DataTags::Character::Dasher04;
const common::DataTag kTilly = DataTags::Character::Dasher12;
const common::DataTag kMoss = DataTags::Character::Dasher03;

// The source directory is a string literal from the build, joined to "/content" by the compiler.
// The character component types must be registered with the engine for the shipped rigs and models
// to load.
plat::testing::HarnessOptions ShippedContent() {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = testing::RegisterCharacterTypes;
    return options;
}

// The Home state's player creation over the shipped characters, with a roster of its own or
// the shipped one.
class PlayerCharacterCreateSystemTest : public ::testing::Test {
protected:
    PlayerCharacterCreateSystemTest() {
        auto shipped = harness.catalog().load<CharactersDataConfig>(plat::AssetKey(kRoster));
        roster = shipped.wait_for_completion();
        // A constructor cannot use gtest's ASSERT macros, so a roster that fails to load is
        // reported by throwing with the load's error.
        if (!roster) throw std::runtime_error(shipped.error());
    }

    // The create system gets the roster by address, so the roster has to stay alive as long as the
    // system is run. Both systems are added before inject, which has to come before any Load, init
    // or run.
    void Build(const CharactersDataConfig& withRoster) {
        create = std::make_shared<PlayerCharacterCreateSystem>(common::Logs::Game(), &withRoster, "MenuIdle");
        systems.add(create);
        systems.add(destroy);
        systems.inject();
    }
    void EnterHome(const CharactersDataConfig* withRoster = nullptr) {
        Build(withRoster ? *withRoster : *roster);
        StartHome();
    }
    // The Home state's load and start-up steps.
    void StartHome() {
        // Load does not block; the harness drives the engine until it is done. Only then may init
        // run, as it needs the finished load and throws without one.
        auto load = create->Load(systems);
        ASSERT_TRUE(harness.complete(load));
        ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());
        create->init(systems);
    }
    // Plays one frame of the Home state. Events are pushed before run and reset right after it, so
    // each change is seen by exactly one run.
    void Frame(std::initializer_list<common::DataTag> changes = {}) {
        for (const common::DataTag tag : changes) shared.Events.Push(CharacterChangeEvent{tag});
        create->run(systems);
        shared.Events.ResetAll();
        harness.frame();  // loads finish and destroyed objects go at the frame's end
    }
    // Copies the entities out of the filter, so a test can index and count them and go on changing
    // the world.
    std::vector<plat::ecs::Entity> Players() {
        std::vector<plat::ecs::Entity> out;
        for (plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<Player>())) out.push_back(e);
        return out;
    }
    // Counts players by their CharacterController. An object whose build stopped before the
    // controller was added does not show up here, so the failure test also counts by name.
    int PlayerObjects() {
        return static_cast<int>(harness.engine().find_objects_of_type<plat::CharacterController>().size());
    }
    // Includes the persistent roots, so an object left behind outside the normal scene is noticed
    // as well.
    std::size_t RootObjects() {
        return harness.engine().scenes().roots().size() + harness.engine().scenes().persistent_roots().size();
    }
    // Pending loads are components in the world, which makes "nothing is loading" the same as a
    // count of zero.
    int Loads() { return world.pool<PlayerCharacterCreateSystem::CharacterLoad>().count(); }
    // Uses at(0), so calling it without a player throws and does not read past the end.
    PlayerReferencesComponent& References() { return world.pool<PlayerReferencesComponent>().get(Players().at(0)); }
    std::string CharacterName() { return References().RigComponent->owner().name(); }

    plat::testing::EngineHarness harness{ShippedContent()};
    plat::testing::LogCapture log;
    const CharactersDataConfig* roster = nullptr;
    plat::ecs::World world;
    SharedData shared;
    // Needs world and shared to exist already, so the order of these members matters. In turn the
    // systems are destroyed before the world they work on.
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<PlayerCharacterCreateSystem> create;
    std::shared_ptr<PlayerCharacterDestroySystem> destroy = std::make_shared<PlayerCharacterDestroySystem>();
};

TEST_F(PlayerCharacterCreateSystemTest, EnteringHomeMakesOnePlayerWithEverythingTheGameExpects) {
    EnterHome();
    const std::vector<plat::ecs::Entity> players = Players();
    ASSERT_EQ(players.size(), 1u);
    const plat::ecs::Entity p = players[0];
    EXPECT_EQ(Loads(), 0) << "the start-up step took the load";
    // These belong on the entity from its first frame on, before the player has picked up or
    // touched anything.
    for (bool has :
         {world.pool<PlayerTriggersComponent>().has(p), world.pool<PlayerAnimationValuesComponent>().has(p),
          world.pool<PlayerBoardChargeComponent>().has(p), world.pool<PlayerBoardFeedbackComponent>().has(p),
          world.pool<PlayerCollisionsComponent>().has(p), world.pool<common::event::EventComponent<FxEvent>>().has(p),
          world.pool<PlayerMagnetComponent>().has(p)})
        EXPECT_TRUE(has);

    const PlayerReferencesComponent& refs = world.pool<PlayerReferencesComponent>().get(p);
    plat::SceneObject& object = refs.SceneObject.get();
    EXPECT_EQ(object.name(), "Player");
    EXPECT_EQ(refs.Transform.try_get(), &object.transform());
    EXPECT_EQ(CharacterName(), "Rig_Rook(Clone)") << "the profile names no character: the roster's default";
    EXPECT_TRUE(refs.RigComponent->transform().is_child_of(object.transform()));
    EXPECT_EQ(refs.Animator.try_get(), refs.RigComponent->Animator());
    // The map must be present and empty. Code that attaches items can then write to it through the
    // optional straight away, as the destroy test does.
    EXPECT_TRUE(refs.AttachedItems.has_value() && refs.AttachedItems->empty());
    EXPECT_NE(refs.Pool, nullptr);
    EXPECT_NE(refs.RigComponent->GetAttachPoint(DataTags::AttachPoint::Character_Board), nullptr);
    EXPECT_TRUE(refs.Animator->get_bool(plat::animator_id("MenuIdle"))) << "the initial trigger is fired";

    const Character& character = world.pool<Character>().get(p);
    EXPECT_EQ(character.Controller.try_get(), object.get_component<plat::CharacterController>());
    EXPECT_EQ(character.Collisions.try_get(), object.get_component<RunnerCharacterControllerCollider>());
    // Checked on its own because the comparison above would also pass if both sides were null.
    EXPECT_NE(character.Controller.try_get(), nullptr);
    EXPECT_EQ(object.layer(), harness.engine().layers().name_to_layer("Character"));

    EXPECT_EQ(world.pool<CameraTargetComponent>().get(p).Transform.try_get(), &object.transform());
    const VfxComponent& vfx = world.pool<VfxComponent>().get(p);
    EXPECT_NE(vfx.EventListener.try_get(), nullptr);
    EXPECT_EQ(vfx.ThemeConfigTag, DataTags::Vfx::Themes_CharacterDefault);
    const auto* tarp = object.get_component_in_children<BouncyTarpAnimationEventListener>(true);
    ASSERT_NE(tarp, nullptr);
    // The listener lives on a scene object and gets its entity packed together with the world, so
    // an animation event can find its way back to this player.
    EXPECT_EQ(tarp->Entity, world.pack_with_world(p));
    const AudioEmitterComponent& audio = world.pool<AudioEmitterComponent>().get(p);
    EXPECT_EQ(audio.Emitter.try_get(), &object);
    EXPECT_EQ(audio.EmitterType, DataTags::Audio::PlayerPickup);

    ReplaceTimelineAnimatorEvent replaced;
    // A new character has a new animator, so timelines bound to the player's tag must be told to
    // switch to it.
    ASSERT_TRUE(shared.TimelineEvents.Last(replaced)) << "timelines drive the new character";
    EXPECT_EQ(replaced.Tag, DataTags::Animation::Player);
    EXPECT_EQ(replaced.Animator.try_get(), refs.Animator.try_get());

    Speed speed;
    // Checks just that the lookup finds the new player; the values themselves are not tested here.
    EXPECT_TRUE(PlayerHelper::GetPlayerSpeed(world, speed));
}

TEST_F(PlayerCharacterCreateSystemTest, TheProfilesCharacterIsBuiltWithItsOwnAnimation) {
    // Has to happen before entering Home, because Load picks the character from the profile.
    shared.Profile->SetCharacter(kTilly);
    EnterHome();
    EXPECT_EQ(CharacterName(), "Rig_Tilly(Clone)");
    const auto* overrides =
        dynamic_cast<const plat::AnimatorOverrideController*>(References().Animator->controller().get());
    ASSERT_NE(overrides, nullptr) << "Tilly's data carries an override controller";
    EXPECT_EQ(overrides->name(), "Dasher_Animator_Tilly");
    EXPECT_EQ(References().AnimatorOverrideController->name(), "Dasher_Animator_Tilly");
}

TEST_F(PlayerCharacterCreateSystemTest, TwoCharacterChangesInOneFrameLoadOnceAndTheLastStays) {
    EnterHome();
    // Two events in one frame, Tilly and then Moss. The last one wins, so Tilly is never expected
    // to appear.
    Frame({kTilly, kMoss});
    // The old player stays until the new data is there, so the sum is one player plus one load. A
    // load for each event would make it 3.
    EXPECT_EQ(Loads() + static_cast<int>(Players().size()), 2) << "one load for the frame's last change";
    ASSERT_TRUE(harness.until(
        [&] {
            Frame();
            return CharacterName() == "Rig_Moss(Clone)";
        },
        30));
    EXPECT_EQ(Players().size(), 1u);
    EXPECT_EQ(PlayerObjects(), 1) << "the old character's object is gone";
    EXPECT_EQ(Loads(), 0);
}

TEST_F(PlayerCharacterCreateSystemTest, ChangingToTheCharacterShownRebuildsThePlayer) {
    EnterHome();
    // The name cannot tell the new player from the old one, since both are Rook. The packed entity
    // is kept to show that the player was really replaced.
    const plat::ecs::PackedEntity before = world.pack(Players().at(0));
    Frame({kRook});
    // Waits for the pending load to go, because the name is already right before the change has
    // happened.
    ASSERT_TRUE(harness.until(
        [&] {
            Frame();
            return Loads() == 0;
        },
        30));
    ASSERT_EQ(Players().size(), 1u);
    EXPECT_NE(world.pack(Players()[0]), before);
    EXPECT_EQ(CharacterName(), "Rig_Rook(Clone)");
    EXPECT_EQ(PlayerObjects(), 1);
}

TEST_F(PlayerCharacterCreateSystemTest, ACharacterThatFailsToLoadOrBuildKeepsTheCurrentPlayer) {
    // This document loads without trouble but has no rig, so it fails in the build. Together with
    // the entry whose key is unknown it covers both stages at which a change can go wrong.
    harness.catalog().add_document(
        R"({"guid": "5e1f0c0ffee0400b9a7d000000000001", "type": "CharacterDataConfig", "name": "Rigless", "data": {}})",
        "rigless.json");
    CharactersDataConfig withBroken;
    withBroken.DefaultCharacter = kRook;
    withBroken.CharactersDataConfigs = {
        CharacterMetaInfo{"Rook", kRook, {}, {}, CharacterDataAssetReference(kRookData)},
        CharacterMetaInfo{"Missing", kTilly, {}, {}, CharacterDataAssetReference("00000000000000000000000000000bad")},
        CharacterMetaInfo{"Rigless", kMoss, {}, {}, CharacterDataAssetReference(kRiglessData)},
    };
    EnterHome(&withBroken);
    const plat::ecs::PackedEntity rook = world.pack(Players().at(0));
    // Tilly stands for the failed load and Moss for the failed build. After each one the same Rook
    // entity must still be there with its object.
    for (const common::DataTag broken : {kTilly, kMoss}) {
        Frame({broken});
        ASSERT_TRUE(harness.until(
            [&] {
                // Run is needed to notice the failure and drop the load, so the loop goes on
                // playing frames until none is pending.
                Frame();
                return Loads() == 0;
            },
            30));
        EXPECT_TRUE(log.contains("Error while loading character"));
        ASSERT_EQ(Players().size(), 1u) << "no half-built player is left";
        plat::ecs::Entity e;
        // Unpacking succeeds as long as the entity is still alive, so this also rules out a player
        // that was rebuilt under the same name.
        EXPECT_TRUE(rook.unpack(world, e)) << "the player stays as it was";
        EXPECT_EQ(PlayerObjects(), 1);
    }
    EXPECT_TRUE(log.contains("has no rig"));
    int named = 0;
    // Searches inactive objects too and goes by name, since a half-built object may be inactive or
    // have no controller yet.
    for (const plat::SceneObject* o : harness.engine().find_objects_of_type<plat::SceneObject>(true))
        named += o->name() == "Player" ? 1 : 0;
    EXPECT_EQ(named, 1) << "the half-built \"Player\" object went with its entity";
}

TEST_F(PlayerCharacterCreateSystemTest, HomeFailsWithTheLoadsOwnErrorWhenTheCharacterCannotLoad) {
    CharactersDataConfig missing;
    missing.DefaultCharacter = kRook;
    missing.CharactersDataConfigs = {
        CharacterMetaInfo{"Rook", kRook, {}, {}, CharacterDataAssetReference("00000000000000000000000000000bad")}};
    Build(missing);
    auto load = create->Load(systems);
    // Completing does not mean succeeding: a failed load ends as faulted and carries its
    // exception, whose text must contain the key that could not be found.
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.is_faulted());
    EXPECT_NE(plat::message_of(load.exception()).find("00000000000000000000000000000bad"), std::string::npos)
        << plat::message_of(load.exception());
    try {
        // The failed load leaves no load component behind, so init has nothing to take and throws
        // instead of making a player without a character.
        create->init(systems);
        ADD_FAILURE() << "a start-up without a load";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("No component of type"), std::string::npos) << e.what();
    }
}

TEST_F(PlayerCharacterCreateSystemTest, DeletingThePlayerDestroysItsObjectAndReturnsAttachedItems) {
    EnterHome();
    PlayerReferencesComponent& refs = References();
    auto itemTemplate = plat::SceneObject::create_detached("Magnet");
    // Taken from the player's own pool, with the template as the key under which the pool will
    // file it again.
    plat::SceneObject& item =
        refs.Pool->Spawn(*itemTemplate, refs.RigComponent->GetAttachPoint(DataTags::AttachPoint::Character_Hand_R));
    refs.AttachedItems->emplace(DataTags::AttachPoint::Character_Hand_R, item);
    // A slot whose item no longer exists. The cleanup has to step over the empty handle and still
    // return the other item.
    refs.AttachedItems->emplace(DataTags::AttachPoint::Character_Back, plat::Handle<plat::SceneObject>());
    // Copied out because refs points into the entity's component and must not be used once the
    // entity is deleted. Holding the shared pointer also keeps the pool alive for the check below.
    const std::shared_ptr<Pool> pool = refs.Pool;
    const plat::Handle<plat::SceneObject> object = refs.SceneObject;

    destroy->init(systems);  // entering Cleanup
    EXPECT_TRUE(Players().empty());
    // Destroyed objects go at the end of a frame, so the handle is not expected to be empty before
    // this.
    harness.frame();
    EXPECT_FALSE(object) << "the \"Player\" object goes with the entity";
    EXPECT_FALSE(item.active_self()) << "the item is back in the player's pool, not destroyed";
    EXPECT_EQ(pool->FindContainer(*itemTemplate)->AvailableInstances.size(), 1u);

    // Filled with ones to show that a failed lookup also writes zeros, so a caller that ignores
    // the result does not go on with an old speed.
    Speed speed{1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(PlayerHelper::GetPlayerSpeed(world, speed));
    EXPECT_EQ(speed.Actual, 0.0f);
    EXPECT_EQ(speed.Unmapped, 0.0f);
}

TEST_F(PlayerCharacterCreateSystemTest, RunAfterRunTheSceneKeepsItsRootObjects) {
    // Counted before the first player exists, which makes it the level that each run has to return
    // to.
    const std::size_t roots = RootObjects();
    // Done once, outside the loop, since the same two systems serve all three runs. An object left
    // behind by each run would push the count up step by step.
    Build(*roster);
    for (int run = 1; run <= 3; ++run) {
        StartHome();
        destroy->init(systems);  // the run's Cleanup
        // The count is taken after a full frame because the destroyed objects are still in the
        // scene until then.
        harness.frame();
        EXPECT_EQ(RootObjects(), roots) << "after run " << run << ": the player and its pool went";
    }
}

TEST_F(PlayerCharacterCreateSystemTest, EveryShippedDasherBuildsWithAPlaceForTheBoard) {
    ASSERT_EQ(roster->CharactersDataConfigs.size(), 4u);
    EXPECT_TRUE(roster->Problems().empty());
    for (const CharacterMetaInfo& dasher : roster->CharactersDataConfigs) {
        auto load = harness.catalog().load<CharacterDataConfig>(dasher.Config.key());
        const CharacterDataConfig* data = load.wait_for_completion();
        ASSERT_NE(data, nullptr) << dasher.Name << ": " << load.error();
        std::vector<std::string> problems, warnings;
        // Warnings count as failures here too, so shipped data has to pass its own check with
        // nothing to report.
        data->Check(problems, warnings);
        EXPECT_TRUE(problems.empty() && warnings.empty())
            << dasher.Name << ": " << (problems.empty() ? "" : problems[0]);
        plat::SceneObject& parent = harness.engine().create_object(dasher.Name);
        const auto built = CharacterDataConfigExtension::Build(*data, parent.transform());
        EXPECT_NE(built.Rig->GetAttachPoint(DataTags::AttachPoint::Character_Board), nullptr) << dasher.Name;
        // The parameter must match in both name and type, because the home trigger is fired by
        // name and a bool called MenuIdle would not do.
        bool menuIdle = false;
        for (const plat::AnimatorParameter& p : built.Rig->Animator()->parameters())
            menuIdle |= p.name == "MenuIdle" && p.type == plat::AnimatorParameterType::Trigger;
        EXPECT_TRUE(menuIdle) << dasher.Name << "'s animator has the home trigger";
        // A listed tag comes back unchanged. For an unlisted one this lookup falls back to the
        // default, while the lookup of the entry itself below gives null, so its callers must
        // check.
        EXPECT_EQ(roster->GetValidCharacterDataTagOrDefault(dasher.DataTag), dasher.DataTag);
    }
    EXPECT_EQ(roster->GetValidCharacterDataTagOrDefault(DataTags::Character::Dasher01), kRook)
        << "unlisted: the default";
    EXPECT_EQ(roster->GetCharacterMetaByTag(DataTags::Character::Dasher01), nullptr);
}

// The second entry has two faults, an empty asset reference and a tag already in use. Problems
// lists both in that order without throwing, while building the tag map stops with an exception at
// the repeated key.
TEST(CharactersDataConfig, TwoEntriesWithOneTagAreAnErrorOfTheRoster) {
    CharactersDataConfig twice;
    twice.DefaultCharacter = kRook;
    twice.CharactersDataConfigs = {CharacterMetaInfo{"Rook", kRook, {}, {}, CharacterDataAssetReference(kRookData)},
                                   CharacterMetaInfo{"Again", kRook, {}, {}, {}}};
    EXPECT_THROW(twice.DataTagToAssetReference(), plat::ArgumentException);
    const std::vector<std::string> problems = twice.Problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("no character data"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("share the tag"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace zarn::tubeway2
