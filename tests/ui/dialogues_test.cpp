// The dialogues, the error popup's start-up item and the boot screen, worked through the UI
// driver where a player would press.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/model/services.hpp"
#include "localization/model/i_localization_system.hpp"
#include "localization/model/localization.hpp"
#include "platform/testing/ui_driver.hpp"
#include "platform/ui/slider.hpp"
#include "support/fresh_localization.hpp"
#include "ui/dialogues/error_screen_bootstrapper.hpp"
#include "ui/dialogues/screen_bootstrap.hpp"
#include "ui/dialogues/screen_delete_data.hpp"
#include "ui/dialogues/screen_dialogue.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;
using DialogueType = ScreenDialogue::DialogueType;

// Texts by key; any other key reads as itself in brackets.
class FakeTexts final : public localization::ITranslationProvider {
public:
    // Filled by the fixture before the provider is handed out as const.
    std::map<std::string, std::string> Texts;
    const plat::Culture* Culture() const override { return nullptr; }
    bool IsRightToLeftText() const override { return false; }
    bool IsCulture(const plat::Culture*) const override { return false; }
    bool HasString(const std::string& key) const override { return Texts.contains(key); }
    std::string GetString(const std::string& key) const override {
        const auto it = Texts.find(key);
        return it == Texts.end() ? "[" + key + "]" : it->second;
    }
    // The count is ignored: a plural reads the same as the plain text of its key.
    std::string GetPlural(const std::string& key, std::int32_t) const override { return GetString(key); }
    const localization::Translations& GetTranslations() const override { return Texts; }
};

// Serves one fixed provider. Loading, with or without a culture, completes at once and changes
// nothing, so the texts a test sees depend only on the map it filled.
class FakeLocalizationSystem final : public localization::ILocalizationSystem {
public:
    explicit FakeLocalizationSystem(std::shared_ptr<const FakeTexts> texts) : _texts(std::move(texts)) {}
    std::shared_ptr<const localization::ITranslationProvider> TranslationProvider() const override { return _texts; }
    plat::async::Task<std::vector<plat::Culture>> GetCultures(plat::async::CancellationToken) override {
        return plat::async::from_result(std::vector<plat::Culture>{});
    }
    std::optional<std::vector<plat::Culture>> GetCultures() override { return std::vector<plat::Culture>{}; }
    plat::async::Task<> LoadAsync(plat::async::CancellationToken) override { return plat::async::completed(); }
    void Load() override {}
    plat::async::Task<> LoadAsync(const plat::Culture*, plat::async::CancellationToken) override {
        return plat::async::completed();
    }
    void Load(const plat::Culture*) override {}
    void Unload() override {}

private:
    std::shared_ptr<const FakeTexts> _texts;
};

// The JSON of a rect anchored to the middle of its parent: Rect(0, 200, 800, 200) gives the
// position [0, 200] and the size [800, 200].
std::string Rect(int x, int y, int w, int h) {
    return R"({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

// The id belongs to the Button component, not to the object, so a dialogue's field that refers to
// it gets the button. The dialogue places its two at x -300 and 300; at a width of 300 that leaves
// a gap of 300 between them, so a press on one cannot land on the other.
ObjectNode ButtonNode(const std::string& name, std::int64_t id, int x) {
    return ObjectNode(name).rect(Rect(x, -400, 300, 160)).component("Image").component("Button", "{}", id);
}

// A dialogue of the type with a text, cancel and continue, and for the delete-data dialogue its
// tick box.
ObjectNode DialogueNode(const std::string& name, const std::string& type) {
    // The numbers are the component ids given to the children below; the two must be changed
    // together.
    std::string fields = R"({"_text": {"ref": 11}, "_buttonCancel": {"ref": 12}, "_buttonContinue": {"ref": 13}})";
    // The closing brace of the object is overwritten with a comma, then the toggle field is
    // appended with a brace of its own: {..., "_buttonContinue": {"ref": 13}} becomes {...,
    // "_buttonContinue": {"ref": 13}, "_toggle": {"ref": 14}}.
    if (type == "ScreenDeleteData") fields.back() = ',', fields += R"( "_toggle": {"ref": 14}})";
    ObjectNode node = ObjectNode(name)
                          .rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})")
                          .component(type, fields)
                          .child(ObjectNode("Text")
                                     .rect(Rect(0, 200, 800, 200))
                                     .component("TextLabel", R"({"text": "Authored question"})", 11))
                          .child(ButtonNode("Cancel", 12, -300))
                          .child(ButtonNode("Continue", 13, 300));
    // Same condition as for the field above, so reference 14 has a target exactly when it is
    // written.
    if (type == "ScreenDeleteData")
        node.child(ObjectNode("Tick").rect(Rect(0, 0, 120, 120)).component("Image").component("Toggle", "{}", 14));
    return node;
}

class DialogueTest : public UITest {
protected:
    // Only one key has a text, so a prompt that asks for it can be told apart from one that keeps
    // the authored question.
    DialogueTest() {
        auto texts = std::make_shared<FakeTexts>();
        texts->Texts["settings.delete.question"] = "Delete everything?";
        localization::Localization::Initialize(std::make_shared<FakeLocalizationSystem>(texts));
    }

    // Makes a template of a new node tree, loads it on the popup layer and waits for it. The root
    // is named "Dialogue" whatever the type, which is why the paths in the tests all start with
    // that name.
    template <class T = ScreenDialogue>
    T& Load(const std::string& type = "ScreenDialogue") {
        const std::string guid = content.template_asset(DialogueNode("Dialogue", type));
        T* dialogue = Complete(UIViews::Get(Views::Popup()).Load(UIScreenReference<T>(guid)));
        EXPECT_NE(dialogue, nullptr);
        return *dialogue;
    }
    // The two frames let the press take effect before the test looks at the result.
    void Press(const std::string& path) {
        driver.press(path);
        harness.frames(2);
    }

    // Members are constructed before the constructor's body runs, so this is in place before the
    // fixture initializes the localization.
    zarn::testing::FreshLocalization freshLocalization;
    plat::testing::UiDriver driver{harness.engine()};
};

TEST_F(DialogueTest, APromptShowsTheButtonsOfItsTypeAndAnswersWithThePressedOne) {
    struct Case {
        const char* name;
        DialogueType type;
        std::optional<std::string> key;
        bool cancelShown, continueShown;
        const char* text;
        const char* pressed;
        bool answer;
    };
    // A known key replaces the text, while no key and an empty key both keep the authored
    // question. The last two rows show that with both buttons on display the answer follows the
    // pressed one: true for continue, false for cancel.
    const std::vector<Case> cases = {
        {"Ok with a key", DialogueType::Ok, "settings.delete.question", false, true, "Delete everything?", "Continue",
         true},
        {"Cancel without a key", DialogueType::Cancel, std::nullopt, true, false, "Authored question", "Cancel", false},
        {"OkCancel with an empty key", DialogueType::OkCancel, "", true, true, "Authored question", "Continue", true},
        {"OkCancel answered by cancel", DialogueType::OkCancel, std::nullopt, true, true, "Authored question", "Cancel",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new dialogue, because a button hidden by one prompt would stay hidden
        // in the next.
        ScreenDialogue& dialogue = Load();
        EXPECT_FALSE(dialogue.Active()) << "loaded inactive";
        plat::async::Task<bool> answer = dialogue.Prompt(c.type, c.key);
        EXPECT_TRUE(dialogue.Active());
        EXPECT_EQ(driver.is_shown("Dialogue/Cancel"), c.cancelShown);
        EXPECT_EQ(driver.is_shown("Dialogue/Continue"), c.continueShown);
        EXPECT_EQ(driver.text_of("Dialogue/Text"), c.text);
        harness.frames(3);
        EXPECT_FALSE(answer.is_done()) << "only a press answers";

        Press(std::string("Dialogue/") + c.pressed);
        // An assertion and not an expectation, since the result below can only be read from a task
        // that succeeded.
        ASSERT_TRUE(answer.is_succeeded());
        EXPECT_EQ(answer.result(), c.answer);
        EXPECT_FALSE(dialogue.Active()) << "the answer hides it";
        // Removed before the next round loads another root of the same name, so its paths find one
        // dialogue only.
        UIViews::Unload(dialogue);
        harness.frame();
    }
}

TEST_F(DialogueTest, ANewerPromptCancelsTheOlderOneAndAButtonHiddenOnceStaysHidden) {
    ScreenDialogue& dialogue = Load();
    plat::async::Task<bool> first = dialogue.Prompt(DialogueType::OkCancel);
    // No frame passes between the two prompts, so the first is canceled within this call.
    plat::async::Task<bool> second = dialogue.Prompt(DialogueType::OkCancel);
    ASSERT_TRUE(first.is_done());
    EXPECT_TRUE(first.is_canceled()) << "the first caller's await ends canceled";
    EXPECT_FALSE(second.is_done());
    Press("Dialogue/Cancel");
    ASSERT_TRUE(second.is_succeeded());
    EXPECT_FALSE(second.result());

    plat::async::Task<bool> ok = dialogue.Prompt(DialogueType::Ok);
    Press("Dialogue/Continue");
    ASSERT_TRUE(ok.is_succeeded());
    // A prompt hides the buttons its type lacks but does not bring back one hidden earlier. Asking
    // for both after an Ok prompt therefore shows continue alone.
    plat::async::Task<bool> again = dialogue.Prompt(DialogueType::OkCancel);
    EXPECT_FALSE(driver.is_shown("Dialogue/Cancel")) << "an Ok prompt hid cancel for good";
    EXPECT_TRUE(driver.is_shown("Dialogue/Continue"));
    // Called directly, with no press and no frame, and the task is complete as soon as it returns.
    dialogue.OnContinue();
    EXPECT_TRUE(again.is_succeeded());
}

TEST_F(DialogueTest, ADoubleClickAnswersOnceAndAStrayClickAnswersNothing) {
    ScreenDialogue& dialogue = Load();
    // Taken as a reference so that it can be clicked repeatedly within one frame; Press would let
    // frames pass in between.
    auto& button = *driver.find("Dialogue/Continue")->get_component<plat::Button>();
    dialogue.SetActive(true);
    button.click();  // shown without a prompt: nothing to answer
    EXPECT_TRUE(dialogue.Active());
    dialogue.SetActive(false);

    plat::async::Task<bool> answer = dialogue.Prompt(DialogueType::OkCancel);
    int resumed = 0;
    auto caller = [&]() -> plat::async::Task<> {
        (void)co_await answer;
        ++resumed;
    };
    // Started before the clicks, so that the counter records each time the answer resumes a
    // caller.
    plat::async::Task<> waiting = caller();
    // Four attempts at one prompt. The first click answers true and the other three find nothing
    // to answer; the cancel comes last so that a late false overwriting the result would be
    // noticed.
    button.click();
    button.click();
    dialogue.OnContinue();
    dialogue.OnCancel();
    ASSERT_TRUE(answer.is_succeeded());
    EXPECT_TRUE(answer.result());
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(waiting.is_succeeded());

    plat::async::Task<bool> next = dialogue.Prompt(DialogueType::OkCancel);
    EXPECT_FALSE(next.is_done()) << "the extra clicks of the last prompt do not answer this one";
    Press("Dialogue/Cancel");
    ASSERT_TRUE(next.is_succeeded());
    EXPECT_FALSE(next.result());
}

TEST_F(DialogueTest, APromptWhoseDialogueIsHiddenOrUnloadedByOtherMeansEndsCanceled) {
    struct Case {
        const char* name;
        void (*end)(ScreenDialogue&);
        bool unloads;
    };
    // The second case deactivates the parent object and leaves the dialogue's own flag alone, so
    // the prompt has to notice being hidden from above as well.
    const std::vector<Case> cases = {
        {"hidden", [](ScreenDialogue& d) { d.SetActive(false); }, false},
        {"its layer hidden", [](ScreenDialogue& d) { d.owner().transform().parent()->owner().set_active(false); },
         false},
        {"unloaded", [](ScreenDialogue& d) { UIViews::Unload(d); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenDialogue& dialogue = Load();
        plat::async::Task<bool> answer = dialogue.Prompt(DialogueType::OkCancel);
        bool canceledSeen = false;
        auto caller = [&]() -> plat::async::Task<> {
            try {
                (void)co_await answer;
            } catch (const plat::OperationCanceledException&) {
                // Caught and not rethrown, so the caller's own task ends as succeeded although the
                // answer it awaited was canceled.
                canceledSeen = true;
            }
        };
        plat::async::Task<> waiting = caller();
        c.end(dialogue);
        harness.frame();
        ASSERT_TRUE(answer.is_done());
        EXPECT_TRUE(answer.is_canceled());
        EXPECT_TRUE(canceledSeen) << "the caller sees the cancellation";
        EXPECT_TRUE(waiting.is_succeeded());
        // An unloaded dialogue must not be touched again, so only the two hidden ones are asked a
        // second time.
        if (c.unloads) continue;

        // Shown again, it asks and answers as before.
        if (plat::Transform* layer = dialogue.owner().transform().parent()) layer->owner().set_active(true);
        // The layer was switched on again just before, which the second case needs: under an
        // inactive parent the dialogue could not be shown or pressed.
        plat::async::Task<bool> next = dialogue.Prompt(DialogueType::OkCancel);
        Press("Dialogue/Continue");
        ASSERT_TRUE(next.is_succeeded());
        EXPECT_TRUE(next.result());
        UIViews::Unload(dialogue);
        harness.frame();
    }
}

TEST_F(DialogueTest, TheDeleteDataDialogueTakesContinueOnlyWhileItsBoxIsTicked) {
    auto& dialogue = Load<ScreenDeleteData>("ScreenDeleteData");
    auto& tick = *driver.find("Dialogue/Tick")->get_component<plat::Toggle>();
    // Starting from a ticked box makes the check below mean something: were it unticked already, a
    // prompt that forgot to untick it would pass too.
    tick.set_without_notify(true);  // authored ticked: a showing unticks it
    plat::async::Task<bool> answer = dialogue.Prompt(DialogueType::OkCancel);
    EXPECT_FALSE(tick.is_on());
    // The driver returns the reason a press would fail, so an empty text means the button can be
    // pressed.
    EXPECT_NE(driver.why_not_pressable("Dialogue/Continue"), "") << "disabled until ticked";
    driver.set_toggle("Dialogue/Tick", true);
    harness.frames(2);
    EXPECT_EQ(driver.why_not_pressable("Dialogue/Continue"), "");
    driver.set_toggle("Dialogue/Tick", false);
    harness.frames(2);
    EXPECT_NE(driver.why_not_pressable("Dialogue/Continue"), "") << "disabled again when unticked";
    driver.set_toggle("Dialogue/Tick", true);
    harness.frames(2);
    Press("Dialogue/Continue");
    ASSERT_TRUE(answer.is_succeeded());
    EXPECT_TRUE(answer.result());

    // The box was left ticked by the answer above, so this prompt has to untick it again.
    plat::async::Task<bool> again = dialogue.Prompt(DialogueType::OkCancel);
    EXPECT_FALSE(tick.is_on()) << "unticked at every showing";
    EXPECT_NE(driver.why_not_pressable("Dialogue/Continue"), "");
    Press("Dialogue/Cancel");
    ASSERT_TRUE(again.is_succeeded());
    EXPECT_FALSE(again.result()) << "cancel answers whatever the box";
}

TEST_F(UITest, TheBootScreenStartsAtZeroAndFollowsProgressButNotFailures) {
    // Built inactive with the slider at 0.7, so the 0 read after showing must have been set by the
    // screen.
    plat::SceneObject& object = Build(ObjectNode("Boot")
                                          .active(false)
                                          .component("ScreenBootstrap", R"({"_progress": {"ref": 3}})")
                                          .component("Slider", R"({"minValue": 0, "maxValue": 1, "value": 0.7})", 3));
    auto& screen = *object.get_component<ScreenBootstrap>();
    auto& slider = *object.get_component<plat::Slider>();
    screen.SetActive(true);
    EXPECT_EQ(slider.value(), 0.0f) << "at 0 when shown";
    // The repeated 0.5 checks that a report without progress leaves the slider where it is. These
    // values are exact in binary floating point, so they can be compared for equality.
    for (const float total : {0.25f, 0.5f, 0.5f, 0.75f}) {
        screen.OnBootstrapProgress(BootstrapProgress{total, "initialize", 1.0f});
        EXPECT_EQ(slider.value(), total);
    }
    screen.OnBootstrapFailure(BootstrapFailure{"initialize", "errorpopup", nullptr});
    EXPECT_EQ(slider.value(), 0.75f) << "a failure leaves it";
}

// The least a start-up item needs to run: a null log and a default token.
class NoContext final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return _log; }
    plat::async::CancellationToken Token() const override { return {}; }

private:
    common::Log _log = common::Log::Null();
};

TEST_F(DialogueTest, TheErrorPopupItemKeepsAnInactiveDialogueOnTheErrorPopupLayerOrFails) {
    auto services = std::make_shared<Services>();
    const NoContext context;
    const std::string guid = content.template_asset(DialogueNode("Error", "ScreenDialogue"));
    // The bootstrapper is a temporary that is gone after this statement, while its task may still
    // be loading, so the task must not rely on it. The context is a local and lives through the
    // whole test.
    plat::async::Task<> item =
        ErrorScreenBootstrapper(services, UIScreenReference<ScreenDialogue>(guid)).Execute(context);
    ASSERT_TRUE(harness.complete(item));
    ASSERT_TRUE(item.is_succeeded()) << plat::message_of(item.exception());
    ScreenDialogue* error = services->ErrorScreen();
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->Active());
    // The layer lists the dialogue although it is inactive, and holds nothing else.
    const std::vector<UIScreen*> held = UIViews::Get(Views::ErrorPopup()).Screens();
    EXPECT_EQ(held, std::vector<UIScreen*>{error});

    // Two ways to fail: an id that no template was made for, and a template that loads but carries
    // a PlainScreen where a ScreenDialogue is wanted.
    for (const std::string& bad : {std::string("00000000000000000000000000000bad"),
                                   content.template_asset(ObjectNode("NotADialogue").component("PlainScreen"))}) {
        // New services for each round, so the dialogue kept by the successful run cannot be
        // mistaken for one kept by a failing run.
        auto other = std::make_shared<Services>();
        plat::async::Task<> failing =
            ErrorScreenBootstrapper(other, UIScreenReference<ScreenDialogue>(bad)).Execute(context);
        // This only says that the task ended, which a failed one does as well; the fault is
        // checked separately below.
        ASSERT_TRUE(harness.complete(failing));
        EXPECT_TRUE(failing.is_faulted()) << bad;
        EXPECT_NE(failing.exception(), nullptr);
        EXPECT_EQ(other->ErrorScreen(), nullptr) << "no dialogue is kept";
    }

    // Unloaded behind the services' back: they must then answer null and not a pointer to a
    // dialogue that no longer exists.
    UIViews::Unload(*error);
    harness.frame();
    EXPECT_EQ(services->ErrorScreen(), nullptr) << "a dialogue gone by other means is not handed out";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
