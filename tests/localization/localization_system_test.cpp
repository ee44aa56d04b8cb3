// The text facade and the default system: the stand-by answers, installation, loads and their
// order, and the listeners told after each load.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/model/localization.hpp"
#include "localization/system/default_localization_system.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"
#include "support/fresh_localization.hpp"

namespace zarn::localization {
namespace {

using testing::CountingListener;
using testing::FakeLoader;
using testing::FakePreferences;
using testing::RecordingFontLoader;

// The reference leads to the lookup's own record, so its address can be passed on as the culture
// to load.
const plat::Culture& C(const char* name) { return plat::text::find_culture(name); }

// Puts a real system over fakes and keeps plain pointers to them, so a test can steer the fakes
// and count what reached them while it talks to the facade alone.
class LocalizationTest : public ::testing::Test {
protected:
    // A system over fakes, installed in the facade.
    void Install(std::initializer_list<const char*> cultures = {"en", "ru", "ar"}) {
        auto loader = std::make_unique<FakeLoader>(cultures);
        auto preferences = std::make_unique<FakePreferences>();
        // The pointers are taken before the owners are moved into the system. They do not own the
        // fakes and are good only as long as the system lives.
        Loader = loader.get();
        Preferences = preferences.get();
        DefaultLocalizationSystem::FontLoaders fonts;
        // Both font loaders write into one journal, so it shows the order across the two and not
        // just within each.
        auto global = std::make_unique<RecordingFontLoader>("global", Journal);
        auto culture = std::make_unique<RecordingFontLoader>("culture", Journal);
        GlobalFonts = global.get();
        CultureFonts = culture.get();
        // The order of these two calls is the order in which fonts load and unload: global first,
        // then culture.
        fonts.push_back(std::move(global));
        fonts.push_back(std::move(culture));
        System = std::make_shared<DefaultLocalizationSystem>(common::Logs::Localization(), std::move(loader),
                                                             std::move(fonts), std::move(preferences), u';');
        Localization::Initialize(System);
    }
    // Loads asynchronously through the facade and plays frames until it is done.
    void LoadAsync(const plat::Culture* culture) {
        auto load = Localization::LoadAsync(culture);
        ASSERT_TRUE(Harness.complete(load));
        // Being done is not enough, as a failed load is done too. The message of the failure is
        // printed if there is one.
        ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());
    }

    // Members are destroyed in reverse order, so the fixture gives up its system before the
    // harness, and the harness goes before this one.
    zarn::testing::FreshLocalization Fresh;
    plat::testing::EngineHarness Harness;
    std::shared_ptr<DefaultLocalizationSystem> System;
    // This and the three pointers to the other fakes are null until Install has run.
    FakeLoader* Loader = nullptr;
    FakePreferences* Preferences = nullptr;
    RecordingFontLoader* GlobalFonts = nullptr;
    RecordingFontLoader* CultureFonts = nullptr;
    // Created with the fixture, since Install hands it to the font loaders.
    std::shared_ptr<std::vector<std::string>> Journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(LocalizationTest, BeforeInitializeTextsReadNullAndEveryLoadFails) {
    EXPECT_FALSE(Localization::IsInitialized());
    EXPECT_EQ(Localization::GetString("perks.magnetOnBoard.title"), "null");
    EXPECT_EQ(Localization::GetPlural("meta.currency.coins.count", 3), "null");
    EXPECT_FALSE(Localization::HasString("greeting"));
    EXPECT_FALSE(Localization::CurrentCulture());
    EXPECT_FALSE(Localization::IsRightToLeftText());
    EXPECT_TRUE(Localization::Translations()->empty());
    // The list is present but empty, which differs from having no list at all.
    ASSERT_TRUE(Localization::AvailableCultures().has_value());
    EXPECT_TRUE(Localization::AvailableCultures()->empty());

    // Returns the message of the refusal, or "no failure" if the call went through. An exception
    // of another type is not caught and fails the test.
    const auto refused = [](const std::function<void()>& load) {
        try {
            load();
        } catch (const plat::NotImplementedException& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(refused([] { Localization::Load(); }), "NullLocalizationSystem");
    EXPECT_EQ(refused([] { Localization::Load(&C("en")); }), "NullLocalizationSystem");
    EXPECT_EQ(refused([] { Localization::Unload(); }), "NullLocalizationSystem");
    // The asynchronous forms do not throw at the call. They return a task that has already failed,
    // and the exception comes out when the result is taken.
    for (auto load : {Localization::LoadAsync(), Localization::LoadAsync(&C("en"))}) {
        ASSERT_TRUE(load.is_faulted()) << "the failure reaches the caller";
        EXPECT_EQ(refused([&] { load.result(); }), "NullLocalizationSystem");
    }
}

TEST_F(LocalizationTest, InitializeInstallsOnceAndOnlyOnTheMainThread) {
    std::string offMainThread;
    // The exception must be caught inside the thread, because one that leaves a thread's function
    // ends the whole process.
    std::thread worker([&] {
        try {
            Localization::Initialize(std::make_shared<DefaultLocalizationSystem>(
                common::Logs::Localization(), std::make_unique<FakeLoader>(std::initializer_list<const char*>{"ru"}),
                DefaultLocalizationSystem::FontLoaders{}, std::make_unique<FakePreferences>(), u';'));
        } catch (const plat::Exception& e) {
            offMainThread = e.what();
        }
    });
    // Joining comes before the text is read, so the two threads never touch it at the same time.
    worker.join();
    EXPECT_EQ(offMainThread, "Localization must be initialized on the main thread");
    EXPECT_FALSE(Localization::IsInitialized()) << "nothing installed";

    Install();
    Localization::Load(&C("en"));
    try {
        Localization::Initialize(std::make_shared<DefaultLocalizationSystem>(
            common::Logs::Localization(), std::make_unique<FakeLoader>(std::initializer_list<const char*>{"ru"}),
            DefaultLocalizationSystem::FontLoaders{}, std::make_unique<FakePreferences>(), u';'));
        ADD_FAILURE() << "a second Initialize was accepted";
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "Localization has already been initialized");
    }
    // The refused system had a loader for "ru" alone, so an English greeting can come only from
    // the first one.
    EXPECT_EQ(Localization::GetString("greeting"), "hello in en") << "the first installation stays";
}

TEST_F(LocalizationTest, RequestingTheLoadedCultureReadsAndWritesNothingButStillNotifies) {
    Install();
    auto listener = std::make_shared<CountingListener>();
    // Registered before the first load, so the expected 3 notices are the first load, its
    // repetition and the asynchronous repetition.
    Localization::RegisterListener(listener);
    Localization::Load(&C("en"));
    EXPECT_EQ(Localization::GetString("greeting"), "hello in en");
    EXPECT_EQ(Loader->TranslationReads, 1);
    EXPECT_EQ(Preferences->Writes, std::vector<std::string>{"en"});

    Localization::Load(&C("en"));
    LoadAsync(&C("en"));
    EXPECT_EQ(Loader->TranslationReads, 1) << "no file read again";
    EXPECT_EQ(Loader->CultureReads, 1);
    EXPECT_EQ(Preferences->Writes, std::vector<std::string>{"en"}) << "no preference written again";
    EXPECT_EQ(listener->Notices, 3) << "but every load notifies";
}

TEST_F(LocalizationTest, AnUnlistedCultureLoadsTheDeviceCultureWhichIsStored) {
    // The device speaks Russian. "fr" is not in the list {"en", "ru"}, so a request for it must
    // end at "ru", both as the current culture and as the stored one.
    Harness.engine().device().locale_identifier = "ru-RU";
    Harness.engine().device().language_code = "ru";
    Install({"en", "ru"});
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        if (async) {
            // The pass before has left "ru" loaded. Going to "en" first makes sure that the "ru"
            // seen below comes from this asynchronous load.
            Localization::Load(&C("en"));
            LoadAsync(&C("fr"));
        } else {
            Localization::Load(&C("fr"));
        }
        ASSERT_TRUE(Localization::CurrentCulture());
        EXPECT_EQ(Localization::CurrentCulture()->name, "ru");
        EXPECT_EQ(Preferences->Writes.back(), "ru");
    }
    // Sets the remembered language directly while "ru" is current, so "en" below can come neither
    // from the current culture nor from the device.
    Preferences->Stored = &C("en");
    Localization::Load();
    EXPECT_EQ(Localization::CurrentCulture()->name, "en") << "no argument: the stored language";
    ASSERT_TRUE(Localization::AvailableCultures());
    EXPECT_EQ(Localization::AvailableCultures()->size(), 2u);
}

TEST_F(LocalizationTest, FontsLoadInOrderUnderTheOldTextsWhenSynchronousAndTheNewOnesWhenAsynchronous) {
    Install();
    Localization::Load(&C("en"));
    Journal->clear();
    Localization::Load(&C("ar"));
    // An entry names the culture being loaded and, after the @, the one whose texts are current.
    // "ar@en" means that the Arabic fonts load while the English texts are still in place. In the
    // asynchronous load below, "ru@ru" shows the texts changed first.
    EXPECT_EQ(*Journal, (std::vector<std::string>{"global:sync ar@en", "culture:sync ar@en"}));

    Journal->clear();
    // Keeps the first font loader unfinished. The three frames would give the second loader time
    // to start if it did not wait.
    GlobalFonts->Hold = true;
    auto load = Localization::LoadAsync(&C("ru"));
    Harness.frames(3);
    EXPECT_EQ(*Journal, std::vector<std::string>{"global:async ru@ru"}) << "the next loader waits for the first";
    EXPECT_FALSE(load.is_done());
    GlobalFonts->Finish();
    ASSERT_TRUE(Harness.complete(load));
    EXPECT_EQ(*Journal, (std::vector<std::string>{"global:async ru@ru", "culture:async ru@ru"}));
    EXPECT_EQ(Preferences->Writes.back(), "ru") << "the preference after the fonts";

    Journal->clear();
    Localization::Unload();
    EXPECT_EQ(*Journal, (std::vector<std::string>{"global:unload", "culture:unload"}));
    // Unload reaches the font loaders in their loading order but leaves the current culture as it
    // was.
    EXPECT_EQ(Localization::CurrentCulture()->name, "ru") << "unloading keeps the texts";
}

TEST_F(LocalizationTest, AFailedLoadKeepsTheTextsWritesNoPreferenceAndStillNotifies) {
    Install();
    Localization::Load(&C("en"));
    // Registered after the English load, so the single notice expected below belongs to the failed
    // load.
    auto listener = std::make_shared<CountingListener>();
    Localization::RegisterListener(listener);
    Loader->Failing = {"ru"};
    auto load = Localization::LoadAsync(&C("ru"));
    ASSERT_TRUE(Harness.complete(load));
    EXPECT_TRUE(load.is_succeeded()) << "the facade's load completes for its callers";
    EXPECT_EQ(listener->Notices, 1);
    EXPECT_EQ(Localization::CurrentCulture()->name, "en");
    EXPECT_EQ(Preferences->Writes, std::vector<std::string>{"en"});
    // The two forms differ on purpose in this check: the asynchronous load ends as succeeded
    // although "ru" could not be read, while the synchronous one throws. Code that awaits a load
    // must look at the current culture to learn whether it changed.
    EXPECT_THROW(Localization::Load(&C("ru")), plat::FileNotFoundException) << "the synchronous load fails";
    EXPECT_EQ(Localization::GetString("greeting"), "hello in en");
}

TEST_F(LocalizationTest, ListenersAreToldPerRegistrationAndGoneOnesAreDropped) {
    Install();
    auto twice = std::make_shared<CountingListener>();
    auto gone = std::make_shared<CountingListener>();
    auto throwing = std::make_shared<CountingListener>();
    auto missing = std::make_shared<CountingListener>();
    throwing->Fail = [] { throw std::runtime_error("label lost"); };
    missing->Fail = [] { throw plat::MissingObjectException("the label has been destroyed"); };
    // One listener is in the list twice and counts as two registrations.
    for (const auto& l : {twice, gone, twice, throwing, missing}) Localization::RegisterListener(l);
    // The copies held by the list ended with the loop, so this drops the last reference that the
    // test holds to the listener.
    gone.reset();

    plat::testing::LogCapture log;
    Localization::Load(&C("en"));
    EXPECT_EQ(twice->Notices, 2) << "registered twice, told twice";
    EXPECT_EQ(throwing->Notices, 1);
    EXPECT_EQ(missing->Notices, 1);
    EXPECT_TRUE(log.contains("label lost")) << "a failing listener is logged";
    // The one warning belongs to the listener with the runtime error. Neither the vanished
    // listener nor the one whose object is missing adds another.
    EXPECT_EQ(log.count(plat::LogSeverity::Warning), 1u);

    Localization::UnregisterListener(twice);
    LoadAsync(&C("ru"));
    // Two notices from the first load plus one from this load make 3. Had both registrations been
    // removed, it would have stayed at 2.
    EXPECT_EQ(twice->Notices, 3) << "unregistering takes out one registration";
    EXPECT_EQ(throwing->Notices, 2) << "and a failing listener stays";
    // The missing-object exception in the first load took this listener out, so the second load
    // does not reach it and its count stays at 1.
    EXPECT_EQ(missing->Notices, 1) << "a listener whose object is gone is dropped";
}

}  // namespace
}  // namespace zarn::localization
