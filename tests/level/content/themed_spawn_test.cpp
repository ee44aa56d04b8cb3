/*
 * Spawns and despawns the nodes that place a theme's templates: the plain kind, its tag overrides,
 * the kind whose copy becomes an entity, and the pickup kind that first chooses its tag. The
 * fixture builds one theme and one pickup table in code and hands both to the level data, so a
 * test only adds nodes, spawns them and looks at the outcome. A placement is seen from several
 * sides: the node's instance list, its child objects, the theme's reference count for the tag and
 * the entities alive in the world. Tests that despawn check that these sides come back down
 * together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_tree_fixture.hpp"
#include "core/tags/data_tags.hpp"
#include "level/content/entity_themed_spawn_data.hpp"
#include "level/content/pickup_spawn_data.hpp"
#include "level/content/probability_data.hpp"
#include "level/content/repeater_data.hpp"
#include "level/content/themed_spawn.hpp"
#include "level/content/themed_spawn_override.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/pool/pool.hpp"
#include "level/model/triggers/trigger_component_provider.hpp"
#include "level/support/draw_count.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Crate and Barrel get plain templates and the three pickup tags get entity-making ones in the
// fixture's constructor. Missing gets none, so a lookup for it has to fail; its number 13
// reappears in the expected log texts.
constexpr common::DataTag Crate{11};
constexpr common::DataTag Barrel{12};
constexpr common::DataTag Missing{13};
constexpr common::DataTag Coin = common::DataTags::Themed::PickupCoin;
constexpr common::DataTag Magnet = common::DataTags::Themed::PickupMagnet;
constexpr common::DataTag Key = common::DataTags::Themed::PickupKey;

// Themed nodes in the scene over a theme whose templates are written in code.
class ThemedSpawnTest : public ContentTreeTest {
protected:
    ThemedSpawnTest() {
        level.Pool = std::make_shared<Pool>(harness.engine());
        // The level data receives handles to the two members, so a test can change the theme or
        // the pickup table after construction and the nodes see the change.
        data.ThemeConfig = plat::Handle<ThemeConfig>(theme);
        data.PickupSpawnConfig = plat::Handle<PickupSpawnConfig>(pickups);
        theme.set_name("Theme");
        for (common::DataTag tag : {Crate, Barrel}) Prefab(tag, false);
        for (common::DataTag tag : {Coin, Magnet, Key}) Prefab(tag, true);
    }

    // A template for the tag whose root node draws once when it spawns (so its spawns can be
    // counted); a pickup becomes an entity that hands its object back to the pool when it goes.
    plat::SceneObject& Prefab(common::DataTag tag, bool pickup) {
        auto root = plat::SceneObject::create_detached("Prefab" + std::to_string(tag._id));
        root->add_component<ProbabilityData>()._probablity = 1.0f;
        if (pickup) {
            auto& provider = root->add_component<TriggerComponentProvider>();
            provider.Value().PickupObject = *root;
            root->add_component<ConvertToEntity>().LoadComponents(false);
        }
        auto& made = templates.emplace_back(std::make_unique<plat::Template>());
        // Taken before the move: root is empty after set_root, while the object itself lives on
        // inside the template.
        plat::SceneObject& object = *root;
        made->set_root(std::move(root));
        // The theme is given the bare pointer and templates keeps the ownership. Growing that
        // vector moves only the unique_ptrs, so pointers stored earlier stay valid.
        theme._references.push_back({tag, made.get()});
        return object;
    }
    // Direct children in transform order, authored ones as well as placed copies, so a node with
    // one probe and one copy below it gives 2.
    std::vector<plat::SceneObject*> Children(BaseLevelData& node) const {
        std::vector<plat::SceneObject*> out;
        for (plat::Transform* child : node.transform().children()) out.push_back(&child->scene_object());
        return out;
    }
    void Configure(std::vector<PickupSpawnConfig::PickupSpawn> entries) { pickups._pickupSpawns = std::move(entries); }

    ThemeConfig theme;
    PickupSpawnConfig pickups;
    std::vector<std::unique_ptr<plat::Template>> templates;
};

TEST_F(ThemedSpawnTest, UnderARepeaterEachRepetitionPlacesACopyAndDespawnReturnsThemAll) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._repetitions = 3;
    repeater._offset = {0.0f, 0.0f, 10.0f};
    auto& crate = Node<ThemedSpawn>("Crate", &repeater.owner());
    crate._dataTag = Crate;
    // Only the repeater is spawned; it drives the node beneath it. Starting at z 30 with an offset
    // of 10, the copies land at 30, 40 and 50.
    Spawn(repeater, {0.0f, 0.0f, 30.0f});

    ASSERT_EQ(crate._instances.size(), 3u);
    // Collected before the despawn, because afterwards the node has no children left to find the
    // copies by. The pointers are read again at the end to see that each copy was switched off.
    const auto copies = Children(crate);
    ASSERT_EQ(copies.size(), 3u) << "the copies stand under the node";
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(copies[static_cast<std::size_t>(i)]->transform().local_position().z, 30.0f + 10.0f * i);
    EXPECT_EQ(theme.GetReferenceCount(Crate), 3);
    EXPECT_EQ(DrawsSince(*level.Randomizer, kSeed), 3) << "each copy's own content spawns";

    Despawn(repeater);
    EXPECT_TRUE(crate._instances.empty());
    EXPECT_TRUE(Children(crate).empty()) << "every copy went back to the pool";
    EXPECT_EQ(theme.GetReferenceCount(Crate), 0);
    for (plat::SceneObject* copy : copies) EXPECT_FALSE(copy->active_self());
}

// A child theme lends its parent's template: the copy holds its use on the parent, so it gives
// it back there even after a switch has unloaded the child.
TEST_F(ThemedSpawnTest, AnInheritedCopyGivesItsUseBackToTheParentThatLentItEvenOnceTheChildIsGone) {
    auto child = std::make_unique<ThemeConfig>();
    // The child has no references of its own, so the lookup of Crate must climb to the parent.
    child->_parentTheme = &theme;
    data.ThemeConfig = plat::Handle<ThemeConfig>(child.get());
    auto& crate = Node<ThemedSpawn>("Crate");
    crate._dataTag = Crate;
    Spawn(crate);
    ASSERT_EQ(crate._instances.size(), 1u);
    // The instance records the theme that lent the template, not the one that was active at the
    // spawn.
    EXPECT_EQ(crate._instances[0].Theme.try_get(), &theme);
    EXPECT_EQ(theme.GetReferenceCount(Crate), 1);

    data.ThemeConfig = plat::Handle<ThemeConfig>(theme);  // the switch back to the parent
    // From here the theme that was active at the spawn no longer exists, so the despawn can only
    // succeed through the lender kept in the instance.
    child.reset();
    Despawn(crate);
    EXPECT_EQ(theme.GetReferenceCount(Crate), 0);
    EXPECT_TRUE(theme.GetReferencedPrefabsInUse().empty());
}

// The three repetitions with unique index 1 must give Crate, Barrel, Crate. The first override has
// the base type and changes the tag in none of them, which shows that merely being listed is not
// enough.
TEST_F(ThemedSpawnTest, TheLastApplyingOverrideNamesTheTemplate) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._repetitions = 3;
    repeater._useUniqueIndex = true;
    repeater._uniqueIndex = 1;
    auto& spawn = Node<ThemedSpawn>("Spawn", &repeater.owner());
    spawn._dataTag = Crate;
    auto& never = spawn.owner().add_component<ThemedSpawnOverride>();
    auto& unique = spawn.owner().add_component<UniqueRepeaterThemedSpawnOverride>();
    unique._overrideDataTag = Barrel;
    spawn._override = {never, unique};
    Spawn(repeater);

    ASSERT_EQ(spawn._instances.size(), 3u);
    EXPECT_EQ(spawn._instances[0].Tag, Crate);
    EXPECT_EQ(spawn._instances[1].Tag, Barrel) << "the unique repetition places the override's template";
    EXPECT_EQ(spawn._instances[2].Tag, Crate);
    EXPECT_EQ(theme.GetReferenceCount(Barrel), 1);

    auto& later = spawn.owner().add_component<UniqueRepeaterThemedSpawnOverride>();
    later._overrideDataTag = Missing;
    spawn._override.emplace_back(later);
    // Sets the repeater back on its unique repetition by hand, so that both unique overrides
    // apply: Barrel first, then Missing. GetSpawnDataTag only names the tag, so it does not matter
    // that Missing has no template.
    repeater._currentIndex = 1;
    EXPECT_EQ(spawn.GetSpawnDataTag(), Missing) << "of two applying overrides the later one wins";
}

TEST_F(ThemedSpawnTest, WithoutATemplateThePlainKindStillSpawnsItsChildrenAndTheEntityKindNothing) {
    auto& plain = Node<ThemedSpawn>("Plain");
    plain._dataTag = Missing;
    Probe("Below", plain.owner());
    Spawn(plain);
    EXPECT_TRUE(console.contains(
        "Could not find Prefab to instantiate using Theme config Theme and DataTag(13) in Plain Plain"));
    EXPECT_EQ(log, (std::vector<std::string>{"Below@0,0"}));

    // Without the clear, the entry left by the plain node would still be there and the empty check
    // below could not tell the two kinds apart.
    log.clear();
    auto& entity = Node<EntityThemedSpawnData>("Entity");
    entity._dataTag = Missing;
    Probe("Hidden", entity.owner());
    Spawn(entity);
    EXPECT_TRUE(log.empty()) << "the entity kind's own spawn does not run";
    EXPECT_EQ(world.alive_count(), 0);
}

TEST_F(ThemedSpawnTest, AnEntityCopyReturnsThroughItsEntityAndReleasesItsUseEvenWhenCollected) {
    auto& first = Node<EntityThemedSpawnData>("First");
    first._dataTag = Coin;
    Spawn(first, {0.0f, 0.0f, 5.0f});
    ASSERT_EQ(first._instancesEntities.size(), 1u);
    EXPECT_EQ(world.alive_count(), 1);
    EXPECT_EQ(theme.GetReferenceCount(Coin), 1);
    ASSERT_EQ(Children(first).size(), 1u);
    EXPECT_FLOAT_EQ(Children(first)[0]->transform().local_position().z, 5.0f);

    Despawn(first);
    EXPECT_EQ(world.alive_count(), 0) << "the entity is deleted at despawn";
    EXPECT_TRUE(Children(first).empty()) << "and its trigger component returned the copy";
    EXPECT_EQ(theme.GetReferenceCount(Coin), 0);

    Spawn(first);
    // The instance keeps the entity in packed form, so it has to be unpacked against the world
    // before it can be deleted.
    plat::ecs::Entity collected = plat::ecs::kNoEntity;
    ASSERT_TRUE(first._instancesEntities[0].Entity.unpack(world, collected));
    world.del_entity(collected);  // the player took it
    // The second node spawns before the first despawns, so the returned copy is already in use
    // again when the first node cleans up. A cleanup that went by the object instead of the entity
    // would take the coin from the second node. The final count of 1 is the second node's own use.
    auto& second = Node<EntityThemedSpawnData>("Second");
    second._dataTag = Coin;
    Spawn(second);
    ASSERT_EQ(Children(second).size(), 1u) << "the collected coin's copy serves the next node";
    Despawn(first);
    EXPECT_EQ(Children(second).size(), 1u) << "a despawn after collection leaves the reused copy alone";
    EXPECT_EQ(theme.GetReferenceCount(Coin), 1) << "the collected coin's use is released all the same";
}

// The Crate template is built without ConvertToEntity, so no entity appears and the node has to
// keep track of the copy itself. Of the two children after the spawn, one is the authored probe
// and one the copy.
TEST_F(ThemedSpawnTest, ACopyThatCannotBecomeAnEntityIsReturnedAndReleasedLikeAPlainOne) {
    auto& node = Node<EntityThemedSpawnData>("Crate");
    node._dataTag = Crate;
    Probe("Below", node.owner());
    Spawn(node);
    EXPECT_EQ(world.alive_count(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Below@0,0"}));
    EXPECT_EQ(DrawsSince(*level.Randomizer, kSeed), 1) << "the copy's content spawns too";
    ASSERT_EQ(Children(node).size(), 2u);
    Despawn(node);
    EXPECT_EQ(Children(node).size(), 1u) << "only the authored child stays under the node";
    EXPECT_EQ(theme.GetReferenceCount(Crate), 0);
}

TEST_F(ThemedSpawnTest, PickupNodesChooseByWeightAmongPickupsFarEnoughFromTheirLastPlacement) {
    // The only configured pickup has weight 1 and needs 50 units since its last placement. Coin is
    // not in the table; it is what comes when no entry is eligible.
    Configure({{1.0f, Magnet, 50}});
    auto& node = Node<PickupSpawnData>("Pickup");
    auto& distances = level.LevelGenerationDBs.PickupSpawnedDistanceDB;
    struct Case {
        float z;
        common::DataTag expected;
    };
    // Never placed (0) is eligible; placed at 100, it is eligible again from 150.
    const Case cases[] = {{100.0f, Magnet}, {149.0f, Coin}, {150.0f, Magnet}, {160.0f, Coin}};
    // The distance table carries over from case to case, so their order matters: 149 - 100 = 49 is
    // too near, 150 - 100 = 50 is enough, and 160 - 150 = 10 is too near again.
    for (const Case& c : cases) {
        // The node's position and the spawn offset add up to the track z: 96 + 4 = 100 in the
        // first case. Using only one of the two would store a wrong distance.
        node.transform().set_position({0.0f, 0.0f, c.z - 4.0f});
        Spawn(node, {0.0f, 0.0f, 4.0f});
        EXPECT_EQ(node._instancesEntities.back().Instance.Tag, c.expected) << "at z " << c.z;
        EXPECT_FLOAT_EQ(distances[c.expected], c.z) << "the track z of the placement is remembered";
        Despawn(node);
    }

    distances.clear();
    // From -20 to 1 is only 21 units, less than the 50 required, so a plain difference would give
    // a Coin here.
    distances[Magnet] = -20.0f;
    node.transform().set_position({0.0f, 0.0f, 1.0f});
    Spawn(node);
    EXPECT_EQ(node._instancesEntities.back().Instance.Tag, Magnet) << "a placement at z 0 or below never blocks";
    Despawn(node);

    node._dataTag = Key;
    // Emptied first, so that an entry found afterwards could only come from this spawn.
    distances.clear();
    Spawn(node);
    EXPECT_EQ(node._instancesEntities.back().Instance.Tag, Key) << "an authored tag is placed as it is";
    EXPECT_TRUE(distances.empty()) << "and leaves the distance table alone";
}

// The placement is recorded although nothing could be placed. With 40 stored and a distance of
// 100, Missing would be eligible again from z 140, just as if a copy stood there.
TEST_F(ThemedSpawnTest, APickupWithoutATemplateIsStillRememberedForTheDistanceRule) {
    Configure({{1.0f, Missing, 100}});
    auto& node = Node<PickupSpawnData>("Pickup");
    node.transform().set_position({0.0f, 0.0f, 40.0f});
    Spawn(node);
    EXPECT_TRUE(console.contains("Could not find Prefab to instantiate using Theme config Theme and DataTag(13)"));
    EXPECT_FLOAT_EQ(level.LevelGenerationDBs.PickupSpawnedDistanceDB[Missing], 40.0f);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
