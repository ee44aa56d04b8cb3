#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localization/loader_sources.hpp"
#include "platform/text/cultures.hpp"

namespace zarn::localization {
namespace {

// Editors on some systems save UTF-8 with a leading byte-order mark; the manifest and the
// translations then load as they would without one, from either source.
TEST(ByteOrderMark, TheManifestAndATranslationLoadWithOne) {
    const std::string mark = "\xEF\xBB\xBF";
    for (const bool catalog : {true, false}) {
        SCOPED_TRACE(catalog ? "catalog" : "package");
        std::unique_ptr<testing::LoaderSource> source;
        if (catalog) source = std::make_unique<testing::CatalogSource>();
        else source = std::make_unique<testing::PackageSource>();
        source->Put("manifest", mark + R"({"LanguageCodeToHash": {"en": "h1"}, "OriginalHash": null})");
        source->Put("en", mark + R"({"ui.title": "Run"})");
        auto loader = source->MakeLoader();
        const auto cultures = loader->LoadCultures();
        ASSERT_EQ(cultures.size(), 1u);
        EXPECT_EQ(cultures[0].name, "en");
        EXPECT_EQ(loader->LoadTranslation(plat::text::find_culture("en")), (Translations{{"ui.title", "Run"}}));
    }
}

}  // namespace
}  // namespace zarn::localization
