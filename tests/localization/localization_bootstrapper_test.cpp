// The start-up item "localization": it installs the system from the settings and loads English,
// and fails when that leaves no culture loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/log/log.hpp"
#include "core/settings/settings.hpp"
#include "localization/fonts/register_font_types.hpp"
#include "localization/model/localization.hpp"
#include "localization/system/localization_bootstrapper.hpp"
#include "platform/base/errors.hpp"
#include "platform/package/package_files.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/cultures.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/text/text_settings.hpp"
#include "support/fresh_localization.hpp"
#include "support/temp_folder.hpp"

namespace zarn::localization {
namespace {

// The least an item needs to run: a log that drops its lines and a default token that never
// cancels.
class NoContext final : public tubeway2::IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Log::Null(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

// Runs the item on a content folder; the failure's message, or empty on success.
std::string RunItem(const std::filesystem::path& content) {
    plat::testing::HarnessOptions options;
    options.content_root = content;
    plat::testing::EngineHarness harness(options);
    // Settings are process-wide and have to be configured before Execute, which takes the
    // localization settings from them. The harness comes first because it supplies the persistent
    // path.
    common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(content / "package"));
    LocalizationBootstrapper item;
    const NoContext context;
    auto run = item.Execute(context);
    // EXPECT, not ASSERT, because ASSERT works only in functions that return void.
    EXPECT_TRUE(harness.complete(run));
    // Only the settings are reset. The installed localization stays, so callers can still query
    // Localization after the engine here is gone.
    common::Settings::Reset();
    return run.is_faulted() ? plat::message_of(run.exception()) : std::string();
}

// Runs the item twice, on the shipped content and on a copy without its manifest, to show both
// outcomes.
TEST(LocalizationBootstrapper, LoadsEnglishAndFailsWhenNoCultureLoads) {
    {
        // The inner braces end this object before the second run creates its own.
        const zarn::testing::FreshLocalization fresh;
        EXPECT_EQ(RunItem(ZARN_SOURCE_DIR "/content"), "");
        // Stops the test before the next line would dereference an empty culture.
        ASSERT_TRUE(Localization::CurrentCulture());
        EXPECT_EQ(Localization::CurrentCulture()->name, "en");
        EXPECT_EQ(Localization::GetString("ui.multiplier.title"), "Multiplier");
    }
    const zarn::testing::FreshLocalization fresh;
    zarn::testing::TempFolder content;
    // Works on a copy, so that removing the manifest leaves the source tree untouched.
    std::filesystem::copy(ZARN_SOURCE_DIR "/content", content.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "package/localization/manifest.json");
    const std::string failure = RunItem(content.path());
    // Matches only the start, as the details of the cause follow the colon.
    EXPECT_EQ(failure.rfind("The localization load loaded no culture: ", 0), 0u) << failure;
    EXPECT_NE(failure.find("package/localization/manifest.json"), std::string::npos)
        << "the failure names the file it could not read: " << failure;
    EXPECT_TRUE(Localization::IsInitialized()) << "the system stays installed";
    // With no culture loaded, a lookup returns the text "null" instead of throwing.
    EXPECT_EQ(Localization::GetString("ui.multiplier.title"), "null");
}

// The system the item installs takes its font maps from the shipped settings: Arabic adds its
// fonts, English takes them out again.
TEST(LocalizationBootstrapper, TheInstalledSystemInstallsTheShippedArabicFonts) {
    const zarn::testing::FreshLocalization fresh;
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    // RunItem does without these types; here the font assets themselves are loaded and inspected.
    options.register_types = [](plat::TypeRegistry& registry) {
        plat::register_render_types(registry);
        register_font_types(registry);
    };
    plat::testing::EngineHarness harness(options);
    // The settings come from the same content folder as the engine's assets, so the addresses in
    // the font maps can be found in its catalog.
    common::Settings::Configure(harness.persistent_path(), plat::PackageFiles(options.content_root / "package"));
    LocalizationBootstrapper item;
    const NoContext context;
    auto run = item.Execute(context);
    ASSERT_TRUE(harness.complete(run));
    // A fault here would leave no system to switch languages with, so the test stops.
    ASSERT_FALSE(run.is_faulted());

    // A reference to the live settings, so the checks below see each change that Load makes.
    const plat::TextSettings& text = plat::text_settings(harness.engine());
    ASSERT_NE(text.default_font_asset, nullptr);
    // Load takes a pointer, so the culture needs a named object that lives through the call.
    const plat::Culture arabic = plat::text::find_culture("ar");
    Localization::Load(&arabic);
    ASSERT_EQ(text.fallback_font_assets.size(), 1u);
    EXPECT_EQ(text.fallback_font_assets[0]->name(), "NotoSansArabic");
    // The two lists show that both kinds of font map took effect: the global list, and the default
    // font's own list.
    ASSERT_EQ(text.default_font_asset->fallback_font_assets.size(), 1u);

    const plat::Culture english = plat::text::find_culture("en");
    Localization::Load(&english);
    // Both lists have to be empty again, or Arabic fonts would stay behind after the switch to
    // English.
    EXPECT_TRUE(text.fallback_font_assets.empty());
    EXPECT_TRUE(text.default_font_asset->fallback_font_assets.empty());
    // Comes last, so the settings stay configured through both language switches.
    common::Settings::Reset();
}

}  // namespace
}  // namespace zarn::localization
