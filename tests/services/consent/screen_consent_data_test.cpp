/*
 * Checks the shipped data notice: which links of its text may open an address, and how its prompt
 * is answered. A prompt takes the environment that supplies the two addresses, and its task
 * settles at the first answer or is cancelled by a newer prompt. The link cases share one loaded
 * screen, so each one also relies on a new prompt replacing the addresses of the last.
 */
#include "services/consent/screen_consent_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent_screens.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::consent_screens {
namespace {

using namespace tubeway2;

class ScreenConsentData : public ShippedConsentScreens {
protected:
    tubeway2::ScreenConsentData& Screen() { return Load(References().ConsentDataScreen); }
    // A link of the notice's text tapped while the prompt shows the environment.
    std::vector<std::string> OpenedAfterTapping(tubeway2::ScreenConsentData& screen, const MetaEnvironment& environment,
                                                const std::string& id) {
        // Nobody answers this prompt; it is there to give the screen its addresses, and the next
        // prompt takes its place.
        plat::async::Task<ConsentStatus> prompt = screen.PromptForConfirm(environment, {});
        harness.frame();
        // The engine's list of opened addresses keeps growing across cases, so the count before
        // the tap marks where this case's own entries begin.
        const std::size_t before = harness.engine().application().opened_urls().size();
        screen.owner().get_component_in_children<UIRichTextLink>()->onLinkClicked().invoke({id, "text"});
        const std::vector<std::string>& all = harness.engine().application().opened_urls();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

TEST_F(ScreenConsentData, TermsAndPrivacyOpenTheEnvironmentsHttpsAddressesAndNothingElseOpens) {
    MetaEnvironment environment = MetaEnvironment::Default();
    environment.TermsOfServiceURL = "https://legal.example.test/terms?lang=en";
    environment.PrivacyPolicyURL = "https://legal.example.test/privacy";
    struct Case {
        const char* id;
        std::string terms;
        std::vector<std::string> opened;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"terms", environment.TermsOfServiceURL, {"https://legal.example.test/terms?lang=en"}, false},
        {"privacy", environment.TermsOfServiceURL, {"https://legal.example.test/privacy"}, false},
        {"support", environment.TermsOfServiceURL, {}, false},
        {"", environment.TermsOfServiceURL, {}, false},
        {"terms", "http://legal.example.test/terms", {}, true},
        {"terms", "javascript:alert(1)", {}, true},
        {"terms", "file:///data/profile", {}, true},
        {"terms", "https://good.example.test@evil.example.test/", {}, true},
        {"terms", "", {}, true},
    };
    tubeway2::ScreenConsentData& screen = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.terms);
        // A new capture for each case keeps an earlier warning from counting for this one.
        plat::testing::LogCapture log;
        MetaEnvironment shown = environment;
        shown.TermsOfServiceURL = c.terms;
        EXPECT_EQ(OpenedAfterTapping(screen, shown, c.id), c.opened);
        EXPECT_EQ(log.contains("it is not an absolute https address"), c.warned);
    }
}

TEST_F(ScreenConsentData, ConfirmAnswersGivenHidesTheNoticeAndANewPromptCancelsThePendingOne) {
    tubeway2::ScreenConsentData& screen = Screen();
    plat::async::Task<ConsentStatus> first = screen.PromptForConfirm(MetaEnvironment::Default(), {});
    plat::async::Task<ConsentStatus> second = screen.PromptForConfirm(MetaEnvironment::Default(), {});
    EXPECT_TRUE(first.is_canceled());
    harness.frame();
    EXPECT_TRUE(ui.is_shown("ConsentData/_text"));
    ui.press("ConsentData/_buttonConfirm");
    harness.frames(3);
    ASSERT_TRUE(second.is_succeeded());
    EXPECT_EQ(second.result(), ConsentStatus::Given);
    EXPECT_FALSE(screen.Active());
    // A refusal after the task has settled must leave Given in place.
    screen.OnRefuse();
    EXPECT_EQ(second.result(), ConsentStatus::Given) << "the first answer stands";
}

}  // namespace
}  // namespace zarn::consent_screens
