// The advertising id: the default id at once for a child or without consent, the native helper
// otherwise (answering on its own thread), the analytics update, and a device without the helper.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/native/advertising_id_helper_sim.hpp"
#include "platform/native/engine_player.hpp"
#include "platform/native/native_runtime.hpp"
#include "services/ads/ad_manager_not_initialized.hpp"
#include "services/ads/ads_test_support.hpp"
#include "services/ads/adv_id_android_plugin.hpp"

namespace zarn::ads::testing {
namespace {

using plat::native::AdvertisingIdHelperSim;
using plat::native::EnginePlayerClass;

// What the caller's callback received, and where.
struct Answers {
    // The helper answers on its own thread while the test thread reads, so both vectors are only
    // pushed to under this lock.
    std::mutex Lock;
    std::vector<std::string> Seen;
    std::vector<std::thread::id> Threads;

    // The returned callback captures this object, so the Answers must outlive the request it is
    // given to. An entry is the id, the tracking word and then any error: an empty id with
    // tracking on and the error "no play services" becomes " tracking no play services".
    AdvertisingIdCallback Callback() {
        return [this](const std::string& id, bool tracking, const std::string& error) {
            std::lock_guard lock(Lock);
            Seen.push_back(id + (tracking ? " tracking" : " not tracking") + (error.empty() ? "" : " " + error));
            Threads.push_back(std::this_thread::get_id());
        };
    }
    // Returns a copy made under the lock, so a comparison never reads the vector while the
    // callback appends to it.
    std::vector<std::string> All() {
        std::lock_guard lock(Lock);
        return Seen;
    }
};

class AdvertisingId : public AdsTest {
protected:
    // Looked up on each call, so it follows the engine the harness holds at that moment. The
    // reference cast throws std::bad_cast if the class found has another type.
    EnginePlayerClass& Player() {
        return dynamic_cast<EnginePlayerClass&>(
            *plat::native::NativeRuntime::of(harness->engine()).find_class(EnginePlayerClass::kClassName));
    }
    Answers answers;
};

TEST_F(AdvertisingId, AChildOrAPlayerWithoutConsentGetsTheDefaultIdAtOnce) {
    AdvertisingIdHelperSim& helper = *AdvertisingIdHelperSim::find(harness->engine());
    InitializeWithProvider(User(15, true));
    ASSERT_TRUE(Manager().IsInitialized());
    // The second value is true here, where the callback ran inside the call, and false in the next
    // test, where the answer comes later. Age 15 still gets the default id; age 16 there reaches
    // the helper.
    EXPECT_EQ(Manager().RequestAdvertisingIdentifierAsync(answers.Callback()), std::make_pair(true, true));
    EXPECT_EQ(answers.All(), (std::vector<std::string>{"00000000-0000-0000-0000-000000000000 not tracking"}));
    EXPECT_EQ(answers.Threads.at(0), std::this_thread::get_id());
    EXPECT_EQ(helper.requests(), 0);
    EXPECT_EQ(helper.instances_created(), 1) << "made at initialisation all the same";
    EXPECT_TRUE(analytics->Posts().empty()) << "tracking off: no advertising id for analytics";
}

TEST_F(AdvertisingId, AConsentingAdultIsAnsweredByTheNativeHelperOnItsThread) {
    struct Case {
        AdvertisingIdHelperSim::Answer answer;
        std::vector<std::string> posts;
    };
    // Only an id that arrives with tracking on is posted. The third answer has tracking on but an
    // empty id and an error, and posts nothing.
    const Case cases[] = {
        {{"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""}, {"idfa 38400000-8cf0-11bd-b23e-10b96e40000d"}},
        {{"38400000-8cf0-11bd-b23e-10b96e40000d", false, ""}, {}},
        {{"", true, "no play services"}, {}},
    };
    for (const Case& c : cases) {
        // Each case boots again, so the helper has to be found after this call and given its
        // answer before the request goes out.
        Boot("ads");
        AdvertisingIdHelperSim& helper = *AdvertisingIdHelperSim::find(harness->engine());
        helper.set_answer(c.answer);
        InitializeWithProvider(User(16, true));
        Answers seen;
        EXPECT_EQ(Manager().RequestAdvertisingIdentifierAsync(seen.Callback()), std::make_pair(true, false));
        // The wait has to come before the reads below and before seen leaves its scope, because
        // the callback writes into it from the helper's thread.
        ASSERT_TRUE(helper.wait_answered());
        ASSERT_EQ(seen.All().size(), 1u);
        EXPECT_NE(seen.Threads[0], std::this_thread::get_id()) << "nothing moves the answer to the main thread";
        EXPECT_EQ(analytics->Posts(), c.posts) << c.answer.AdvertisingId << " " << c.answer.TrackingEnabled;
        for (const std::thread::id& thread : analytics->IDFAThreads) EXPECT_EQ(thread, seen.Threads[0]);
    }
}

TEST_F(AdvertisingId, WithoutTheNativeHelperInitialisationFailsAndTheRequestSaysWhy) {
    Boot("ads", false);
    // Counted before the failing initialisation, so a handle kept on the exception path shows up
    // as a difference afterwards.
    const long activityHolders = Player().activity().use_count();
    const long contextHolders = Player().application_context().use_count();
    AdProviders().Add<TestProvider>();
    try {
        Manager().Initialize(Logger(), User(20, true), false);
        ADD_FAILURE() << "initialised without the native helper";
    } catch (const plat::native::JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: com.zarn.ads.AdvertisingIdHelper");
    }
    EXPECT_TRUE(Manager().IsInitialized()) << "initialised before the helper was made";
    EXPECT_EQ(Player().activity().use_count(), activityHolders) << "the activity handle was released";
    EXPECT_EQ(Player().application_context().use_count(), contextHolders) << "the context went with the plugin";
    // A consenting player of 20 needs the helper, so the request throws before the callback is
    // used and answers stays empty.
    EXPECT_THROW((void)Manager().RequestAdvertisingIdentifierAsync(answers.Callback()),
                 plat::InvalidOperationException);
    EXPECT_TRUE(answers.All().empty());

    // The default id needs no helper.
    Manager().Initialize(Logger(), User(12, true), false);
    EXPECT_EQ(Manager().RequestAdvertisingIdentifierAsync(answers.Callback()), std::make_pair(true, true));
}

TEST_F(AdvertisingId, ThePluginKeepsTheApplicationContextAndHandsItToTheHelper) {
    AdvertisingIdHelperSim& helper = *AdvertisingIdHelperSim::find(harness->engine());
    const long contextHolders = Player().application_context().use_count();
    {
        AdvIdAndroidPlugin plugin;
        EXPECT_EQ(Player().application_context().use_count(), contextHolders + 1);
        plugin.RequestAdvertisingIdentifierAsync(answers.Callback());
        // Waiting inside the block keeps the plugin alive until its request is answered; the count
        // after the block then shows that its one extra hold on the context is gone.
        ASSERT_TRUE(helper.wait_answered());
    }
    EXPECT_EQ(answers.All(), (std::vector<std::string>{"38400000-8cf0-11bd-b23e-10b96e40000d tracking"}));
    EXPECT_EQ(Player().application_context().use_count(), contextHolders);
}

TEST_F(AdvertisingId, BeforeInitialisationTheRequestThrows) {
    EXPECT_THROW((void)Manager().RequestAdvertisingIdentifierAsync(answers.Callback()), AdManagerNotInitialized);
}

}  // namespace
}  // namespace zarn::ads::testing
