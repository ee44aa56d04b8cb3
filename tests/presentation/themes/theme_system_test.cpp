// The theme system's own life: the first theme, change requests and their draws, the shader
// blends, overrides and their faults.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/render_module.hpp"
#include "presentation/model/configs/global_shader_config.hpp"
#include "presentation/model/events/global_shader_config_override_event.hpp"
#include "presentation/model/events/theme_config_changed_event.hpp"
#include "presentation/model/events/theme_config_changing_event.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/light_component.hpp"
#include "presentation/model/themes/theme_shader_blend_values_component.hpp"
#include "presentation/themes/theme_world.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::ecs::Mask;

// Asks for one given theme, identified by its asset reference.
ThemeConfigChangingEvent To(const ThemeConfigNamedReference& theme) {
    ThemeConfigChangingEvent request;
    request.ThemeConfig = theme.Reference;
    return request;
}

// Asks for a draw among the system's themes. The excluded ones are passed as references, without
// their names.
ThemeConfigChangingEvent Randomized(std::vector<ThemeConfigNamedReference> excluded = {}) {
    ThemeConfigChangingEvent request;
    request.RandomizeThemeConfigs = true;
    for (const ThemeConfigNamedReference& theme : excluded) request.ExcludeThemes.push_back(theme.Reference);
    return request;
}

// With end set, the request leads back to the base values, and the time is then the length of that
// way back.
GlobalShaderConfigOverrideEvent Override(common::DataTag tag, float time, bool end = false) {
    GlobalShaderConfigOverrideEvent request;
    request.ConfigTag = tag;
    request.BlendTime = time;
    request.DisableOverride = end;
    return request;
}

// Three themes that differ in fog (0.25, 0.5 and 0.75), so the fog tells whose base values are in
// force. The tests choose which of them a system may draw from.
class ThemeSystemTest : public ::testing::Test {
protected:
    // A request pushed in the frame, as a trigger or the debug panel push it, and the frame.
    template <class E>
    void Request(const E& request) {
        // The event is pushed before the frame runs, so the systems see it in that same frame.
        request.Push(w.shared);
        w.Frame();
    }
    // A switch requested and its load completed: the frame of the request, then the next.
    void SwitchTo(const ThemeConfigNamedReference& theme) {
        Request(To(theme));
        w.Frame();
    }
    // Takes the first entity with blend values. A theme must have been started before, and the
    // first test checks that there is just one such entity.
    const ThemeShaderBlendValuesComponent& Blend() {
        return w.world.pool<ThemeShaderBlendValuesComponent>().get(
            w.world.filter(Mask().inc<ThemeShaderBlendValuesComponent>()).first());
    }

    // Comes before the themes, whose initialisers call it.
    ThemeWorld w;
    ThemeConfigNamedReference harbour = w.Theme("Harbour", 0.25f);
    ThemeConfigNamedReference dusk = w.Theme("Dusk", 0.5f);
    ThemeConfigNamedReference night = w.Theme("Night", 0.75f);
};

TEST_F(ThemeSystemTest, TheFirstThemeIsLoadedAndPutInPlaceWithOneLightAndOneBlend) {
    auto menu = w.System(false, harbour, {harbour, dusk});
    ASSERT_TRUE(w.Start(*menu));
    EXPECT_EQ(w.Themes(), 1);
    EXPECT_EQ(w.Active(), "Harbour");
    EXPECT_EQ(w.Count(Mask().inc<LightComponent>()), 1);
    EXPECT_EQ(w.Count(Mask().inc<ThemeShaderBlendValuesComponent>()), 1);
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f) << "its base values are applied";
    // The expected x belongs to a direction with 0.25 along x and a length of 1 across it,
    // normalised: 0.25 / 1.0308 is about 0.2425.
    EXPECT_NEAR(w.Light().forward().x, 0.25f / std::sqrt(1.0f + 0.0625f), 1e-5f);
    EXPECT_EQ(w.Light().owner().name(), "Sun") << "the first light under a copy of the light template";
    EXPECT_FLOAT_EQ(Blend().BlendT, 1.0f) << "a first blend of 1 s from the base values to themselves";
    EXPECT_FLOAT_EQ(Blend().BlendTime, 1.0f);
    EXPECT_FLOAT_EQ(Blend().BlendTo.FogIntensity, 0.25f);

    // The run's instance starts when Home does: the theme is in place, its values are applied
    // again, nothing is made twice.
    plat::RenderModule::of(w.harness.engine()).shader_globals().set_float(GlobalShaderConfig::FogIntensityProperty, 9);
    // The fog was just overwritten with 9. Finding 0.25 again at the end shows that starting a
    // second system writes the values anew, even with a theme already in place.
    auto run = w.System(true, harbour, {harbour, dusk});
    ASSERT_TRUE(w.Start(*run));
    ASSERT_TRUE(w.Start(*menu)) << "a second load with a theme active does nothing";
    EXPECT_EQ(w.Themes(), 1);
    EXPECT_EQ(w.Count(Mask().inc<LightComponent>()), 1);
    EXPECT_EQ(w.Count(Mask().inc<ThemeShaderBlendValuesComponent>()), 1);
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f);
}

TEST_F(ThemeSystemTest, AFailedFirstLoadFailsTheStartAndLeavesNoTheme) {
    // No theme was created under this reference, so its load fails. The start has to report that
    // and leave neither a theme nor a light behind.
    const ThemeConfigNamedReference missing{"Missing", ThemeConfigAssetReference("0000000000000000000000000000beef")};
    auto menu = w.System(false, missing, {missing});
    EXPECT_FALSE(w.Start(*menu));
    EXPECT_EQ(w.Themes(), 0);
    EXPECT_EQ(w.Count(Mask().inc<LightComponent>()), 0);
}

TEST_F(ThemeSystemTest, TheActiveThemeStartsNoLoadAndOfTwoRequestsInAFrameTheLastCounts) {
    auto menu = w.System(false, harbour, {harbour, dusk, night});
    ASSERT_TRUE(w.Start(*menu));
    w.Level();
    // A request for the theme that is already active ends without a load and without a second
    // theme entity.
    Request(To(harbour));
    EXPECT_FALSE(w.Loading());
    EXPECT_EQ(w.Themes(), 1);

    // Pushed without a frame of its own, so both requests wait for the same frame. The count of 2
    // is Harbour, still active, plus Night being loaded; a load for Dusk as well would make it 3.
    To(dusk).Push(w.shared);
    Request(To(night));
    EXPECT_TRUE(w.Loading());
    EXPECT_EQ(w.Themes(), 2) << "only the last request of the frame loads";
    // This frame is stepped by hand. The events are cleared just before the systems run, so the
    // one changed event counted below must come from this run.
    w.shared.Events.ResetAll();
    w.shared.Time.Delta = 0.1f;
    w.systems.front().second->run();
    EXPECT_EQ(w.Active(), "Night");
    EXPECT_EQ(w.shared.Events.All<ThemeConfigChangedEvent>().Count(), 1);
    EXPECT_EQ(w.Themes(), 1) << "the home screen lets the old theme go at once";
}

TEST_F(ThemeSystemTest, ARandomizedRequestOverAListOfOneTakesThatTheme) {
    auto menu = w.System(false, harbour, {harbour});
    ASSERT_TRUE(w.Start(*menu));
    Request(Randomized());
    EXPECT_FALSE(w.Loading()) << "the only theme is the active one";

    // A system whose list holds Dusk alone, while Harbour is the active theme. It takes the menu
    // system's place in the running list without being started itself.
    auto lone = w.System(false, harbour, {dusk});
    w.running = {lone.get()};
    w.Level();
    // Dusk is both the single entry and excluded. With one theme in the list there is nothing to
    // draw, and the exclusion is not applied.
    Randomized({dusk}).Push(w.shared);
    w.Frames(2);
    EXPECT_EQ(w.Active(), "Dusk") << "a list of one is taken even when excluded";
}

TEST(ThemeSystemDraws, RandomizedDrawsRepeatFromOneGameStartToTheNext) {
    // Every call builds a new game with the same four themes and records the active theme after
    // each of eight randomized requests. Equal lists from two calls mean that the draws do not
    // depend on what ran before.
    auto draws = [] {
        ThemeWorld game;
        std::vector<ThemeConfigNamedReference> all;
        for (const char* name : {"A", "B", "C", "D"}) all.push_back(game.Theme(name, 0.25f));
        auto menu = game.System(false, all[0], all);
        EXPECT_TRUE(game.Start(*menu));
        game.Level();
        std::vector<std::string> active;
        for (int i = 0; i < 8; ++i) {
            Randomized().Push(game.shared);
            game.Frames(2);
            active.push_back(game.Active());
        }
        return active;
    };
    const std::vector<std::string> first = draws();
    EXPECT_EQ(draws(), first);
    // Starts at 1, as each entry is compared with the one before it.
    for (std::size_t i = 1; i < first.size(); ++i)
        EXPECT_NE(first[i], first[i - 1]) << "a draw is never the active one";
}

// Mended: every theme excluded or active once drew for ever; one cycle of draws is enough.
TEST_F(ThemeSystemTest, WhenEveryThemeIsActiveOrExcludedTheThemeStaysWithAWarning) {
    auto menu = w.System(false, harbour, {harbour, dusk, night});
    ASSERT_TRUE(w.Start(*menu));
    // Of the three themes, Harbour is active and the other two are excluded, which leaves no
    // candidate. The request must end in the same frame, with a warning and without a load.
    Request(Randomized({dusk, night}));
    EXPECT_FALSE(w.Loading());
    EXPECT_EQ(w.Active(), "Harbour");
    EXPECT_TRUE(w.console.contains("No theme to change to: each of the 3 themes is the active one or excluded; " +
                                   harbour.Reference.guid() + " stays"));
}

TEST_F(ThemeSystemTest, AnOverrideBlendsToTheTaggedSetAndItsEndBackToTheBase) {
    auto menu = w.System(false, harbour, {harbour});
    ASSERT_TRUE(w.Start(*menu));
    w.Frames(11);  // the first blend is over
    Request(Override(kTunnel, 1.0f));
    // The request's own frame still shows the start of the blend. That is why the half-way value
    // is read five frames later.
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f) << "a blend starts at its old values";
    w.Frames(5);
    // Half way from 0.25 to the tunnel's 2.5 is 0.25 + 2.25 * 0.5 = 1.375.
    EXPECT_NEAR(w.Fog(), 0.25f + (2.5f - 0.25f) * 0.5f, 1e-4f) << "half way after half the time";
    w.Frames(6);
    EXPECT_FLOAT_EQ(w.Fog(), 2.5f);

    // The tag is the one in force, but because the request ends the override the blend goes to the
    // base value of 0.25.
    Request(Override(kTunnel, 0.5f, true));
    w.Frames(5);
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f);

    Request(Override(common::DataTag(77), 0.5f));
    w.Frames(5);
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f) << "a tag no theme has: the root's base set";
}

// Mended: a blend of no length never reached its end; it applies at once.
TEST_F(ThemeSystemTest, AnOverrideOfNoLengthAppliesItsValuesAtOnce) {
    auto menu = w.System(false, harbour, {harbour});
    ASSERT_TRUE(w.Start(*menu));
    w.Frames(11);
    // With a length of 0 the target shows in the frame of the request itself, unlike a timed
    // blend, which shows its old values first.
    Request(Override(kTunnel, 0.0f));
    EXPECT_FLOAT_EQ(w.Fog(), 2.5f);
    w.Frames(3);
    EXPECT_FLOAT_EQ(w.Fog(), 2.5f);
    // A negative length is treated like zero, and ending an override follows the same rule as
    // starting one.
    Request(Override(kTunnel, -1.0f, true));
    EXPECT_FLOAT_EQ(w.Fog(), 0.25f);
}

// Mended: a failed switch load threw inside the frame and left its entity without a mark.
TEST_F(ThemeSystemTest, ASwitchWhoseLoadFailsIsReportedAndTheThemeStays) {
    auto menu = w.System(false, harbour, {harbour});
    ASSERT_TRUE(w.Start(*menu));
    const ThemeConfigNamedReference missing{"Missing", ThemeConfigAssetReference("0000000000000000000000000000beef")};
    // The load fails during the frames inside SwitchTo, so an exception leaving the system would
    // surface here.
    EXPECT_NO_THROW(SwitchTo(missing));
    EXPECT_EQ(w.Active(), "Harbour");
    EXPECT_EQ(w.Themes(), 1) << "the failed theme's entity is gone";
    EXPECT_FALSE(w.Loading());
    EXPECT_TRUE(
        w.console.contains("The theme 0000000000000000000000000000beef could not be loaded, the active theme "
                           "stays: "));
    // A failed load must not block the system: a new request is accepted and completes as usual.
    SwitchTo(dusk);
    EXPECT_EQ(w.Active(), "Dusk") << "later switches work";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
