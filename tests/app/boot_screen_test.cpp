// The boot screen in the shipped start-up: shown from the first frame, its slider following the
// start-up's progress from 0, and gone at the end, after a failed start-up too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/engine_hooks.hpp"
#include "bootstrap/entrypoint.hpp"
#include "bootstrap/model/game_references.hpp"
#include "core/settings/settings.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/package/package_files.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/ui/slider.hpp"
#include "register_all_types.hpp"
#include "shipped_content_options.hpp"
#include "support/answered_start_up.hpp"
#include "support/fresh_localization.hpp"
#include "ui/dialogues/screen_bootstrap.hpp"
#include "ui/dialogues/screen_dialogue.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {
namespace {

// Used by the case that needs start-up to get as far as its items. The other case passes a key
// ending in "bad" in its place.
constexpr const char* kGameReferences = "498270b2c33045269ce91db66d797a72";

// Every value its slider takes, from the authored listener of a test boot screen.
class SliderValues final : public plat::Component {
public:
    // Values are appended in the order the slider reports them and nothing is dropped or merged,
    // so the test can compare neighbours.
    void Record(float value) { Values.push_back(value); }
    std::vector<float> Values;
    // The template's listener names its method by the string "Record", so the reflected name here
    // and the one in the authored JSON must stay the same.
    static void reflect(plat::TypeBuilder<SliderValues>& t) { t.method("Record", &SliderValues::Record); }
};

// The device reports no network, so the start-up's first check ends without a real ping racing
// the virtual clock.
plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options = ShippedContentOptions();
    // This assignment replaces whatever registration the options held, so the game's own types are
    // registered here first and the recorder is added to them. The name "SliderValues" is the one
    // the test template uses for its component.
    options.register_types = [](plat::TypeRegistry& registry) {
        zarn::register_all_types(registry);
        registry.component<SliderValues>("SliderValues");
    };
    return options;
}

// A start-up whose game systems cannot be built, after every start-up item has run.
class FailingBuilder final : public IGameSystemBuilder {
public:
    // The throw ends start-up in EntryPointState::Error, and only once the items have reported
    // their progress, which gives the failing case a long list of slider values.
    std::shared_ptr<GameSystems> Build(Services&, const GameReferences&) override {
        throw plat::InvalidOperationException("no game systems in this test");
    }
};

class BootScreen : public ::testing::Test {
protected:
    // The members are built before this body runs, so the harness can already supply the
    // persistent path and the engine.
    BootScreen() {
        common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(ZARN_SOURCE_DIR "/content/package"));
        InstallAnalytics(harness.engine());
    }

    ScreenBootstrap* Shown() { return harness.engine().find_object_of_type<ScreenBootstrap>(); }
    // The screen must be the only one on the layer, so a second screen left there by start-up
    // fails the check as well.
    bool OnTheDefaultLayer(const ScreenBootstrap& screen) const {
        const std::vector<UIScreen*> held = UIViews::Get(Views::Default()).Screens();
        return held.size() == 1 && held.front() == &screen;
    }

    // A boot screen whose slider starts away from 0 and tells every value it takes.
    plat::Template* RecordingBootScreen() {
        // The refs join the parts: 3 is the Slider, which the screen takes as _progress, and 4 is
        // the SliderValues its listener calls. The slider starts at 0.9 so that setting it to 0 is
        // a real change of value and gets recorded; starting at 0 could hide a missing reset.
        const std::string guid =
            content.template_asset(plat::testing::ObjectNode("Boot")
                                       .component("ScreenBootstrap", R"({"_progress": {"ref": 3}})")
                                       .component("SliderValues", "{}", 4)
                                       .component("Slider", R"({"minValue": 0, "maxValue": 1, "value": 0.9,
                    "onValueChanged": {"listeners": [{"target": {"ref": 4}, "method": "Record"}]}})",
                                                  3));
        // The handle is kept in a member because the caller uses the returned template after this
        // method ends.
        _template = harness.catalog().load<plat::Template>(plat::AssetKey(guid));
        EXPECT_NE(_template.wait_for_completion(), nullptr) << _template.error();
        return _template.result();
    }
    // The values the test boot screen's slider took until it went.
    std::vector<float> RunToTheEnd(Entrypoint& entry) {
        harness.frame();
        ScreenBootstrap* screen = Shown();
        EXPECT_NE(screen, nullptr) << "shown from the first frame";
        // An ASSERT cannot be used in a function that returns a value, so a missing screen ends
        // the run by hand. The caller then stops on the empty list.
        if (!screen) return {};
        EXPECT_TRUE(screen->Active());
        EXPECT_TRUE(OnTheDefaultLayer(*screen));
        // The screen is unloaded during the loop below, so its recorder is held by a handle that
        // can be asked whether it still exists, not by a raw pointer.
        const plat::Handle<SliderValues> values(screen->owner().get_component<SliderValues>());
        std::vector<float> seen;
        EXPECT_TRUE(zarn::testing::UntilAnswering(harness, [&] {
            // The list is copied on each poll, before the state is looked at, so the last copy
            // outlives the recorder.
            if (SliderValues* v = values.try_get()) seen = v->Values;
            return entry.State() != EntryPointState::Initializing;
        }));
        harness.frames(2);
        EXPECT_EQ(Shown(), nullptr) << "unloaded at the end";
        EXPECT_TRUE(UIViews::Get(Views::Default()).Screens().empty());
        return seen;
    }

    // Declaration order matters from here on: content is built from the harness's catalog, and
    // _template, declared last, is destroyed before the harness.
    zarn::testing::FreshLocalization freshLocalization;
    plat::testing::EngineHarness harness{Options()};
    plat::testing::ContentBuilder content{harness.catalog()};

private:
    plat::LoadHandle<plat::Template> _template;
};

TEST_F(BootScreen, TheFirstSceneShowsItsBootScreenUntilStartUpHasEnded) {
    // The scene loads at once, so its Entrypoint can be looked up right after the call. Later
    // loads take a frame, which lets start-up spread over several frames with the boot screen
    // showing.
    harness.catalog().set_latency(plat::LoadLatency::immediate());
    auto scene = harness.catalog().load_scene(plat::AssetKey("first_scene"));
    harness.catalog().set_latency(plat::LoadLatency::next_frame());
    ASSERT_FALSE(scene.failed()) << scene.error();
    Entrypoint* entry = harness.engine().find_object_of_type<Entrypoint>();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->_bootScreen, nullptr) << "the scene names the boot screen";

    harness.frame();
    ScreenBootstrap* screen = Shown();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(OnTheDefaultLayer(*screen));
    const plat::Slider* slider = screen->owner().get_component_in_children<plat::Slider>(true);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->min_value(), 0.0f) << "the range of the total progress";
    EXPECT_EQ(slider->max_value(), 1.0f);
    float last = 0.0f;
    ASSERT_TRUE(zarn::testing::UntilAnswering(harness, [&] {
        // The slider belongs to the boot screen, so it is read only while that screen can still be
        // found; last keeps the final value for the check after the unload.
        if (Shown()) last = slider->value();
        return entry->State() == EntryPointState::Initialized;
    }));
    harness.frames(2);
    EXPECT_EQ(last, 1.0f) << "the slider followed the start-up to its end";
    EXPECT_EQ(Shown(), nullptr) << "unloaded at the end";

    const std::vector<UIScreen*> popups = UIViews::Get(Views::ErrorPopup()).Screens();
    ASSERT_EQ(popups.size(), 1u) << "start-up keeps the error dialogue";
    EXPECT_NE(dynamic_cast<ScreenDialogue*>(popups.front()), nullptr);
    // The dialogue is held on its layer but not showing, since this start-up succeeded.
    EXPECT_FALSE(popups.front()->Active());
}

TEST_F(BootScreen, TheSliderStartsAtZeroAndFollowsEveryReportOfAStartUpThatSucceedsOrFails) {
    struct Case {
        const char* name;
        std::shared_ptr<IGameSystemBuilder> builder;
        const char* references;
        EntryPointState end;
        // True when start-up items run and move the slider beyond its first 0.
        bool reports;
    };
    const std::vector<Case> cases = {
        {"a start-up that fails after its items", std::make_shared<FailingBuilder>(), kGameReferences,
         EntryPointState::Error, true},
        {"a start-up without its game references", nullptr, "00000000000000000000000000000bad", EntryPointState::Error,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own Entrypoint and a newly built template, so the slider starts at
        // 0.9 again. The builder is set before RunToTheEnd steps the first frame.
        Entrypoint& entry =
            Entrypoint::MakeEntrypoint(GameReferencesConfigReference(c.references), RecordingBootScreen());
        entry.SetSystemBuilder(c.builder);
        const std::vector<float> values = RunToTheEnd(entry);
        EXPECT_EQ(entry.State(), c.end);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.front(), 0.0f) << "the showing starts it at 0";
        for (std::size_t i = 1; i < values.size(); ++i) {
            // The rise is strict: 0, 0.25, 0.5 passes, while 0, 0.25, 0.25 fails at index 2.
            EXPECT_GT(values[i], values[i - 1]) << "each report moves it on, at " << i;
            EXPECT_LE(values[i], 1.0f);
        }
        // Five values are the opening 0 and at least four reports. Without its references,
        // start-up leaves just the opening 0.
        if (c.reports) EXPECT_GE(values.size(), 5u) << "the items' reports reached it";
        else EXPECT_EQ(values.size(), 1u) << "no item ran";
        // The finished Entrypoint is destroyed and a frame stepped before the next case makes its
        // own in the same engine.
        entry.owner().destroy();
        harness.frame();
    }
}

}  // namespace
}  // namespace zarn::tubeway2
