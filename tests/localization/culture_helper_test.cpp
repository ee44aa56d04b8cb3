/*
 * Checks how device locale data is turned into one of the cultures the game offers. The Sanitize
 * tests cover the first stage, from raw identifier to culture name. The DeviceCulture tests then
 * feed a locale identifier and a language code into the harness's device and follow the choice:
 * identifier, then language, then English. The last tests cover failing device queries and the
 * lookup helpers.
 */
#include "localization/cultures/culture_helper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"

namespace zarn::localization {
namespace {

std::vector<plat::Culture> Offered(std::initializer_list<const char*> names) {
    std::vector<plat::Culture> out;
    for (const char* name : names) out.push_back(plat::text::find_culture(name));
    return out;
}

TEST(CultureHelperSanitize, IdentifiersBecomeCultureNames) {
    // Null and empty input both give no name, and a bare zh in either case becomes zh-CN. A
    // Chinese identifier with a script keeps only language and script, so zh_Hans_CN gives
    // zh-hans. Elsewhere the parts all stay and underscores become hyphens, as in sr-Latn-RS.
    const std::pair<std::optional<std::string>, std::optional<std::string>> rows[] = {
        {std::nullopt, std::nullopt}, {"", std::nullopt},           {"zh", "zh-CN"},           {"ZH", "zh-CN"},
        {"zh_TW", "zh-tw"},           {"zh_Hans_CN", "zh-hans"},    {"zh-Hant-TW", "zh-hant"}, {"pt_BR", "pt-BR"},
        {"en-US", "en-US"},           {"sr_Latn_RS", "sr-Latn-RS"},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(CultureHelper::Sanitize(in), out) << in.value_or("<none>");

    // Called alone, this step still returns underscores. Four parts shrink to the first and third,
    // and a hyphen becomes an underscore only in the identifier that has no underscore yet: a-b
    // changes, a_b-c does not.
    EXPECT_EQ(CultureHelper::SanitizeChinese("a_b_c_d"), "a_c");
    EXPECT_EQ(CultureHelper::SanitizeChinese("a-b"), "a_b");
    EXPECT_EQ(CultureHelper::SanitizeChinese("a_b-c"), "a_b-c");
    EXPECT_EQ(CultureHelper::SanitizeChinese("zh"), "zh");
}

class DeviceCultureTest : public ::testing::Test {
protected:
    const plat::Culture& DeviceCulture(const char* locale, const char* language,
                                       const std::vector<plat::Culture>& offered) {
        _harness.engine().device().locale_identifier = locale;
        _harness.engine().device().language_code = language;
        // Cleared before the query, so FellBack() and the log checks speak of this call alone.
        _log.clear();
        return CultureHelper::GetDeviceCulture(offered);
    }
    // A direct match on English and the fallback to English return the same culture; the log line
    // is what tells them apart.
    bool FellBack() const { return _log.contains("is invalid. Using fallback language: en."); }

    plat::testing::EngineHarness _harness;
    plat::testing::LogCapture _log;
};

TEST_F(DeviceCultureTest, ByIdentifierThenByLanguageThenEnglish) {
    struct Row {
        const char* locale;
        const char* language;
        std::initializer_list<const char*> offered;
        const char* culture;
        bool fallback;
    };
    // With zh_TW, zh and only zh-Hans offered, no traditional culture matches, and the language
    // step does not settle for the simplified one either, so English is returned and logged as a
    // fallback. With the language en and English offered, the same identifier reaches en without
    // one.
    const Row rows[] = {
        {"pt_BR", "pt", {"en", "pt-BR"}, "pt-BR", false},
        {"en_GB", "en", {"ar", "en"}, "en", false},  // en-GB is not offered, its language is
        {"xx_YY", "ru", {"en", "ru"}, "ru", false},
        {"", "iw", {"en", "he"}, "he", false},
        {"", "IW", {"en", "he"}, "en", true},  // only the lower-case code is an old Java code
        {"zh_TW", "zh", {"zh-TW", "en"}, "zh-TW", false},
        {"zh_Hant_TW", "zh", {"zh-Hans", "zh-HK"}, "zh-HK", false},  // first of the traditional list
        {"zh_Hans_CN", "zh", {"zh-Hans"}, "zh-Hans", false},
        {"zh", "zh", {"zh-CN", "zh-Hans"}, "zh-CN", false},
        {"zh_TW", "en", {"zh-Hans", "en"}, "en", false},  // no traditional culture: the language step
        {"zh_TW", "zh", {"zh-Hans"}, "en", true},
        {"fr_FR", "fr", {"ar", "ru"}, "en", true},  // English even when it is not offered
        {"", "", {"en"}, "en", true},
    };
    for (const Row& r : rows) {
        const plat::Culture& c = DeviceCulture(r.locale, r.language, Offered(r.offered));
        EXPECT_EQ(c.name, r.culture) << r.locale << " / " << r.language;
        EXPECT_EQ(FellBack(), r.fallback) << r.locale << " / " << r.language;
    }
    DeviceCulture("fr_FR", "fr", Offered({"ru"}));
    // The message gives the language code and then the cleaned identifier, so fr_FR appears as
    // fr-FR.
    EXPECT_TRUE(_log.contains("Language from device fr/fr-FR is invalid. Using fallback language: en."));
    EXPECT_EQ(_log.count(plat::LogSeverity::Error), 1u);
}

TEST(CultureHelperDevice, AFailingQueryIsLoggedAndSkipped) {
    plat::testing::LogCapture log;
    // This test creates no harness, so the device queries fail. Each logs its error and returns
    // nothing, and GetDeviceCulture then has two empty values to report, hence the bare slash in
    // its message.
    EXPECT_EQ(CultureHelper::GetPlatformLanguageID(), std::nullopt);
    EXPECT_EQ(CultureHelper::GetPlatformLanguage(), std::nullopt);
    EXPECT_TRUE(log.contains("Error when trying to fetch language ID: "));
    EXPECT_TRUE(log.contains("Error when trying to fetch language: "));
    EXPECT_EQ(CultureHelper::GetDeviceCulture(Offered({"en"})).name, "en");
    EXPECT_TRUE(log.contains("Language from device / is invalid. Using fallback language: en."));
}

TEST(CultureHelperLookup, NamesAndAvailability) {
    // Null and unknown names give a null pointer, but an empty name gives the invariant culture,
    // so a null check does not rule that one out; IsValidCulture rejects both.
    EXPECT_EQ(CultureHelper::GetCultureForLanguage(std::nullopt), nullptr);
    EXPECT_EQ(CultureHelper::GetCultureForLanguage(std::string("zh-CHS")), nullptr);
    EXPECT_EQ(CultureHelper::GetCultureForLanguage(std::string("")), &plat::Culture::invariant());
    EXPECT_EQ(CultureHelper::GetCultureForLanguage(std::string("RU"))->name, "ru");

    const auto offered = Offered({"en", "zh-Hant"});
    EXPECT_FALSE(CultureHelper::IsValidCulture(nullptr, offered));
    EXPECT_FALSE(CultureHelper::IsValidCulture(&plat::Culture::invariant(), offered));
    EXPECT_TRUE(CultureHelper::IsValidCulture(&plat::text::find_culture("EN"), offered));
    EXPECT_TRUE(CultureHelper::HasAvailableCulture("ZH-hant", offered));
    // The flag selects the simplified list when true and the traditional list when false. No match
    // is reported as an empty string.
    EXPECT_EQ(CultureHelper::GetAvailableCultureChineseLanguageId(offered, true), "");
    EXPECT_EQ(CultureHelper::GetAvailableCultureChineseLanguageId(offered, false), "zh-Hant");
    EXPECT_TRUE(CultureHelper::HasLanguageId("ZH-cn", CultureHelper::SimplifiedChineseIds));
}

}  // namespace
}  // namespace zarn::localization
