// The shipped start-up failing in "initialize" while the error dialogue is still loading: the
// host goes on stepping frames after the failure, as a game that stays on its error popup does,
// and nothing may touch what start-up has freed by then.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bootstrap/engine_hooks.hpp"
#include "bootstrap/entrypoint.hpp"
#include "core/settings/settings.hpp"
#include "platform/base/console.hpp"
#include "platform/package/package_files.hpp"
#include "platform/testing/engine_harness.hpp"
#include "shipped_content_options.hpp"
#include "support/fresh_localization.hpp"
#include "support/temp_folder.hpp"
#include "ui/dialogues/screen_dialogue.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {
namespace {

// The shipped content without the localization manifest: "localization" fails, and the error
// dialogue, answered 30 frames late, is still loading then.
std::filesystem::path ContentWithoutManifest(const zarn::testing::TempFolder& folder) {
    std::filesystem::copy(ZARN_SOURCE_DIR "/content", folder.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder.path() / "package" / "localization" / "manifest.json");
    return folder.path();
}

class BootstrapperFailure : public ::testing::Test {
protected:
    BootstrapperFailure() {
        common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(content / "package"));
        InstallAnalytics(harness.engine());
    }

    plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options = ShippedContentOptions();
        options.content_root = content;
        return options;
    }

    plat::ConsoleCapture console;
    zarn::testing::FreshLocalization freshLocalization;
    zarn::testing::TempFolder folder;
    std::filesystem::path content = ContentWithoutManifest(folder);
    plat::testing::EngineHarness harness{Options()};
};

TEST_F(BootstrapperFailure, AFailedInitializeWaitsForTheErrorDialogueAndFramesGoOnSafelyAfterIt) {
    harness.catalog().set_latency(plat::LoadLatency::immediate());
    auto scene = harness.catalog().load_scene(plat::AssetKey("first_scene"));
    ASSERT_FALSE(scene.failed()) << scene.error();
    harness.catalog().set_latency(plat::LoadLatency::after_frames(30));
    Entrypoint* entry = harness.engine().find_object_of_type<Entrypoint>();
    ASSERT_NE(entry, nullptr);

    ASSERT_TRUE(harness.until([&] { return entry->State() == EntryPointState::Error; }, 600));
    const std::vector<UIScreen*> popups = UIViews::Get(Views::ErrorPopup()).Screens();
    ASSERT_EQ(popups.size(), 1u) << "the failure is reported once the error dialogue has loaded, not before";
    EXPECT_NE(dynamic_cast<ScreenDialogue*>(popups.front()), nullptr);
    EXPECT_FALSE(popups.front()->Active());
    bool named = false;
    for (const std::string& text : console.texts())
        named = named || (text.find("Exception in bootstrap: ") != std::string::npos &&
                          text.find("The localization load loaded no culture") != std::string::npos);
    EXPECT_TRUE(named) << "the failure names the item's cause";

    harness.frames(60);
    EXPECT_EQ(entry->State(), EntryPointState::Error);
    EXPECT_EQ(entry->Systems(), nullptr) << "no game systems after a failed start-up";
    EXPECT_EQ(UIViews::Get(Views::ErrorPopup()).Screens(), popups) << "the game stays on the error popup's layer";
}

}  // namespace
}  // namespace zarn::tubeway2
