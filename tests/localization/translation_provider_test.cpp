// The provider's texts: plural forms by rule, missing keys, and right-to-left shaping with its
// placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/loader_sources.hpp"
#include "localization/loaders/asset_catalog_localization_loader.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/model/localization.hpp"
#include "localization/plurals/pluralization_helper.hpp"
#include "localization/system/default_localization_system.hpp"
#include "localization/system/default_translation_provider.hpp"
#include "localization/transformers/arabic_transformer.hpp"
#include "localization/transformers/transformer_helper.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"
#include "platform/text/shaping.hpp"
#include "support/fresh_localization.hpp"

namespace zarn::localization {
namespace {

const plat::Culture& C(const char* name) { return plat::text::find_culture(name); }

// Takes both the plural rule and the transformer from the one culture, so a test cannot pair a
// language with another language's rule. The transformer is null for left-to-right cultures.
DefaultTranslationProvider Provider(const char* culture, Translations texts) {
    const plat::Culture& c = C(culture);
    return DefaultTranslationProvider(common::Logs::Localization(), c, std::move(texts), PluralizationHelper::Get(c),
                                      u';', TransformerHelper::Get(c));
}

std::string Shaped(const std::string& text) { return plat::text::shape_for_display(text); }

// Cuts at each semicolon and keeps empty parts, so indexes stay in step with the forms. "{0}
// coin;{0} coins" has its semicolon at 8: the first part is characters 0 to 7 and the rest starts
// at 9. A text without a semicolon comes back as one part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(';', from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

TEST(TranslationProvider, PluralsUseTheMagnitudeAndWarnOnTheWrongNumberOfForms) {
    const DefaultTranslationProvider english = Provider("en", {{"coins", "{0} coin;{0} coins"}, {"bare", "coins"}});
    // The capture lives to the end of the test, so the warning counts below are running totals.
    plat::testing::LogCapture log;
    EXPECT_EQ(english.GetPlural("coins", 1), "{0} coin");
    EXPECT_EQ(english.GetPlural("coins", -1), "{0} coin") << "a negative number uses its magnitude";
    EXPECT_EQ(english.GetPlural("coins", -7), "{0} coins");
    // The smallest int32 has no positive counterpart of its own type. Its magnitude, 2147483648,
    // needs a wider or unsigned type and takes the plural form.
    EXPECT_EQ(english.GetPlural("coins", std::numeric_limits<std::int32_t>::min()), "{0} coins");
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 0u);

    EXPECT_EQ(english.GetPlural("bare", 3), "coins") << "no delimiter: the whole text";
    EXPECT_TRUE(log.contains("Wrong amount of pluralizations. Expected 2. Got 1. Returning first pluralization"));
    EXPECT_EQ(english.GetPlural("absent", 3), "Missing key: absent");
    // The missing-key message goes through the same check on the number of forms, so with English
    // it adds a second warning to the one from "bare".
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 2u) << "a missing key has one form, not two";

    const DefaultTranslationProvider japanese = Provider("ja", {});
    EXPECT_EQ(japanese.GetPlural("absent", 3), "Missing key: absent");
    // The total stays at 2: a single text satisfies a rule with one form, so nothing is logged for
    // Japanese.
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 2u) << "one form is what a one-form rule expects";
}

TEST(TranslationProvider, EveryRuleGivesOneOfItsFormsForTheMostNegativeNumber) {
    for (const char* culture : {"cy", "ar", "ru", "ga", "br", "mt", "sl", "lv", "ro", "en", "ja"}) {
        SCOPED_TRACE(culture);
        const auto rule = PluralizationHelper::Get(C(culture));
        std::string text;
        std::vector<std::string> forms;
        // Builds one distinct text per form, such as "f0;f1;f2" for a rule with three, so that the
        // returned text shows which form was picked.
        for (std::int32_t i = 0; i < rule->PluralForms(); ++i) {
            forms.push_back("f" + std::to_string(i));
            text += (i ? ";" : "") + forms.back();
        }
        // The transformer is null even for Arabic, so the names come back unshaped and can be
        // compared directly.
        const DefaultTranslationProvider provider(common::Logs::Localization(), C(culture), {{"k", text}},
                                                  PluralizationHelper::Get(C(culture)), u';', nullptr);
        const std::string form = provider.GetPlural("k", std::numeric_limits<std::int32_t>::min());
        // Which form is right differs by language; what counts here is that the magnitude leads to
        // one of them and not outside the list.
        EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end()) << form;
    }
}

TEST(TranslationProvider, TheShippedArabicAndRussianPluralTextsPickTheirForms) {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    // Comes before the loader, which is given no path of its own and reads from the content root
    // set in the harness options.
    plat::testing::EngineHarness harness(options);
    AssetCatalogLocalizationLoader loader(common::Logs::Localization());
    const std::int32_t numbers[] = {0, 1, 2, 3, 5, 11, 21, 100, 111};
    struct Case {
        const char* culture;
        // One expected form index per entry of numbers, in the same order. In the last column, 111
        // takes form 2 in Russian and form 4 in Arabic.
        std::size_t forms[std::size(numbers)];
        bool shaped;
    };
    const Case cases[] = {
        {"ru", {2, 0, 1, 1, 2, 2, 0, 2, 2}, false},
        {"ar", {5, 0, 1, 2, 2, 4, 4, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        Translations texts = loader.LoadTranslation(C(c.culture));
        // The forms and the title are copied out first, because texts is moved into the provider
        // below and must not be read afterwards.
        const std::vector<std::string> forms = Split(texts.at("meta.currency.coins.count"));
        const std::string title = texts.at("ui.multiplier.title");
        const DefaultTranslationProvider provider = Provider(c.culture, std::move(texts));
        EXPECT_EQ(provider.GetString("ui.multiplier.title"), c.shaped ? Shaped(title) : title)
            << "a text is the file's, shaped when right to left";
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            // Throws when the file has fewer forms than the table expects, so a text that is too
            // short fails here rather than reading past the end.
            const std::string& form = forms.at(c.forms[i]);
            // The expected text shapes the chosen form by itself. Shaping the joined text could
            // move the forms around their semicolons.
            EXPECT_EQ(provider.GetPlural("meta.currency.coins.count", numbers[i]), c.shaped ? Shaped(form) : form)
                << numbers[i];
        }
    }
}

TEST(TranslationProvider, RightToLeftTextsAreShapedWithTheirPlaceholdersAsWritten) {
    const std::string word = "عملة";
    const DefaultTranslationProvider arabic = Provider("ar", {{"plain", word},
                                                              {"count", word + " {0}"},
                                                              {"chance", word + " {0:0.##}"},
                                                              {"both", "{0} " + word + " {0:0.##}"}});
    EXPECT_TRUE(arabic.IsRightToLeftText());
    EXPECT_EQ(arabic.GetString("plain"), Shaped(word));
    // Guards the comparison above, which would also hold if shaping returned its input unchanged.
    EXPECT_NE(arabic.GetString("plain"), word) << "shaping changes the letters";
    // The message for a missing key is shaped like any other text of a right-to-left culture.
    EXPECT_EQ(arabic.GetString("absent"), Shaped("Missing key: absent"));
    EXPECT_EQ(arabic.GetString("count"), Shaped(word + " {0}"));

    struct Case {
        const char* key;
        // How often "{0}" and "{0:0.##}" must occur in the shaped text.
        int plain, number;
    };
    for (const Case& c : {Case{"count", 1, 0}, Case{"chance", 0, 1}, Case{"both", 1, 1}}) {
        SCOPED_TRACE(c.key);
        std::string text = arabic.GetString(c.key);
        int numbers = 0, plains = 0;
        // Erases each hit so that the next search moves on; 8 and 3 are the lengths of the two
        // placeholders. Neither contains the other, so the passes do not count the same one twice.
        // A placeholder whose characters had been reversed would not be found, and its count would
        // be 0.
        for (std::size_t at; (at = text.find("{0:0.##}")) != std::string::npos; ++numbers) text.erase(at, 8);
        for (std::size_t at; (at = text.find("{0}")) != std::string::npos; ++plains) text.erase(at, 3);
        EXPECT_EQ(numbers, c.number);
        EXPECT_EQ(plains, c.plain);
    }
    const std::string both = arabic.GetString("both");
    // Stored as "{0} word {0:0.##}", the text has its formatted placeholder in front once it is in
    // display order.
    EXPECT_LT(both.find("{0:0.##}"), both.find("{0}")) << "right to left: the first placeholder shows last\n" << both;

    EXPECT_FALSE(Provider("en", {}).IsRightToLeftText());
}

TEST(TranslationProvider, EveryRightToLeftCultureGetsTheTransformer) {
    for (const char* culture : {"ar", "he", "fa", "ur"})
        EXPECT_NE(TransformerHelper::Get(C(culture)), nullptr) << culture;
    for (const char* culture : {"en", "ru", "ja", "pt-BR"})
        EXPECT_EQ(TransformerHelper::Get(C(culture)), nullptr) << culture;

    // Must precede Initialize, which installs a system in state that other tests share.
    zarn::testing::FreshLocalization fresh;
    testing::CatalogSource catalog;
    // The manifest names the languages, and the entries put below under the same codes hold their
    // texts.
    catalog.Put("manifest", R"({"OriginalHash": null, "LanguageCodeToHash": {"he": "", "fa": "", "en": ""}})");
    catalog.Put("he", R"({"greeting": "שלום"})");
    catalog.Put("fa", R"({"greeting": "سلام"})");
    catalog.Put("en", R"({"greeting": "hello"})");
    Localization::Initialize(std::make_shared<DefaultLocalizationSystem>(
        common::Logs::Localization(), catalog.MakeLoader(), DefaultLocalizationSystem::FontLoaders{},
        std::make_unique<testing::FakePreferences>(), u';'));
    for (const char* culture : {"he", "fa"}) {
        Localization::Load(&C(culture));
        EXPECT_TRUE(Localization::IsRightToLeftText()) << culture;
    }
    // Persian was loaded last in the loop, so Hebrew has to be loaded again before its text is
    // read.
    Localization::Load(&C("he"));
    EXPECT_EQ(Localization::GetString("greeting"), Shaped("שלום"));
    Localization::Load(&C("en"));
    // Loading English after Hebrew must clear the direction, not keep that of the previous
    // language.
    EXPECT_FALSE(Localization::IsRightToLeftText());
}

}  // namespace
}  // namespace zarn::localization
