/*
 * Checks how raw device facts become a locale identifier, a language code and a culture. The first
 * test passes a DeviceInfo straight to the functions; the second goes through the current engine,
 * whose device facts come from the content package and can be replaced while it runs. Empty facts
 * give no value and the invariant culture.
 */
#include "platform/text/device_locale.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/assets/engine_settings.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace plat::text {
namespace {

DeviceInfo device(std::string locale, std::string language) {
    DeviceInfo d;
    d.locale_identifier = std::move(locale);
    d.language_code = std::move(language);
    return d;
}

TEST(DeviceLocale, FactsLoseEncodingAndModifier) {
    struct Row {
        const char* locale;
        const char* language;
        std::optional<std::string> identifier, code;
        const char* culture;
    };
    const Row rows[] = {
        {"ar_EG.UTF-8", "ar", "ar_EG", "ar", "ar-EG"},
        {"sr_RS@latin", "sr", "sr_RS", "sr", "sr-RS"},
        {"en-US", "en", "en-US", "en", "en-US"},
        {"xx_YY", "ru.UTF-8", "xx_YY", "ru", "ru"},  // an unlisted locale falls back to the language
        {"", "", std::nullopt, std::nullopt, ""},
        {".UTF-8", "@euro", std::nullopt, std::nullopt, ""},
    };
    // For "sr_RS@latin" the modifier is cut off, leaving "sr_RS", and the culture is then found as
    // "sr-RS". ".UTF-8" has nothing before the dot, so it counts as absent and not as an empty
    // string.
    for (const Row& r : rows) {
        const DeviceInfo d = device(r.locale, r.language);
        EXPECT_EQ(locale_identifier(d), r.identifier) << r.locale;
        EXPECT_EQ(language_code(d), r.code) << r.language;
        EXPECT_EQ(culture_of(d).name, r.culture) << r.locale;
    }
}

TEST(DeviceLocale, CurrentEngineAndShippedDeviceFacts) {
    // This must run before the engine below exists. Without one, the identifier throws while the
    // culture falls back to the invariant one.
    EXPECT_THROW((void)device_locale_identifier(), InvalidOperationException);
    EXPECT_EQ(&current_culture(), &Culture::invariant()) << "no engine, no device";

    Engine engine;
    const auto problems = apply_engine_settings(engine, ZARN_SOURCE_DIR "/content/package");
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(device_locale_identifier(), "en-US");
    EXPECT_EQ(device_language_code(), "en");
    EXPECT_EQ(current_culture().name, "en-US");

    // Replacing the facts shows at once in the next calls, so neither the identifier nor the
    // culture may be cached from the earlier reads.
    engine.device() = device("ar_EG.UTF-8", "ar");
    EXPECT_EQ(device_locale_identifier(), "ar_EG");
    EXPECT_EQ(current_culture().name, "ar-EG");
    engine.device() = device("", "");
    EXPECT_EQ(device_locale_identifier(), std::nullopt);
    EXPECT_EQ(device_language_code(), std::nullopt);
    EXPECT_EQ(&current_culture(), &Culture::invariant());
}

}  // namespace
}  // namespace plat::text
