// Theme switches against the track: where a run's switch starts its blend, what it lists for
// tear-down and when it lets the old theme go; and the home screen's switch, which does all of
// it at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/events/global_shader_config_override_event.hpp"
#include "presentation/model/events/theme_config_changing_event.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/tear_down_theme_config_component.hpp"
#include "presentation/themes/theme_world.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::ecs::Mask;

constexpr common::DataTag kCrate{11};
constexpr common::DataTag kBarrel{12};

// Harbour offers a crate and a barrel, Dusk the crate alone, so a switch to Dusk meets one tag the
// new theme has and one it lacks. Their fog values, 0.25 and 0.5, show which theme's shader values
// apply.
class ThemeSwitchTest : public ::testing::Test {
protected:
    ThemeSwitchTest() {
        crate = w.content.template_asset(plat::testing::ObjectNode("Crate").component("BaseLevelData"));
        barrel = w.content.template_asset(plat::testing::ObjectNode("Barrel").component("BaseLevelData"));
        harbour = w.Theme("Harbour", 0.25f, Ref(kCrate, crate) + ", " + Ref(kBarrel, barrel));
        dusk = w.Theme("Dusk", 0.5f, Ref(kCrate, crate));
    }
    // Builds one JSON entry of a theme's reference list. Several entries are joined with a comma
    // by the caller.
    static std::string Ref(common::DataTag tag, const std::string& prefab) {
        return R"({"ReferenceTag": )" + std::to_string(tag._id) + R"(, "Prefab": {"asset": ")" + prefab + R"("}})";
    }
    void SwitchTo(const ThemeConfigNamedReference& theme) {
        ThemeConfigChangingEvent request;
        request.ThemeConfig = theme.Reference;
        request.Push(w.shared);
        // The first frame handles the request and starts the load, the second finds the load
        // complete and makes the switch.
        w.Frames(2);
    }
    // A run on Harbour, the track generated to 240 and the player at 100, switches to Dusk once
    // the first blend is over.
    bool SwitchDuringARun() {
        // Kept in a member, because the system must go on living after this function returns.
        run = w.System(true, harbour, {harbour, dusk});
        if (!w.Start(*run)) return false;
        w.Level().LastSpawnedZ = 240.0f;
        w.PlacePlayer(100.0f);
        // Enough frames for the first blend to end, so that the fog rests at 0.25 when the switch
        // is requested.
        w.Frames(11);
        SwitchTo(dusk);
        return true;
    }
    bool Listed(const plat::SceneObject* object) {
        const auto& listed = w.Level().TearDownObjects;
        return std::any_of(listed.begin(), listed.end(), [&](const auto& h) { return h.try_get() == object; });
    }

    // Declared first: the constructor creates the assets and themes through it, and it is
    // destroyed after the system that uses it.
    ThemeWorld w;
    std::string crate, barrel;
    ThemeConfigNamedReference harbour, dusk;
    std::shared_ptr<ThemeSystem> run;
};

TEST_F(ThemeSwitchTest, ARunsSwitchBlendsFromWhereTheNewThemesTrackBeginsOverTwoSecondsOfGameTime) {
    ASSERT_TRUE(SwitchDuringARun());
    EXPECT_EQ(w.Active(), "Dusk");
    // The new theme's track begins at 240, where generation had got to, and the player is still at
    // 100. The theme is already active, but its blend waits.
    w.Frames(5);
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f) << "the player is not there yet";

    w.PlacePlayer(240.0f);
    w.Frame(0.5f);  // the blend starts at its old values
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f);
    w.Frame(0.5f);
    w.Frame(0.5f);
    // Three frames have run, but the first showed the old values, so one of the two seconds
    // counts: 0.25 + 0.25 * 0.5 = 0.375.
    EXPECT_NEAR(w.Fog(), 0.375f, 1e-6f) << "half way after one second";
    // A frame of no length still shows the time gathered by the frames before it: 1.5 of 2 seconds
    // gives 0.25 + 0.25 * 0.75 = 0.4375.
    w.Frame(0.0f);
    EXPECT_NEAR(w.Fog(), 0.4375f, 1e-6f);
    w.Frames(10, 0.0f);
    EXPECT_NEAR(w.Fog(), 0.4375f, 1e-6f) << "standing still while game time does";
    w.Frame(0.5f);
    EXPECT_FLOAT_EQ(w.Fog(), 0.5f) << "the new base values after two seconds";
}

TEST_F(ThemeSwitchTest, AnOverrideEndBeforeThePlayerArrivesGoesStraightToTheNewThemeAndDropsTheWait) {
    ASSERT_TRUE(SwitchDuringARun());

    // No override is active here. The end request alone starts a blend of half a second to the
    // active theme's base values, with the player still at 100.
    GlobalShaderConfigOverrideEvent end;
    end.DisableOverride = true;
    end.BlendTime = 0.5f;
    end.Push(w.shared);
    w.Frames(7);
    EXPECT_FLOAT_EQ(w.Fog(), 0.5f);
    // 300 lies beyond the 240 where the waiting blend would have begun. The fog stays at 0.5, so
    // the wait was dropped.
    w.PlacePlayer(300.0f);
    w.Frames(3);
    EXPECT_FLOAT_EQ(w.Fog(), 0.5f) << "no second blend when the player passes";
}

TEST_F(ThemeSwitchTest, ARunsSwitchLetsTheOldThemeGoOnlyOnceTheTrackShowsNothingOfIt) {
    auto run = w.System(true, harbour, {harbour, dusk});
    ASSERT_TRUE(w.Start(*run));
    ThemeConfig& old = w.Loaded(harbour);
    // The plain lookup is used to get the roots, so the counts come only from the two
    // GetReferencedPrefab calls below.
    plat::SceneObject* crateRoot = old.FindReferencedPrefab(kCrate);
    plat::SceneObject* barrelRoot = old.FindReferencedPrefab(kBarrel);
    old.GetReferencedPrefab(kCrate);  // a crate and a barrel of the old look on the track
    old.GetReferencedPrefab(kBarrel);
    plat::SceneObject& scenery = w.harness.engine().create_object("Street");
    // The scenery is marked by its EnvironmentChunkData. The other object carries BaseLevelData
    // instead, and the switch must leave it off the tear-down list.
    scenery.add_component<EnvironmentChunkData>();
    plat::SceneObject& chunk = w.harness.engine().create_object("Chunk");
    chunk.add_component<BaseLevelData>();
    w.Level().ActiveObjects = {chunk, scenery};
    // Looked up before the switch, because afterwards the same filter would find the new theme's
    // entity.
    const plat::ecs::Entity oldEntity =
        w.world.filter(Mask().inc<ActiveThemeConfigComponent>().inc<ThemeConfigComponent>()).first();

    SwitchTo(dusk);
    EXPECT_EQ(w.Active(), "Dusk");
    EXPECT_TRUE(Listed(&scenery)) << "the old scenery";
    EXPECT_TRUE(Listed(barrelRoot)) << "a template the new theme lacks";
    EXPECT_FALSE(Listed(crateRoot)) << "the new theme has a crate of its own";
    EXPECT_FALSE(Listed(&chunk));
    ThemeConfig& next = w.Loaded(dusk);
    EXPECT_EQ(next.GetReferenceCount(kCrate), 0) << "asking the new theme counts no use";
    // The crate is still in use on the old theme, since the switch itself releases no copies. The
    // old theme's entity is only marked for tear-down.
    EXPECT_EQ(old.GetReferenceCount(kCrate), 1);
    EXPECT_TRUE(w.world.pool<TearDownThemeConfigComponent>().has(oldEntity));

    w.Frames(5);
    EXPECT_TRUE(w.world.pool<ThemeConfigComponent>().has(oldEntity)) << "waits while the list holds something";
    w.Level().TearDownObjects.clear();  // what the generator does as the old chunks pass
    w.Frame();
    EXPECT_FALSE(w.world.is_alive(oldEntity)) << "released";
    EXPECT_EQ(w.Themes(), 1);
}

TEST_F(ThemeSwitchTest, AHomeSwitchClearsTheTrackAndBlendsAtOnce) {
    auto menu = w.System(false, harbour, {harbour, dusk});
    ASSERT_TRUE(w.Start(*menu));
    w.Frames(11);
    LevelGenerationComponent& level = w.Level();
    ThemeConfig& old = w.Loaded(harbour);
    // The copy is spawned from the root that GetReferencedPrefab returns, so the old theme has a
    // use counted and the pool has a container for the template at the time of the switch.
    plat::SceneObject& crateCopy = level.Pool->Spawn(*old.GetReferencedPrefab(kCrate));
    // A handle can be tested after its object is destroyed, which a reference could not.
    plat::Handle<plat::SceneObject> copy(crateCopy);
    level.ActiveObjects = {copy};
    // Values other than zero, so that the reset after the switch can be seen.
    level.LastSpawnedZ = 180.0f;
    level.CurrentZ = 20.0f;
    const plat::ecs::Entity oldEntity =
        w.world.filter(Mask().inc<ActiveThemeConfigComponent>().inc<ThemeConfigComponent>()).first();

    SwitchTo(dusk);
    EXPECT_EQ(w.Active(), "Dusk");
    EXPECT_FALSE(w.world.is_alive(oldEntity)) << "the home screen lets the old theme go at once";
    EXPECT_TRUE(level.ActiveObjects.empty());
    EXPECT_FLOAT_EQ(level.LastSpawnedZ, 0.0f);
    EXPECT_FLOAT_EQ(level.CurrentZ, 0.0f);
    EXPECT_FALSE(level.IsPreSpawned);
    // FindContainer is asked for the old crate's root through FindReferencedPrefab, which adds no
    // use.
    EXPECT_EQ(level.Pool->FindContainer(*old.FindReferencedPrefab(kCrate)), nullptr) << "the old templates' pools go";
    // The copies are checked after an engine frame, not straight after the switch.
    w.harness.frame();
    EXPECT_FALSE(copy) << "and their copies";

    // No player stands on the home screen; the blend has begun anyway.
    w.Frame();
    // Above 0.25 means that the blend is under way although no player position was ever set. The
    // next frames take it to Dusk's 0.5.
    EXPECT_GT(w.Fog(), 0.25f);
    w.Frames(20);
    EXPECT_FLOAT_EQ(w.Fog(), 0.5f);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
