// The level triggers that change the theme or its shader values: authored on a level object,
// they carry their event onto the object's entity, which pushes a copy when the player enters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/triggers/trigger_event_component.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/world.hpp"
#include "presentation/model/events/global_shader_config_override_event.hpp"
#include "presentation/model/events/theme_config_changing_event.hpp"
#include "presentation/themes/theme_world.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Each case goes the whole way from authored JSON to pushed event: a template is written and
// loaded, its object is instantiated and converted, and the event found on the entity is pushed
// into a SharedData that the case's check then reads. A new trigger needs only a new row.
TEST(ThemeTriggers, AnAuthoredTriggerCarriesItsEventToItsEntityWhichPushesACopy) {
    ThemeWorld w;
    const ThemeConfigNamedReference dusk = w.Theme("Dusk", 0.5f);
    const ThemeConfigNamedReference night = w.Theme("Night", 0.75f);
    struct Case {
        const char* trigger;
        std::string value;
        std::function<void(const SharedData&)> check;
    };
    const Case cases[] = {
        {"ThemeConfigTrigger",
         R"({"ThemeConfig": ")" + dusk.Reference.guid() + R"(", "RandomizeThemeConfigs": true, "ExcludeThemes": [")" +
             night.Reference.guid() + R"("]})",
         [&](const SharedData& shared) {
             // The flag comes first because the event's fields mean something only if one was
             // pushed.
             const auto [pushed, event] = shared.Events.Last<ThemeConfigChangingEvent>();
             ASSERT_TRUE(pushed);
             EXPECT_EQ(event.ThemeConfig, dusk.Reference);
             EXPECT_TRUE(event.RandomizeThemeConfigs);
             ASSERT_EQ(event.ExcludeThemes.size(), 1u);
             EXPECT_EQ(event.ExcludeThemes[0], night.Reference);
         }},
        {"GlobalShaderConfigTrigger", R"({"ConfigTag": 5, "DisableOverride": true, "BlendTime": 1.5})",
         [](const SharedData& shared) {
             const auto [pushed, event] = shared.Events.Last<GlobalShaderConfigOverrideEvent>();
             ASSERT_TRUE(pushed);
             EXPECT_EQ(event.ConfigTag, common::DataTag(5));
             EXPECT_TRUE(event.DisableOverride);
             EXPECT_FLOAT_EQ(event.BlendTime, 1.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // The trigger component gets id 2, which is what the ref in ConvertToEntityComps names.
        // The two numbers must agree for the conversion to find the trigger.
        const std::string guid =
            w.content.template_asset(plat::testing::ObjectNode(std::string(c.trigger) + "Volume")
                                         .component(c.trigger, R"({"value": )" + c.value + "}", 2)
                                         .component("ConvertToEntity", R"({"ConvertToEntityComps": [{"ref": 2}]})"));
        auto handle = w.harness.catalog().load<plat::Template>(plat::AssetKey(guid));
        // A fatal check, since the next line dereferences the result; the handle's error tells
        // which part of the JSON failed.
        ASSERT_NE(handle.wait_for_completion(), nullptr) << handle.error();
        plat::SceneObject& volume = handle.result()->instantiate();
        const plat::ecs::Entity e = volume.get_component<ConvertToEntity>()->Convert(w.world, nullptr);
        // The entity holds the event behind a pointer, so the test checks that pointer before it
        // pushes through it.
        const auto& pushEvent = w.world.pool<TriggerEventComponent>().get(e).PushEvent;
        ASSERT_NE(pushEvent, nullptr);
        // A new SharedData for each case means that Last can find only what this case pushed.
        SharedData shared;
        pushEvent->Push(shared);
        c.check(shared);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
