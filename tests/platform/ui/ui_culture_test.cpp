/*
 * Runs a table of device locales and languages through ui_culture and checks the culture picked
 * for each. The name alone would not show that the culture is usable, so each one also formats
 * 1234567 and the grouping is compared.
 */
#include "platform/ui/ui_culture.hpp"

#include <gtest/gtest.h>

#include "platform/base/format.hpp"
#include "platform/engine/services.hpp"

namespace plat::testing {
namespace {

TEST(UiCulture, TheDevicesLocaleThenItsLanguageChooseTheCulture) {
    struct Case {
        const char* locale;
        const char* language;
        const char* culture;
        const char* n0;  // 1234567 as "N0"
    };
    // The "de-DE" row is the one whose grouping differs, 1.234.567 with dots, so a formatter that
    // ignored the culture would fail there.
    const Case cases[] = {
        {"en-US", "en", "en", "1,234,567"},  // the phone's default: the language decides
        {"EN", "", "en", "1,234,567"},       // names match ignoring case
        {"de-DE", "de", "de", "1.234.567"}, {"xx-YY", "xx", "", "1,234,567"},  // unknown: the invariant culture
        {"", "", "", "1,234,567"},
    };
    for (const Case& c : cases) {
        DeviceInfo device;
        device.locale_identifier = c.locale;
        device.language_code = c.language;
        const Culture& culture = ui_culture(device);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the locale
        // in the message tells which row failed.
        EXPECT_EQ(culture.name, c.culture) << c.locale;
        EXPECT_EQ(to_text(1234567, "N0", culture), c.n0) << c.locale;
    }
}

}  // namespace
}  // namespace plat::testing
