/*
 * Checks how a theme turns a tag into a template and what the spawners do with the result. A
 * lookup starts at the given theme and climbs its parents; a spawner passes its tag to that
 * lookup, places a pooled copy below itself and then spawns the copy's component tree. The tests
 * follow a copy from the pool to the spawner and back, including returns made by someone else and
 * objects destroyed halfway. Mirrors, data passing and looping parent chains are covered too.
 * Spawn tasks are expected to finish within the call, so their result is checked without running
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/components/data_pass_level_component_old.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/themes/mirror_old.hpp"
#include "level/legacy/themes/themed_data_passed_spawn_old.hpp"
#include "level/legacy/themes/themed_spawn_old.hpp"
#include "platform/async/functions.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;
using Record = RecordComponent;

class LegacyThemes : public GeneratorTest {
public:
    // A template whose root carries a T (none: a bare object).
    template <class T = void>
    plat::Template& Prefab(const std::string& name) {
        // The root is detached, so the template stays out of the scene and serves purely as the
        // source for copies and as the key of their pool.
        auto root = plat::SceneObject::create_detached(name);
        // The default T of void is no component type, so the branch must be dropped at compile
        // time and not merely skipped.
        if constexpr (!std::is_void_v<T>) root->add_component<T>();
        auto made = std::make_unique<plat::Template>();
        made->set_name(name);
        made->set_root(std::move(root));
        // Held by pointer: theme entries keep the template's address, which must stay the same
        // when the vector grows.
        templates.push_back(std::move(made));
        return *templates.back();
    }
    // The parent is stored as a raw pointer. It must outlive the child's lookups, which holds here
    // because the fixture owns both themes until the test ends.
    ThemeConfig_Old& Theme(const std::string& name, std::vector<ThemedReference> references,
                           ThemeConfig_Old* parent = nullptr) {
        themes.push_back(std::make_unique<ThemeConfig_Old>());
        ThemeConfig_Old& made = *themes.back();
        made.set_name(name);
        made._references = std::move(references);
        made._parentTheme = parent;
        return made;
    }
    template <class T = ThemedSpawn_Old>
    T& Spawn(const std::string& name, gamecore::DataTag_Old tag) {
        T& spawn = Object(name).add_component<T>();
        spawn._referenceTag = tag;
        return spawn;
    }
    // Counts the copies waiting in the prefab's pool, not those handed out. A result of 0 can mean
    // an empty pool or no pool at all.
    std::size_t Idle(const plat::Template& prefab) {
        const auto* pool = gamecore::PoolManager::Instance()->FindPool(*prefab.root());
        return pool ? pool->AvailableInstances().size() : 0;
    }

    // Owned through pointers, so the addresses kept in _parentTheme and the references returned by
    // Theme survive growth of the vector.
    std::vector<std::unique_ptr<ThemeConfig_Old>> themes;
    // A large budget, against the 2 used in the time limiter tests: a spawn that yielded would
    // fail the checks of is_succeeded made right after the call.
    TimeLimiter limiter{1000};
};

// The nearest theme that has an entry for the tag decides. Tag 1 is missing in the child and comes
// from the parent as P1; tag 2 is in both, so the child gives C2 while the parent asked directly
// still gives P2; tag 3 is in neither and gives null.
TEST_F(LegacyThemes, TheChildsMappingWinsAndTheParentFillsIn) {
    plat::Template& p1 = Prefab("P1");
    plat::Template& p2 = Prefab("P2");
    plat::Template& c2 = Prefab("C2");
    ThemeConfig_Old& parent = Theme("Parent", {{1, &p1}, {2, &p2}});
    ThemeConfig_Old& child = Theme("Child", {{2, &c2}, {4, nullptr}}, &parent);
    EXPECT_EQ(child.GetReferencedPrefab(1), p1.root());
    EXPECT_EQ(child.GetReferencedPrefab(2), c2.root());
    EXPECT_EQ(parent.GetReferencedPrefab(2), p2.root());
    EXPECT_EQ(child.GetReferencedPrefab(3), nullptr);
    EXPECT_EQ(child.GetReferencedPrefab(4), nullptr) << "an entry without a template ends the lookup";
}

// The theme's own entries choose what is pooled, but the count comes from the farthest ancestor
// that has the same tag. Coin is 0 in the child, 5 in the parent and 8 in the grandparent, so 8
// copies are made; Own has no ancestor entry and keeps its 2.
TEST_F(LegacyThemes, PrepoolingTakesTheFarthestAncestorsCountOnceForTheThemesOwnEntries) {
    plat::Template& coin = Prefab("Coin");
    plat::Template& gem = Prefab("Gem");
    plat::Template& own = Prefab("Own");
    ThemeConfig_Old& grand = Theme("Grand", {{1, &coin, 8}, {3, &gem, 4}});
    ThemeConfig_Old& parent = Theme("Parent", {{1, &coin, 5}}, &grand);
    ThemeConfig_Old& child = Theme("Child", {{1, &coin, 0}, {2, &own, 2}}, &parent);
    child.Prepool(data);
    EXPECT_EQ(Idle(coin), 8u);
    EXPECT_EQ(Idle(own), 2u);
    EXPECT_EQ(Idle(gem), 0u) << "entries only the parents define are theirs to prepool";
    // A second call must not add to the pools, or the counts would double to 16 and 4.
    child.Prepool(data);
    EXPECT_EQ(Idle(coin), 8u) << "once";
    EXPECT_EQ(Idle(own), 2u);

    // An entry without a template cannot be pooled and raises an error. Its message has to carry
    // the theme's name and the tag, so the faulty entry can be found in the content.
    ThemeConfig_Old& broken = Theme("Broken", {{9, nullptr, 1}});
    try {
        broken.Prepool(data);
        ADD_FAILURE() << "an entry without a template prepooled";
    } catch (const LevelDesignException& e) {
        EXPECT_NE(e.message().find("Broken"), std::string::npos);
        EXPECT_NE(e.message().find("9"), std::string::npos);
    }
}

// The offset passed in and the spawner's own are added: (2, 0, 4) plus (0, 1, 0) gives (2, 1, 4),
// as a local position under the spawner.
TEST_F(LegacyThemes, AThemedSpawnPlacesItsInstanceAtTheOffsetPlusItsOwnAndSpawnsItsTree) {
    plat::Template& coin = Prefab<Record>("Coin");
    ThemeConfig_Old& look = Theme("Look", {{1, &coin}});
    auto& spawn = Spawn("Point", 1);
    spawn._offset = Vec3(0, 1, 0);
    spawn._angleOffset = Vec3(0, 90, 0);
    ASSERT_TRUE(spawn.Spawn(data, &look, Vec3(2, 0, 4), *random, limiter).is_succeeded());
    ASSERT_EQ(spawn.Instances().size(), 1u);
    plat::SceneObject& instance = spawn.Instances()[0].get();
    EXPECT_EQ(instance.transform().parent(), &spawn.transform());
    EXPECT_EQ(instance.transform().local_position(), Vec3(2, 1, 4));
    EXPECT_NEAR(instance.transform().local_euler_angles().y, 90.0f, 1e-3f);
    // One record, from the component on the copy's root. Its offset is zero because the copy's
    // transform already holds the position; passing the offset on would apply it twice.
    ASSERT_EQ(Record::record.size(), 1u);
    EXPECT_EQ(Record::record[0].offset, Vec3(0)) << "the copy's tree is built in its own space";

    // Despawning empties the spawner's list and puts the copy back in its pool, where it counts as
    // idle.
    ASSERT_TRUE(spawn.Despawn(limiter).is_succeeded());
    EXPECT_TRUE(spawn.Instances().empty());
    EXPECT_EQ(Idle(coin), 1u);

    auto& unmapped = Spawn("Nowhere", 2);
    // A tag without a mapping is no error: the task still succeeds, so a theme may leave a spawn
    // point empty.
    EXPECT_TRUE(unmapped.Spawn(data, &look, Vec3(0), *random, limiter).is_succeeded());
    EXPECT_TRUE(unmapped.Instances().empty()) << "a tag no theme maps places nothing";
}

// Only the two ends of the probability are tested, where the outcome does not depend on the random
// numbers: 0 keeps the x scale at 1 and 1 turns it to -1. The y and z scales stay as they were.
TEST_F(LegacyThemes, AMirrorFlipsItsObjectByItsProbability) {
    struct Case {
        float probability;
        float x;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, -1.0f}}) {
        SCOPED_TRACE(c.probability);
        for (int i = 0; i < 8; ++i) {
            auto& mirror = Object("Mirror" + std::to_string(i)).add_component<Mirror_Old>();
            // Places the mirrors at z 0, 7, up to 49, so the result is checked at eight positions.
            mirror.transform().set_position(Vec3(0, 0, static_cast<float>(i) * 7.0f));
            mirror._probability = c.probability;
            ASSERT_TRUE(mirror.Spawn(data, &theme, Vec3(0), *random, limiter).is_succeeded());
            EXPECT_EQ(mirror.transform().local_scale(), Vec3(c.x, 1, 1));
        }
    }
}

TEST_F(LegacyThemes, AnInstanceReturnedByAnotherPartyLeavesTheSpawnAfterItsTreeDespawned) {
    plat::Template& coin = Prefab<Record>("Coin");
    ThemeConfig_Old& look = Theme("Look", {{1, &coin}});
    auto& spawn = Spawn("Point", 1);
    ASSERT_TRUE(spawn.Spawn(data, &look, Vec3(0), *random, limiter).is_succeeded());
    plat::SceneObject& instance = spawn.Instances().at(0).get();
    // Drops the record made by the spawn, so the single record expected below can only be the
    // despawn.
    Record::record.clear();
    // Goes straight to the pool and names no returner, so the spawner learns of it as the copy's
    // owner. It has to despawn the tree and then drop the copy from its list.
    gamecore::PoolManager::Despawn(instance);
    ASSERT_EQ(Record::record.size(), 1u);
    EXPECT_FALSE(Record::record[0].spawn) << "the copy's tree despawned";
    EXPECT_TRUE(spawn.Instances().empty());
}

TEST_F(LegacyThemes, AnInstanceDespawnWhoseObjectsAreDestroyedMidwayEndsQuietly) {
    plat::Template& slow = Prefab<SlowDespawn>("Slow");
    ThemeConfig_Old& look = Theme("Look", {{1, &slow}});
    auto& spawn = Spawn("Point", 1);
    ASSERT_TRUE(spawn.Spawn(data, &look, Vec3(0), *random, limiter).is_succeeded());
    plat::SceneObject& instance = spawn.Instances().at(0).get();
    // Calls the handler directly to get hold of its task, which the slow component keeps pending.
    plat::async::Task<> despawn = spawn.OnInstanceDespawnAsync(instance);
    ASSERT_FALSE(despawn.is_done());
    // Both sides of the pending work go: the spawner and the copy. When the task resumes it must
    // notice this and end as succeeded, neither faulted nor touching the destroyed objects.
    spawn.owner().destroy();
    instance.destroy();
    harness.frames(3);
    EXPECT_TRUE(despawn.is_succeeded());
}

// The pairs are copied to the component on the instance's root in their authored order: tag 5 with
// 1.5 first, tag 6 with -2 second.
TEST_F(LegacyThemes, ADataPassingSpawnHandsItsPairsOverOnceTheInstanceSpawned) {
    plat::Template& passing = Prefab<DataPassLevelComponent_Old>("Passing");
    plat::Template& plain = Prefab<Record>("Plain");
    ThemeConfig_Old& look = Theme("Look", {{1, &passing}, {2, &plain}});
    auto& spawn = Spawn<ThemedDataPassedSpawn_Old>("Point", 1);
    spawn._floatPassedData = {{5, 1.5f}, {6, -2.0f}};
    ASSERT_TRUE(spawn.Spawn(data, &look, Vec3(0), *random, limiter).is_succeeded());
    auto* pass = spawn.Instances().at(0)->get_component<DataPassLevelComponent_Old>();
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->PassedDataTags.size(), 2u);
    EXPECT_EQ(pass->PassedDataTags[0].DatTag, gamecore::DataTag_Old(5));
    EXPECT_EQ(pass->PassedDataTags[1].Value, -2.0f);

    // Tag 2 leads to a template with a recorder but no data-pass component. The copy is placed all
    // the same, yet its tree is not spawned, which differs from the plain themed spawner above.
    auto& other = Spawn<ThemedDataPassedSpawn_Old>("Other", 2);
    other._floatPassedData = {{5, 1.5f}};
    ASSERT_TRUE(other.Spawn(data, &look, Vec3(0), *random, limiter).is_succeeded());
    EXPECT_EQ(other.Instances().size(), 1u) << "placed";
    EXPECT_TRUE(Record::record.empty()) << "but without a data-pass component nothing is spawned";
}

TEST_F(LegacyThemes, ALoopingChainStopsTheLookupWithAnErrorAtTheThemeMetTwice) {
    ThemeConfig_Old& a = Theme("A", {});
    ThemeConfig_Old& b = Theme("B", {}, &a);
    // Closes the loop, which cannot be done while building since B needs A to exist first. The
    // lookup from B goes to A and then meets B again, so the error names B.
    a._parentTheme = &b;
    try {
        (void)b.GetReferencedPrefab(1);
        ADD_FAILURE() << "the lookup ended";
    } catch (const LevelDesignException& e) {
        EXPECT_NE(e.message().find("leads back to the theme B"), std::string::npos) << e.message();
    }
    std::vector<std::string> problems, warnings;
    // The content check meets the same loop but reports it as one problem in the list instead of
    // throwing.
    ThemeConfig_Old::CheckContent(a, problems, warnings);
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace zarn::runner::testing
