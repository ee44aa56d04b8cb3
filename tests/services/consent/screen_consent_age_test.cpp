/*
 * Drives the shipped age screen through repeated prompts on one loaded instance, moving its slider
 * and pressing its confirm button. Each prompt returns a task that stays pending until a
 * confirmation settles it or a newer prompt cancels it. The tests check the text, the button and
 * the task together, since all three depend on the slider's value.
 */
#include "services/consent/screen_consent_age.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "consent_screens.hpp"

namespace zarn::consent_screens {
namespace {

using namespace tubeway2;

constexpr const char* kConfirm = "ConsentAge/_buttonConfirm";

// The fixture has the same name as the screen it tests, so the screen's type has to be written
// with its namespace from here on.
class ScreenConsentAge : public ShippedConsentScreens {
protected:
    tubeway2::ScreenConsentAge& Screen() { return Load(References().ConsentAgeScreen); }
    static plat::Slider& SliderOf(tubeway2::ScreenConsentAge& screen) {
        return *screen.owner().get_component_in_children<plat::Slider>(true);
    }
};

TEST_F(ScreenConsentAge, TheSliderShowsTheAgeAndConfirmsItOnlyAboveZero) {
    struct Case {
        float slider;
        const char* shown;
        bool confirmable;
        std::int32_t confirmed;
    };
    // Fractions are cut off, not rounded: 30.9 confirms 30 and 64.99 is still 64. From 65 up the
    // text is "65+" and the age is capped, so 70 confirms 65.
    const Case cases[] = {
        {0.0f, "--", false, 0},   {1.0f, "1", true, 1},     {30.9f, "30", true, 30},
        {64.99f, "64", true, 64}, {65.0f, "65+", true, 65}, {70.0f, "65+", true, 65},
    };
    tubeway2::ScreenConsentAge& screen = Screen();
    plat::Slider& slider = SliderOf(screen);
    EXPECT_GE(slider.max_value(), 65.0f) << "the slider reaches 65 or more";
    EXPECT_LE(slider.min_value(), 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        plat::async::Task<std::int32_t> age = screen.PromptForAge({});
        harness.frame();
        EXPECT_TRUE(ui.is_shown("ConsentAge"));
        EXPECT_EQ(ui.text_of("ConsentAge/_textAge"), "--") << "a new prompt starts without an age";
        slider.set_value(c.slider);
        EXPECT_EQ(ui.text_of("ConsentAge/_textAge"), c.shown);
        EXPECT_EQ(ui.why_not_pressable(kConfirm).empty(), c.confirmable) << ui.why_not_pressable(kConfirm);
        // The zero row leaves its prompt pending; the next row's prompt replaces it.
        if (!c.confirmable) continue;
        Press(kConfirm);
        ASSERT_TRUE(age.is_succeeded());
        EXPECT_EQ(age.result(), c.confirmed);
        EXPECT_FALSE(screen.Active()) << "confirming hides the screen";
    }
}

TEST_F(ScreenConsentAge, ANewPromptCancelsThePendingOneAndOnlyTheNewOneIsAnswered) {
    tubeway2::ScreenConsentAge& screen = Screen();
    plat::async::Task<std::int32_t> first = screen.PromptForAge({});
    SliderOf(screen).set_value(40.0f);
    plat::async::Task<std::int32_t> second = screen.PromptForAge({});
    EXPECT_TRUE(first.is_canceled());
    EXPECT_EQ(screen.FormatAge(0), "--");
    harness.frame();
    EXPECT_EQ(ui.text_of("ConsentAge/_textAge"), "--") << "the new prompt does not show the old age";
    EXPECT_FALSE(ui.why_not_pressable(kConfirm).empty());
    SliderOf(screen).set_value(40.0f);
    Press(kConfirm);
    ASSERT_TRUE(second.is_succeeded());
    EXPECT_EQ(second.result(), 40) << "the slider at the old age still answers the new prompt";
    // The task is already settled, so confirming again must neither fail nor alter its result.
    screen.ConfirmAge();
    EXPECT_EQ(second.result(), 40) << "a second confirmation changes nothing";
}

}  // namespace
}  // namespace zarn::consent_screens
