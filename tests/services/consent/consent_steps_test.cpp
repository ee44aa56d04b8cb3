// The consent steps in the shipped start-up: the real sequence from the first scene on a data
// folder of the test's own, a second boot on it being the next start, the screens answered
// through the UI driver as a player would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shipped_content_options.hpp"
#include "backend/deletion/data_deletion_service.hpp"
#include "bootstrap/engine_hooks.hpp"
#include "bootstrap/entrypoint.hpp"
#include "bootstrap/framework/i_bootstrap_context.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/log/logs.hpp"
#include "core/settings/settings.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/package/package_files.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/ui_driver.hpp"
#include "services/consent/consent_age_bootstrapper.hpp"
#include "services/consent/consent_data_bootstrapper.hpp"
#include "services/consent/consent_personalized_ads_bootstrapper.hpp"
#include "services/consent/screen_consent_age.hpp"
#include "services/consent/screen_consent_data.hpp"
#include "services/consent/screen_consent_personalized_ads.hpp"
#include "support/fresh_localization.hpp"
#include "support/logged_analytics_events.hpp"
#include "support/temp_folder.hpp"
#include "ui/framework/ui_views.hpp"

namespace zarn::tubeway2 {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A file that can't be opened yields no characters, so a missing profile and an empty one both
// come back as an empty string, and Boot then leaves Consent empty.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The game's own systems, after noting what start-up left in the services.
class NotingBuilder final : public IGameSystemBuilder {
public:
    // The note is taken before the real builder runs, so it reflects the services as start-up
    // hands them over. The pointer form of dynamic_cast gives null both for a null service and for
    // one of another type, so either case is noted as false.
    std::shared_ptr<GameSystems> Build(Services& services, const GameReferences& references) override {
        DataDeletionClient = dynamic_cast<const DataDeletionService*>(services.DataDeletion.get()) != nullptr;
        return GameSystemsBuilder::Build(services, references, {});
    }
    // Stays false when start-up ends before it asks for the game systems, as when the player stops
    // at the ads question.
    bool DataDeletionClient = false;
};

// How the player answers each screen; a start that stops at the ads question ends the process
// there.
struct Answers {
    // The defaults are an adult who accepts everything, so Boot({}) also serves for starts that
    // should ask nothing: a screen that shows anyway is answered and turns up in Shown instead of
    // blocking the run.
    int Age = 30;
    bool RefuseNotice = false;
    bool AdsOk = true;
    bool StopAtAds = false;
};

// What one start left behind, held as plain values so that it outlives the harness and the log
// capture it was taken from.
struct Start {
    std::vector<std::string> Shown;  // "age", "data", "ads" in the order they showed
    bool Finished = false;           // start-up reached the game
    bool DataDeletionClient = false;
    bool LoggedDeletionClient = false;
    std::string Consent;  // the stored profile's "consent", compact; empty without one
};

// The data folder belongs to the fixture and not to a boot, so what one Boot saves is what the
// next one in the same test reads. A test that needs a clean folder between boots must empty it
// itself.
class ConsentSteps : public ::testing::Test {
protected:
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the next Boot. The folder must exist already, as opening the file doesn't create it.
    void Store(const std::string& profile) { std::ofstream(data.path() / "profile") << profile; }

    // Plays one run of the process: loads the first scene, answers each consent screen when it
    // shows, and stops once the entry point leaves its waiting states or the player quits at the
    // ads question. The profile is read only after the engine is gone.
    Start Boot(const Answers& answers) {
        Start start;
        {
            // This inner scope is the life of the process. Locals are destroyed in reverse order,
            // so the engine goes before the log capture and the localization it was started under,
            // and all of them before the profile is read below.
            zarn::testing::FreshLocalization freshLocalization;
            plat::testing::LogCapture log;
            plat::testing::HarnessOptions options = ShippedContentOptions();
            options.persistent_path = data.path();
            plat::testing::EngineHarness harness(options);
            // The settings are static state shared by the whole test program. Each Boot configures
            // them again for its own harness, and TearDown resets them so that the next test
            // doesn't inherit this folder.
            common::Settings::Configure(harness.persistent_path(),
                                        plat::PackageFiles(ZARN_SOURCE_DIR "/content/package"));
            InstallAnalytics(harness.engine());
            // With immediate latency the scene is complete when load_scene returns, so the entry
            // point can be looked up without running a frame. The latency then goes back to the
            // next frame, so what start-up itself loads takes time to arrive.
            harness.catalog().set_latency(plat::LoadLatency::immediate());
            plat::LoadHandle<plat::SceneAsset> scene = harness.catalog().load_scene(plat::AssetKey("first_scene"));
            harness.catalog().set_latency(plat::LoadLatency::next_frame());
            EXPECT_FALSE(scene.failed()) << scene.error();
            Entrypoint* entry = harness.engine().find_object_of_type<Entrypoint>();
            if (!entry) {
                ADD_FAILURE() << "the first scene has no entry point";
                return start;
            }
            // A handle is kept because the entry point may be destroyed while frames run; try_get
            // then gives null, which ends the wait below instead of leaving a dangling pointer.
            const plat::Handle<Entrypoint> entryHandle(entry);
            auto builder = std::make_shared<NotingBuilder>();
            // Set before the wait below starts running frames, so that start-up builds its systems
            // through it. The shared pointer is kept here to read the note afterwards.
            entry->SetSystemBuilder(builder);
            plat::testing::UiDriver ui(harness.engine());
            bool stopped = false;
            // True once for each showing, which is what keeps an answer from being given twice. An
            // answered screen can remain visible while it closes; it is then the last entry in
            // Shown and is skipped. Only the last entry is compared, so an age screen that came
            // back after the notice would be recorded again, as "age", "data", "age", and would
            // fail the expectation.
            auto shows = [&](const char* name, const plat::Object* screen) {
                if (!screen || !ui.is_shown(name)) return false;
                const std::string step = name == std::string("ConsentAge")    ? "age"
                                         : name == std::string("ConsentData") ? "data"
                                                                              : "ads";
                if (!start.Shown.empty() && start.Shown.back() == step) return false;  // answered, closing
                start.Shown.push_back(step);
                return true;
            };
            // The condition both drives the player and decides when to stop. At most one screen is
            // answered per check, and one that was already answered falls through to the next
            // branch, so a closing screen doesn't hide its successor. The limit of 3000 turns a
            // start that hangs into a failure.
            const bool ended = harness.until(
                [&] {
                    if (auto* age = harness.engine().find_object_of_type<ScreenConsentAge>();
                        shows("ConsentAge", age)) {
                        // The age has to be set before the press, because the confirm button can't
                        // be pressed while the slider stands at zero.
                        age->owner().get_component_in_children<plat::Slider>()->set_value(float(answers.Age));
                        ui.press("ConsentAge/_buttonConfirm");
                    } else if (auto* notice = harness.engine().find_object_of_type<ScreenConsentData>();
                               shows("ConsentData", notice)) {
                        // The shipped notice has no refuse button; the answer is the same either way.
                        if (answers.RefuseNotice) notice->OnRefuse();
                        else ui.press("ConsentData/_buttonConfirm");
                    } else if (auto* ads = harness.engine().find_object_of_type<ScreenConsentPersonalizedAds>();
                               shows("ConsentAds", ads)) {
                        // The question is left open and the wait ends at once, so the harness is
                        // torn down with the ads decision still unanswered.
                        if (answers.StopAtAds) stopped = true;
                        else
                            ui.press(answers.AdsOk ? "ConsentAds/_androidParent/_okButton"
                                                   : "ConsentAds/_androidParent/_noButton");
                    }
                    const Entrypoint* e = entryHandle.try_get();
                    // Any state other than None and Initializing ends the wait, a failed start
                    // included. Finished is therefore worked out separately below, from
                    // Initialized alone.
                    return stopped || !e ||
                           (e->State() != EntryPointState::None && e->State() != EntryPointState::Initializing);
                },
                3000);
            EXPECT_TRUE(ended) << "start-up still waits, after showing " << start.Shown.size() << " screens";
            if (const Entrypoint* e = entryHandle.try_get())
                start.Finished = e->State() == EntryPointState::Initialized;
            start.DataDeletionClient = builder->DataDeletionClient;
            start.LoggedDeletionClient = log.contains("DataDeletion service initialized");
        }
        // Parsing runs with exceptions off, so damaged text gives a discarded value that is not an
        // object, and Consent stays empty. The ordered JSON type keeps the keys as stored, which
        // lets the tests compare the dump as text.
        if (const std::string text = FileText(data.path() / "profile"); !text.empty()) {
            const Json profile = Json::parse(text, nullptr, false);
            if (profile.is_object() && profile.contains("consent")) start.Consent = profile["consent"].dump();
        }
        return start;
    }

    void TearDown() override { common::Settings::Reset(); }

    zarn::testing::TempFolder data;
};

// Must match a compact dump exactly, key order included: ConsentJson(15, "NotAsked") gives
// {"age":15,"status":"NotAsked","dataProcessingState":"None"}. The last field is fixed because no
// case here expects a deletion to be recorded.
std::string ConsentJson(int age, const char* status) {
    return R"({"age":)" + std::to_string(age) + R"(,"status":")" + status + R"(","dataProcessingState":"None"})";
}

TEST_F(ConsentSteps, TheDecisionTableAcrossStartsAsksWhatIsUndecidedAndRecordsTheAnswer) {
    struct Case {
        const char* name;
        const char* stored;  // the profile at start; null: a fresh data folder
        Answers answers;
        std::vector<std::string> shown;
        std::string consent;
    };
    // The age limit lies between 15 and 16: at 15 the record becomes NotAsked with no further
    // screen, at 16 the notice and the ads question follow. Some stored records lack
    // dataProcessingState or hold the status as the number 0; they must still load and be written
    // back in the full form.
    const std::vector<Case> cases = {
        {"a fresh folder, 30, OK", nullptr, {}, {"age", "data", "ads"}, ConsentJson(30, "Given")},
        {"a fresh folder, 15", nullptr, {.Age = 15}, {"age"}, ConsentJson(15, "NotAsked")},
        {"a fresh folder, 16, No",
         nullptr,
         {.Age = 16, .AdsOk = false},
         {"age", "data", "ads"},
         ConsentJson(16, "Refused")},
        {"age 0 over a stored decision asks again",
         R"({"consent":{"age":0,"status":"Refused"}})",
         {.Age = 40},
         {"age", "data", "ads"},
         ConsentJson(40, "Given")},
        {"age 15 undecided: NotAsked without a screen",
         R"({"consent":{"age":15,"status":"Default"}})",
         {},
         {},
         ConsentJson(15, "NotAsked")},
        {"age 16 undecided: the notice, then the ads question; an old record reads no deletion",
         R"({"consent":{"age":16,"status":"Default"}})",
         {},
         {"data", "ads"},
         ConsentJson(16, "Given")},
        {"the notice refused records nothing either",
         R"({"consent":{"age":16,"status":0}})",
         {.RefuseNotice = true, .AdsOk = false},
         {"data", "ads"},
         ConsentJson(16, "Refused")},
        {"NotAsked stays",
         R"({"consent":{"age":12,"status":"NotAsked","dataProcessingState":"None"}})",
         {},
         {},
         ConsentJson(12, "NotAsked")},
        {"Given stays",
         R"({"consent":{"age":30,"status":"Given","dataProcessingState":"None"}})",
         {},
         {},
         ConsentJson(30, "Given")},
        {"Refused stays",
         R"({"consent":{"age":65,"status":"Refused","dataProcessingState":"None"}})",
         {},
         {},
         ConsentJson(65, "Refused")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs two starts on a folder of its own. Without the wipe, the decision saved by
        // the row before would answer the questions of a row that expects a fresh folder.
        fs::remove_all(data.path());
        fs::create_directories(data.path());
        if (c.stored) Store(c.stored);
        const Start start = Boot(c.answers);
        EXPECT_TRUE(start.Finished) << "start-up went on to the game";
        EXPECT_EQ(start.Shown, c.shown);
        EXPECT_EQ(start.Consent, c.consent);
        EXPECT_TRUE(start.DataDeletionClient) << "\"data\" puts the deletion client in the services on every start";
        EXPECT_TRUE(start.LoggedDeletionClient);
        // The answers passed here matter only if a screen shows by mistake. Comparing the record
        // again proves that a settled decision also survives a start that asks nothing.
        const Start next = Boot({});
        EXPECT_TRUE(next.Shown.empty()) << "the next start asks nothing";
        EXPECT_EQ(next.Consent, c.consent);
    }
}

// Only the ads answer settles the status. A player who acknowledges the notice and then quits is
// still at Default, so the next start begins with the notice again and not with the ads question.
TEST_F(ConsentSteps, AStartStoppedAfterTheNoticeShowsTheNoticeAgainAndWritesTheProfileUnchanged) {
    Store(R"({"consent":{"age":16,"status":"Default"}})");
    const Start stopped = Boot({.StopAtAds = true});
    EXPECT_FALSE(stopped.Finished);
    EXPECT_EQ(stopped.Shown, (std::vector<std::string>{"data", "ads"}));
    // The stored text had no dataProcessingState, so finding it here shows that the profile really
    // was saved during the stopped start, with the age and the status as they were.
    EXPECT_EQ(stopped.Consent, ConsentJson(16, "Default")) << "the acknowledged notice wrote the record unchanged";
    const Start again = Boot({.AdsOk = false});
    EXPECT_EQ(again.Shown, (std::vector<std::string>{"data", "ads"}));
    EXPECT_EQ(again.Consent, ConsentJson(16, "Refused"));
}

// A fresh folder with the default answers shows all three screens, and each reports three steps,
// so nine events are expected in the order the player met them.
TEST_F(ConsentSteps, TheStepsAppStepsReachTheEventLogAfterSessionStartInTheirKeyOrder) {
    const Start start = Boot({});
    ASSERT_EQ(start.Shown.size(), 3u);
    const std::vector<Json> events = zarn::testing::LoggedAnalyticsEvents(data.path());
    std::vector<std::string> names;
    std::vector<std::string> steps;
    for (const Json& e : events) {
        names.push_back(e["event_name"]);
        // First-launch steps share the event name and are left out so that index 0 is the first
        // age step. The empty default lets an event without a type pass through the filter instead
        // of throwing.
        if (e["event_name"] == "app_step" && e["custom"].value("type", "") != "first_launch")
            steps.push_back(e["custom"].dump());
    }
    // Held back until "analytics" set the common properties, then written after the session's start.
    const auto sessionStart = std::find(names.begin(), names.end(), "session_start");
    ASSERT_NE(sessionStart, names.end());
    const auto firstStep = std::find(names.begin(), names.end(), "app_step");
    EXPECT_LT(sessionStart, firstStep);
    // The count is capped at the size of the list, so a log with too few steps fails in the
    // comparison below instead of reading past the end. The texts are compared with their key
    // order, which differs between the ads steps and the other two.
    const std::vector<std::string> consentSteps(steps.begin(), steps.begin() + std::min<std::size_t>(steps.size(), 8));
    EXPECT_EQ(consentSteps,
              (std::vector<std::string>{
                  R"({"step_no":1,"steps":3,"type":"age_gate","sub_type":"enter_age_presented"})",
                  R"({"step_no":2,"steps":3,"type":"age_gate","sub_type":"age_set"})",
                  R"({"step_no":3,"steps":3,"type":"age_gate","sub_type":"age_ok_tapped"})",
                  R"({"step_no":1,"steps":3,"type":"data_handling","sub_type":"data_handling_loading"})",
                  R"({"step_no":2,"steps":3,"type":"data_handling","sub_type":"data_handling_presented"})",
                  R"({"step_no":3,"steps":3,"type":"data_handling","sub_type":"data_handling_ok_tapped"})",
                  R"({"type":"advertising_consent","sub_type":"ad_consent_loading","step_no":1,"steps":3})",
                  R"({"type":"advertising_consent","sub_type":"ad_consent_presented","step_no":2,"steps":3})",
              }));
    ASSERT_GE(steps.size(), 9u);
    EXPECT_EQ(steps[8], R"({"type":"advertising_consent","sub_type":"ad_consent_responded","step_no":3,"steps":3})");
}

// The items on their own, with screen references that fail to load.
class Context final : public IBootstrapContext {
public:
    const common::Log& Log() const override { return common::Logs::Bootstrap(); }
    plat::async::CancellationToken Token() const override { return {}; }
};

// Each step runs twice: once with a key that has no asset and once with the template of a
// different screen. Both must end the same way, with the step succeeding so that start-up can
// continue.
TEST_F(ConsentSteps, AScreenThatFailsToLoadGivesThreeWarningsRecordsNothingAndEmptiesThePopupLayer) {
    zarn::testing::FreshLocalization freshLocalization;
    plat::testing::EngineHarness harness(ShippedContentOptions());
    const std::string missing = "00000000000000000000000000000bad";
    const std::string ageTemplate = "c0a5e1d2b3f44a6e9d8c7b6a5f4e3d21";
    struct Case {
        const char* heading;
        int age;
        std::string otherScreen;  // a template without the step's screen
        std::function<std::shared_ptr<IBootstrapExecutable>(Services&, const std::string&)> step;
    };
    // Ages are chosen so that each step has something to ask: 0 counts as no age yet, and 16 is
    // old enough for the notice and the ads question. The steps are made by functions because
    // every run needs new services.
    const std::vector<Case> cases = {
        {"Error while presenting age consent flow:", 0, "c0a5e1d2b3f44a6e9d8c7b6a5f4e3d22",
         [](Services& s, const std::string& guid) {
             return std::make_shared<ConsentAgeBootstrapper>(s, UIScreenReference<ScreenConsentAge>(guid));
         }},
        {"Error while presenting data consent flow:", 16, "c0a5e1d2b3f44a6e9d8c7b6a5f4e3d23",
         [](Services& s, const std::string& guid) {
             return std::make_shared<ConsentDataBootstrapper>(s, UIScreenReference<ScreenConsentData>(guid));
         }},
        {"Error while presenting personalized ads consent flow:", 16, ageTemplate,
         [](Services& s, const std::string& guid) {
             return std::make_shared<ConsentPersonalizedAdsBootstrapper>(
                 s, UIScreenReference<ScreenConsentPersonalizedAds>(guid));
         }},
    };
    for (const Case& c : cases) {
        for (const std::string& guid : {missing, c.otherScreen}) {
            SCOPED_TRACE(std::string(c.heading) + " " + guid);
            Services services;
            // A reference into the live profile, so the comparison after the run sees whatever the
            // step wrote there, while the copy taken below keeps the state from before.
            ConsentData& consent = services.Profile->PlayerProfile()->Consent();
            consent.Age = c.age;
            const ConsentData before = consent;
            // Another screen of the layer goes with it.
            plat::async::Task<ScreenConsentAge*> other =
                UIViews::Get(Views::Popup()).Load(UIScreenReference<ScreenConsentAge>(ageTemplate));
            // Puts a screen in the layer first, so that finding the layer empty afterwards proves
            // the step cleared it and not that nothing was ever there.
            ASSERT_TRUE(harness.complete(other));
            // Starts after the other screen has loaded, so the count of three covers the step's
            // own warnings.
            plat::testing::LogCapture log;
            Context context;
            const std::shared_ptr<IBootstrapExecutable> step = c.step(services, guid);
            plat::async::Task<> run = step->Execute(context);
            ASSERT_TRUE(harness.complete(run));
            EXPECT_TRUE(run.is_succeeded()) << "start-up goes on";
            EXPECT_EQ(consent, before) << "nothing recorded, so the next start asks again";
            EXPECT_TRUE(UIViews::Get(Views::Popup()).Screens().empty());
            std::vector<std::string> warnings;
            for (const plat::ConsoleLine& line : log.lines())
                if (line.severity == plat::LogSeverity::Warning) warnings.push_back(line.text);
            // Stops the test before the indexing below if a line is missing. The order is fixed:
            // heading, then type, then message.
            ASSERT_EQ(warnings.size(), 3u);
            EXPECT_NE(warnings[0].find(c.heading), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[1].find(" - Type: "), std::string::npos) << warnings[1];
            EXPECT_NE(warnings[2].find(" - Message: "), std::string::npos) << warnings[2];
            harness.frame();
        }
    }
}

}  // namespace
}  // namespace zarn::tubeway2
