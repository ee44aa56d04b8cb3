// The localize components on text labels: what they show and when, the right-to-left flag, and
// a missing label in play and in the content check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/components/localize_rich_text.hpp"
#include "localization/components/localize_text.hpp"
#include "localization/components/register_components.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/model/localization.hpp"
#include "localization/system/default_localization_system.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"
#include "platform/ui/register_types.hpp"
#include "platform/ui/text_label.hpp"
#include "support/fresh_localization.hpp"
#include "support/temp_folder.hpp"

namespace zarn::localization {
namespace {

// Gives the lookup's own record, whose address the loads below take.
const plat::Culture& C(const char* name) { return plat::text::find_culture(name); }

// Starts each test with English loaded over two small sets of texts. The members are built before
// the constructor's body runs, so the harness is already there when the system is installed.
class LocalizeComponents : public ::testing::Test {
protected:
    LocalizeComponents() {
        auto loader = std::make_unique<testing::FakeLoader>(std::initializer_list<const char*>{"en", "ar"});
        loader->Texts["en"] = {{"title", "Shop"}, {"other", "Home"}};
        // Arabic has no text for "other". The first test uses this to see a label change without a
        // translation to change to.
        loader->Texts["ar"] = {{"title", "متجر"}};
        Localization::Initialize(std::make_shared<DefaultLocalizationSystem>(
            common::Logs::Localization(), std::move(loader), DefaultLocalizationSystem::FontLoaders{},
            std::make_unique<testing::FakePreferences>(), u';'));
        Localization::Load(&C("en"));
    }

    // A label with the component on its object, awake.
    template <class T>
    std::pair<plat::TextLabel*, T*> Make(bool withLabel = true) {
        plat::SceneObject& object = Harness.engine().create_object("Caption");
        // The label goes onto the object before the component, so it is already there when the
        // component is added. Without a label the first half of the returned pair is null.
        plat::TextLabel* label = withLabel ? &object.add_component<plat::TextLabel>() : nullptr;
        // A text that no key yields, so a test can tell a label that was never written from one
        // that was.
        if (label) label->set_text("authored");
        return {label, &object.add_component<T>()};
    }

    zarn::testing::FreshLocalization Fresh;
    plat::testing::EngineHarness Harness;
};

TEST_F(LocalizeComponents, AKeyShowsItsTextAtOnceAFunctionWinsAndAnEmptyTextChangesNothing) {
    auto [label, text] = Make<LocalizeText>();
    EXPECT_EQ(label->text(), "authored") << "no key: nothing shown";
    text->SetKey("title");
    EXPECT_EQ(label->text(), "Shop");
    text->SetFunc([] { return std::string("made"); });
    EXPECT_EQ(label->text(), "made");
    text->SetKey("other");
    EXPECT_EQ(label->text(), "made") << "the function wins over the key";
    text->SetFunc([] { return std::string(); });
    EXPECT_EQ(label->text(), "made") << "an empty text changes nothing";
    // An empty function takes the override away. The key "other", set while the function was in
    // force, was remembered and now shows as "Home".
    text->SetFunc({});
    EXPECT_EQ(label->text(), "Home");

    Localization::Load(&C("ar"));
    // The check asks just for a change, since "other" has no Arabic text whose exact value could
    // be expected.
    EXPECT_NE(label->text(), "Home") << "a load shows the text again";
    EXPECT_FALSE(label->is_right_to_left()) << "a plain text has no direction flag";
}

TEST_F(LocalizeComponents, TheRichTextFlagFollowsTheCultureWhenAllowed) {
    auto [allowed, allowedText] = Make<LocalizeRichText>();
    auto [kept, keptText] = Make<LocalizeRichText>();
    auto [labelled, labelText] = Make<LocalizeRichLabel>();
    // Set before the key, so this component never shows a text while the flag is allowed to follow
    // the culture.
    keptText->AllowRLT = false;
    for (Localize* c : std::initializer_list<Localize*>{allowedText, keptText, labelText}) c->SetKey("title");

    Localization::Load(&C("ar"));
    EXPECT_TRUE(allowed->is_right_to_left());
    EXPECT_TRUE(labelled->is_right_to_left());
    EXPECT_FALSE(kept->is_right_to_left()) << "AllowRLT false leaves the flag alone";
    // Turned on by hand. If the component touched the flag after all, the change to English below
    // would clear it.
    kept->set_right_to_left(true);

    Localization::Load(&C("en"));
    EXPECT_FALSE(allowed->is_right_to_left()) << "cleared at the first notice after English";
    EXPECT_FALSE(labelled->is_right_to_left());
    EXPECT_TRUE(kept->is_right_to_left());
    EXPECT_EQ(allowed->text(), "Shop");
}

TEST_F(LocalizeComponents, AMissingLabelIsIgnoredByTheLabelFormAndAnErrorForTheOthers) {
    plat::testing::LogCapture log;
    // The argument leaves out the label, so the first value is null and goes unused.
    auto [none, label] = Make<LocalizeRichLabel>(false);
    label->SetKey("title");
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 0u);

    auto [none2, text] = Make<LocalizeText>(false);
    text->SetKey("title");
    EXPECT_TRUE(log.contains("LocalizeText on \"Caption\" has no TextLabel; its text is ignored: Shop"));
    auto [none3, rich] = Make<LocalizeRichText>(false);
    rich->SetKey("title");
    EXPECT_TRUE(log.contains("LocalizeRichText on \"Caption\" has no TextLabel"));
    Localization::Load(&C("ar"));
    // LocalizeText and LocalizeRichText report once each when the key is set and once each at this
    // load, 2 + 2 = 4. LocalizeRichLabel adds none.
    EXPECT_EQ(log.count(plat::LogSeverity::Error), 4u) << "each text is reported, none crashes";
}

TEST_F(LocalizeComponents, ADestroyedComponentIsNotToldAgain) {
    auto [label, text] = Make<LocalizeText>();
    text->SetKey("title");
    // The frame after this lets the destruction take effect before the load notifies. The
    // component pointer must not be used from here on.
    Harness.engine().destroy(text->owner());
    Harness.frame();
    Localization::Load(&C("ar"));
    SUCCEED() << "its object is gone and nothing reached it";
}

TEST(LocalizeContentCheck, FlagsTheTextFormsWithoutALabel) {
    zarn::testing::TempFolder content;
    std::filesystem::create_directories(content / "catalog");
    // Four objects: the two text forms without a label, the label form without one, and a rich
    // text that has its label. The stream closes at the end of the statement, so the check reads a
    // complete file.
    std::ofstream(content / "catalog/captions.json") << R"([
      {"guid": "1c000000000000000000000000000001", "type": "Template", "name": "Captions",
       "data": {"root": {"id": 1, "name": "Captions", "children": [
         {"id": 2, "name": "Bare", "components": [{"type": "LocalizeText", "_key": "title"}]},
         {"id": 3, "name": "BareRich", "components": [{"type": "LocalizeRichText", "_key": "title"}]},
         {"id": 4, "name": "BareLabel", "components": [{"type": "LocalizeRichLabel", "_key": "title"}]},
         {"id": 5, "name": "Fine", "components": [{"type": "TextLabel"},
                                                   {"type": "LocalizeRichText", "_key": "title", "AllowRLT": false}]}
       ]}}}
    ])";
    plat::Engine engine;
    // The content names its components by type, so both sets of types are registered before the
    // check runs.
    plat::register_ui_types(engine.type_registry());
    register_components(engine.type_registry());
    std::vector<std::string> lines;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path())) lines.push_back(p.to_string());
    // Looks for one line that names both the object and the missing label. The dot after the name
    // keeps "Bare" from matching a line about "BareRich" or "BareLabel".
    const auto flagged = [&](const std::string& object) {
        for (const std::string& line : lines)
            if (line.find(object + ".") != std::string::npos && line.find("no TextLabel") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(flagged("Bare")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(flagged("BareRich")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(flagged("BareLabel")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(flagged("Fine")) << ::testing::PrintToString(lines);
    // Exactly the two expected problems. A third line would mean that the check also objects to
    // something else in this content, such as a field or a type.
    EXPECT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace zarn::localization
