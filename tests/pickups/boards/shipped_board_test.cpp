/*
 * Checks the shipped board content against the code that uses it, by loading the real
 * configurations and templates from the content folder. For each character in the roster it
 * creates the player, loads and initialises the ride system, and compares the board object and the
 * merged clip names. A second test weighs the charge pickup against the configured requirement.
 * The characters share one world and one harness, so each is torn down before the next is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/configs/boards_config.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/register_types.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "pickups/boards/player_board_ride_system.hpp"
#include "pickups/model/boards/board_charge_pickup_component.hpp"
#include "pickups/model/register_types.hpp"
#include "pickups/register_types.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/creation/player_character_create_system.hpp"
#include "player/support/character_types.hpp"

namespace zarn::tubeway2 {
namespace {

// These keys must exist in the content folder under the types they are loaded as; otherwise Load
// throws with the key and the loader's error.
constexpr const char* kBoards = "ed8810d94f8e47e98d37d4318807fc93";
constexpr const char* kRoster = "ef7d7117e2c64509a8ef430a73cca2a4";
constexpr const char* kBoardChargePickup = "049b192b4dc45db682d43bfc89d232d5";

// The harness receives this function at construction, so the character, level and pickup types are
// registered before the first load.
void RegisterTypes(plat::TypeRegistry& registry) {
    testing::RegisterCharacterTypes(registry);
    level_model::register_types(registry);
    pickups_model::register_types(registry);
    pickups::register_types(registry);
}

// The shipped board on every shipped character, as the run's preparation finds them.
class ShippedBoardTest : public ::testing::Test {
protected:
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.content_root = ZARN_SOURCE_DIR "/content";
        options.register_types = RegisterTypes;
        options.latency = plat::LoadLatency::immediate();
        return options;
    }

    template <class T>
    T& Load(const std::string& key) {
        // Blocks until the load is over and throws if it failed, so callers get a reference and
        // need no null check. The reference outlives the local handle and relies on the asset
        // staying loaded without it.
        plat::LoadHandle<T> handle = harness.catalog().load<T>(plat::AssetKey(key));
        T* loaded = handle.wait_for_completion();
        if (!loaded) throw std::runtime_error(key + ": " + handle.error());
        return *loaded;
    }

    // Declared first and therefore destroyed last: the world and the shared data go before the
    // engine that their entries may point into.
    plat::testing::EngineHarness harness{Options()};
    plat::ecs::World world;
    SharedData shared;
};

// Names make a mismatch readable in the test output. They keep the order of animator.clips(), and
// the expected lists depend on that order.
std::vector<std::string> ClipNames(const plat::Animator& animator) {
    std::vector<std::string> names;
    for (const auto& clip : animator.clips()) names.push_back(clip->name());
    return names;
}

TEST_F(ShippedBoardTest, EveryCharacterCarriesTheBoardUnderItsFeet) {
    const BoardsConfig& boards = Load<BoardsConfig>(kBoards);
    const CharactersDataConfig& roster = Load<CharactersDataConfig>(kRoster);
    // An empty roster would run the loop zero times and pass, so it is ruled out first.
    ASSERT_FALSE(roster.DataTagToAssetReference().empty());
    for (const auto& [tag, meta] : roster.DataTagToAssetReference()) {
        const CharacterDataConfig& data = Load<CharacterDataConfig>(meta->Config.guid());
        auto create = std::make_shared<PlayerCharacterCreateSystem>(common::Logs::Game(), &roster, "MenuIdle");
        auto ride = std::make_shared<PlayerBoardRideSystem>(boards);
        plat::ecs::Systems systems(world, &shared);
        systems.add(create).add(ride);
        systems.inject();
        const plat::ecs::Entity player = create->CreatePlayer(world, data);
        // Load is asynchronous: the harness drives it to its end, and its success is asserted
        // before init hangs the loaded model on the player.
        auto load = ride->Load(systems);
        ASSERT_TRUE(harness.complete(load));
        ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());
        ASSERT_NO_THROW(ride->init(systems)) << data.name() << ": the rig must carry the board attach point";

        const plat::SceneObject* board = world.pool<PlayerBoardRideComponent>().get(player).BoardInstance.try_get();
        ASSERT_NE(board, nullptr) << data.name();
        EXPECT_EQ(board->name(), "Board_Default(Clone)");
        EXPECT_EQ(board->parent()->name(), "AP_Board") << data.name();
        EXPECT_FALSE(board->active_self());

        const plat::Animator& animator = *world.pool<PlayerReferencesComponent>().get(player).Animator.try_get();
        // A character without an override controller has nothing to merge the board's clips into,
        // so its clip list is not compared.
        if (data.AnimatorOverrideController()) {
            // Tilly's own idle and run stay; the others take the board's run too.
            const bool tilly = data.name() == "CharacterTilly";
            // The lists differ in the first two entries alone. For CharacterTilly the second is
            // Dasher_RunTilly, which she keeps; another character gets Dasher_BoardRun there.
            // Jump, roll and ride come from the board for both.
            EXPECT_EQ(
                ClipNames(animator),
                (std::vector<std::string>{tilly ? "Dasher_MenuIdleTilly" : "Dasher_MenuIdle",
                                          tilly ? "Dasher_RunTilly" : "Dasher_BoardRun", "Dasher_BoardJump",
                                          "Dasher_BoardRoll", "Dasher_Stumble", "Dasher_Death", "Dasher_BoardRide"}))
                << data.name() << " keeps its own clips and rides with the board's";
            EXPECT_EQ(animator.controller()->name(),
                      data.AnimatorOverrideController()->name() + " + Board_Default_Overrides");
            // A merged controller has a plus sign in its name. The asset's name having none shows
            // that the merge went into a separate controller, so other users of the asset do not
            // see the board's clips.
            EXPECT_EQ(data.AnimatorOverrideController()->name().find('+'), std::string::npos)
                << "the character's asset is left alone";
        }
        // Removes the player, lets the ride system release its board and steps the engine once, so
        // the next character does not start with the last one's leftovers.
        world.del_entity(player);
        ride->destroy(systems);
        harness.frame();
    }
}

TEST_F(ShippedBoardTest, TheBoardChargePickupIsWorthAQuarterOfTheCharge) {
    const BoardsConfig& boards = Load<BoardsConfig>(kBoards);
    const plat::Template& pickup = Load<plat::Template>(kBoardChargePickup);
    plat::SceneObject& object = pickup.instantiate();
    const auto* convert = object.get_component<ConvertToEntity>();
    ASSERT_NE(convert, nullptr);
    const plat::ecs::Entity e = convert->Convert(world, std::make_shared<Pool>(harness.engine()));
    ASSERT_TRUE(world.pool<BoardChargePickupComponent>().has(e));
    // Ties two assets together: a requirement of 100 needs a worth of exactly 25. Changing one
    // without the other fails here.
    EXPECT_EQ(static_cast<float>(world.pool<BoardChargePickupComponent>().get(e).ChargeWorth) * 4.0f,
              boards.ChargeEnergyRequired);
    EXPECT_TRUE(boards.Problems().empty());
}

}  // namespace
}  // namespace zarn::tubeway2
