// Values of the shipped content that could only leave the game stuck, with nothing logged, are
// refused when their asset loads, by a message that names the file and the object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/asset_catalog.hpp"
#include "platform/testing/engine_harness.hpp"
#include "register_all_types.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

using Json = nlohmann::json;

// Anything but an object gives false, as does a missing key or a value that is not a string, so
// callers may pass any node of the tree.
bool Is(const Json& node, const char* key, const std::string& value) {
    const auto it = node.is_object() ? node.find(key) : node.end();
    return node.is_object() && it != node.end() && it->is_string() && *it == value;
}

// The first object node or component of the tree whose "type" is type.
Json* FindTyped(Json& node, const std::string& type) {
    // A node is tested before its children, so an outer match wins over one nested inside it. The
    // pointer returned leads into the caller's document, and an edit through it changes that
    // document.
    if (Is(node, "type", type)) return &node;
    if (node.is_object() || node.is_array())
        for (Json& child : node)
            if (Json* found = FindTyped(child, type)) return found;
    return nullptr;
}

// One row is one edit to one shipped asset and the outcome expected when it loads.
struct Case {
    const char* change;
    const char* file;      // under the content folder
    // Matters only where the file holds an array of assets; a file with a single asset is taken as
    // it is.
    const char* envelope;  // the asset's name in that file
    const char* type;      // the edit is on this component of the asset; null: on the asset's data
    std::function<void(Json&)> edit;
    // Looked for as a part of the load error, so a row may give just the telling fragment.
    const char* refusal;  // empty: the asset still loads
};

// Moves marker 1 of the first track, the one the refusals call Signal_ChangeStateRunOver, and
// leaves the timeline's duration alone.
void SetEndRunSignal(Json& data, double time) { data["tracks"][0]["markers"][1]["time"] = time; }

// The rows come in pairs around a limit where there is one. A signal at 3 s is refused on a 2.5 s
// timeline but one at 2.5 s loads, so the end itself counts as inside; a countdown of 60 s loads
// and one of 1e30 s does not. Rows with an empty edit check that shipped values which look odd,
// such as a 0 s timeline or a dialogue without a cancel button, are still accepted.
const Case kCases[] = {
    {"EndRun's RunOver signal after its 2.5 s end", "catalog/game/configs/timelines.json", "EndRun", nullptr,
     [](Json& d) { SetEndRunSignal(d, 3.0); },
     "TimelineAsset 'EndRun': its marker 1 on the track 'Signals' (the signal Signal_ChangeStateRunOver) at 3 s is "
     "outside the timeline (0 to 2.5 s), so it would never fire"},
    {"EndRun's RunOver signal at 1e30 s", "catalog/game/configs/timelines.json", "EndRun", nullptr,
     [](Json& d) { SetEndRunSignal(d, 1e30); }, "(the signal Signal_ChangeStateRunOver) at 1E+30 s is outside"},
    {"EndRun's RunOver signal at its very end", "catalog/game/configs/timelines.json", "EndRun", nullptr,
     [](Json& d) { SetEndRunSignal(d, 2.5); }, ""},
    {"an EndRun of 0 s", "catalog/game/configs/timelines.json", "EndRun", nullptr, [](Json& d) { d["duration"] = 0; },
     "TimelineAsset 'EndRun': its marker 0 on its marker track at 2.1 s is outside the timeline (0 to 0 s)"},
    {"an EndRun of -1 s", "catalog/game/configs/timelines.json", "EndRun", nullptr, [](Json& d) { d["duration"] = -1; },
     "TimelineAsset 'EndRun': its duration of -1 s is not a length of time"},
    {"RunTerminated as shipped: 0 s, its signal at 0 s", "catalog/game/configs/timelines.json", "RunTerminated",
     nullptr, [](Json&) {}, ""},
    {"the run-over screen without its continue button", "catalog/game/ui/screen_run_over.json", "ScreenRunOver",
     "ScreenRunOver", [](Json& c) { c.erase("_continueButton"); },
     "ScreenRunOver on 'ScreenRunOver': its required reference _continueButton is not set"},
    {"the run-over screen without its score", "catalog/game/ui/screen_run_over.json", "ScreenRunOver", "ScreenRunOver",
     [](Json& c) { c.erase("_score"); }, "ScreenRunOver on 'ScreenRunOver': its required reference _score is not set"},
    {"a pause countdown of 1e30 s", "catalog/game/ui/screen_pause.json", "ScreenPause", "ScreenPause",
     [](Json& c) { c["_timeToResume"] = 1e30; },
     "ScreenPause on 'ScreenPause': its _timeToResume of 1E+30 s is not a countdown of 0 to 60 s"},
    {"a pause countdown of a minute", "catalog/game/ui/screen_pause.json", "ScreenPause", "ScreenPause",
     [](Json& c) { c["_timeToResume"] = 60; }, ""},
    {"the pause screen without its resume button", "catalog/game/ui/screen_pause.json", "ScreenPause", "ScreenPause",
     [](Json& c) { c.erase("_resumeGame"); },
     "ScreenPause on 'ScreenPause': its required reference _resumeGame is not set"},
    {"the home screen without its tap to start", "catalog/game/ui/home_screen.json", "ScreenMain", "ScreenMain",
     [](Json& c) { c.erase("_tapToStartTouchable"); },
     "ScreenMain on 'ScreenMain': its required reference _tapToStartTouchable is not set"},
    {"the revive screen without its revive button", "catalog/game/ui/screen_revive.json", "ScreenRevive",
     "ScreenRevive", [](Json& c) { c.erase("_reviveButton"); },
     "ScreenRevive on 'ScreenRevive': its required reference _reviveButton is not set"},
    {"the run screen without its pause button", "catalog/game/ui/run_screen.json", "ScreenRun", "ScreenRun",
     [](Json& c) { c.erase("_pause"); }, "ScreenRun on 'ScreenRun': its required reference _pause is not set"},
    {"the run screen's board bar without its slider", "catalog/game/ui/run_screen.json", "ScreenRun", "ScreenRun",
     [](Json& c) { c["_boardSlider"].erase("_slider"); },
     "ScreenRun on 'ScreenRun': its required reference _boardSlider._slider is not set"},
    {"a power-up slot of the run screen without its widget", "catalog/game/ui/run_screen.json", "ScreenRun",
     "ScreenRun", [](Json& c) { c["_powerupWidgets"][0].erase("Widget"); },
     "ScreenRun on 'ScreenRun': its power-up slot 0 ("},
    {"the boot screen without its progress bar", "catalog/game/ui/screen_bootstrap.json", "ScreenBootstrap",
     "ScreenBootstrap", [](Json& c) { c.erase("_progress"); },
     "ScreenBootstrap on 'ScreenBootstrap': its required reference _progress is not set"},
    {"the error dialogue without its continue button", "catalog/game/ui/screen_error_dialogue.json",
     "ScreenErrorDialogue", "ScreenDialogue", [](Json& c) { c.erase("_buttonContinue"); },
     "ScreenDialogue on 'ScreenErrorDialogue': its required reference _buttonContinue is not set"},
    {"the error dialogue without its cancel button, as shipped", "catalog/game/ui/screen_error_dialogue.json",
     "ScreenErrorDialogue", "ScreenDialogue", [](Json&) {}, ""},
};

// Each row runs on its own full copy of the content with its own harness, so an edit reaches
// neither the source folder nor the next row.
TEST(ContentLoadErrors, AValueThatCouldOnlyStallTheGameFailsItsAssetNamingFileAndObject) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.change);
        testing::TempFolder content;
        std::filesystem::copy(ZARN_SOURCE_DIR "/content", content.path(), std::filesystem::copy_options::recursive);
        Json doc;
        std::ifstream(content / c.file) >> doc;
        // A file is either one asset or an array of them. For an array the pointer stays null
        // until a name matches, and the assertion below then catches a row whose asset is not in
        // the file.
        Json* envelope = doc.is_array() ? nullptr : &doc;
        for (std::size_t i = 0; doc.is_array() && i < doc.size(); ++i)
            if (Is(doc[i], "name", c.envelope)) envelope = &doc[i];
        ASSERT_NE(envelope, nullptr);
        // Timeline rows have no type and edit the asset's data directly; screen rows edit the
        // first node of their type found inside it.
        Json* target = c.type ? FindTyped((*envelope)["data"], c.type) : &(*envelope)["data"];
        ASSERT_NE(target, nullptr);
        c.edit(*target);
        // The asset is loaded by its guid, which lies beside "data" and so is untouched by the
        // edit.
        const std::string guid = (*envelope)["guid"];
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the harness is built on the folder.
        std::ofstream(content / c.file) << doc.dump(1);

        plat::testing::HarnessOptions options;
        options.content_root = content.path();
        options.register_types = zarn::register_all_types;
        plat::testing::EngineHarness harness(options);
        // Loading as the base type lets the same line serve timelines and screens.
        plat::LoadHandle<plat::Object> load = harness.catalog().load<plat::Object>(plat::AssetKey(guid));
        // Only asks that the load came to an end; whether it failed is judged below.
        ASSERT_TRUE(harness.complete(load));
        if (std::string(c.refusal).empty()) {
            EXPECT_FALSE(load.failed()) << load.error();
        } else {
            EXPECT_TRUE(load.failed());
            // Two parts are checked: the message must name the edited file, and must also give the
            // row's own reason, so a failure from some other cause does not pass.
            EXPECT_NE(load.error().find(std::string("from ") + c.file + " failed"), std::string::npos) << load.error();
            EXPECT_NE(load.error().find(c.refusal), std::string::npos) << load.error();
        }
        // Given back while the harness and its catalog still exist. The harness is then destroyed
        // before the folder it was reading, being declared after it.
        load.release();
    }
}

}  // namespace
}  // namespace zarn::tubeway2
