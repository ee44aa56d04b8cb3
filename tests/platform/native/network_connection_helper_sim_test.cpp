/*
 * Exercises the simulated network helper the way the game uses it: look up a Java class by name,
 * create an instance with a callback proxy, receive statuses, shut down. The test scripts statuses
 * with report(), the helper's own thread hands them to the callback, and wait_delivered() lets the
 * test wait before it looks. The remaining cases cover the Java exceptions for wrong calls, a
 * callback that throws, and what is released when the engine goes first.
 */
#include "platform/native/network_connection_helper_sim.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/native/java_class.hpp"
#include "platform/native/java_object.hpp"
#include "platform/native/native_runtime.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::native {
namespace {

using Sim = NetworkConnectionHelperSim;

// The game's side of the callback: what arrived, and on which thread.
struct Received {
    // The proxy's handler runs on the helper's thread while the test reads from its own, so both
    // sides take this lock.
    std::mutex mu;
    std::vector<int> statuses;
    std::vector<std::thread::id> threads;

    // The handler keeps a pointer to this object, so a Received must outlive the last status
    // delivered to its proxy.
    JavaObjectRef proxy(std::string_view interface_name = Sim::kCallbackInterface) {
        return JavaProxy::make(std::string(interface_name), [this](std::string_view method, const JavaArgs& args) {
            EXPECT_EQ(method, Sim::kCallbackMethod);
            std::lock_guard lock(mu);
            statuses.push_back(as_int(args.at(0)));
            threads.push_back(std::this_thread::get_id());
            return JavaValue{};
        });
    }
    // Returns a copy taken under the lock, so a later delivery cannot change what the caller is
    // comparing.
    std::vector<int> seen() {
        std::lock_guard lock(mu);
        return statuses;
    }
};

class NetworkHelperTest : public ::testing::Test {
protected:
    Engine engine;
    // Installing the helper makes its class known to the engine, so it has to happen before
    // create() looks the class up by name.
    Sim& sim = Sim::install(engine);
    Received received;

    JavaObjectRef create(JavaObjectRef callback) {
        return as_object(JavaClass(std::string(Sim::kClassName)).call_static("CreateInstance", {callback}));
    }
};

TEST_F(NetworkHelperTest, ReportsScriptedStatusesInOrderOnItsOwnThreadUntilShutDown) {
    EXPECT_FALSE(sim.report(1)) << "no instance yet";
    JavaObjectRef helper = create(received.proxy());
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->class_name(), Sim::kClassName);
    EXPECT_TRUE(sim.is_running());
    EXPECT_EQ(received.seen(), std::vector<int>{}) << "by default it reports nothing";

    // A true result means only that the status was accepted; delivery happens on the other thread,
    // hence the wait before the comparison.
    for (int status : {1, 1, 0, 2, -1}) EXPECT_TRUE(sim.report(status));
    ASSERT_TRUE(sim.wait_delivered());
    EXPECT_EQ(received.seen(), (std::vector<int>{1, 1, 0, 2, -1})) << "in order, repeats included";
    for (std::thread::id id : received.threads) EXPECT_NE(id, std::this_thread::get_id());

    helper->call("ShutDown");
    EXPECT_FALSE(sim.is_running());
    EXPECT_FALSE(sim.report(2)) << "a shut-down helper reports nothing more";
    EXPECT_EQ(received.seen().size(), 5u);
    EXPECT_EQ(sim.instances_created(), 1);
}

TEST_F(NetworkHelperTest, AnInitialStatusArrivesBeforeCreateInstanceReturns) {
    // The initial status is set before the instance exists, and no wait follows create(): the
    // callback has already run by the time it returns.
    sim.set_initial_status(0);
    JavaObjectRef helper = create(received.proxy());
    EXPECT_EQ(received.seen(), std::vector<int>{0});
    // Shut down while received still exists: it is declared after the engine, so the fixture
    // destroys it first, and the proxy points into it.
    helper->call("ShutDown");
}

TEST_F(NetworkHelperTest, TheNativeSideRefusesWhatItDoesNotKnow) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    NativeRuntime& runtime = NativeRuntime::of(engine);
    // The failures come from different stages: finding the class, checking the callback's
    // interface or a null callback, finding a static method, finding an instance method, and
    // converting a value.
    const Case cases[] = {
        {[] { JavaClass("com.zarn.ads.AdvertisingIdHelper"); },
         "java.lang.ClassNotFoundException: com.zarn.ads.AdvertisingIdHelper"},
        {[&] { create(received.proxy("com.zarn.Other$Callback")); },
         "java.lang.IllegalArgumentException: CreateInstance takes one "
         "com.zarn.utility.network.NetworkConnectionHelper$NetworkStatusCallback"},
        {[&] { create(nullptr); },
         "java.lang.IllegalArgumentException: CreateInstance takes one "
         "com.zarn.utility.network.NetworkConnectionHelper$NetworkStatusCallback"},
        {[&] { JavaClass(runtime, std::string(Sim::kClassName)).call_static("Create", {}); },
         "java.lang.NoSuchMethodError: com.zarn.utility.network.NetworkConnectionHelper.Create"},
        {[&] { create(received.proxy())->call("Stop"); },
         "java.lang.NoSuchMethodError: com.zarn.utility.network.NetworkConnectionHelper.Stop"},
        {[&] { (void)as_int(JavaValue(std::string("1"))); },
         "java.lang.ClassCastException: java.lang.String cannot be cast to int"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no failure; expected " << c.message;
        } catch (const JavaException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(NetworkHelperTest, AFailingCallbackIsLoggedAndLaterReportsStillArrive) {
    plat::testing::LogCapture log;
    int calls = 0;
    JavaObjectRef helper = create(
        JavaProxy::make(std::string(Sim::kCallbackInterface), [&](std::string_view, const JavaArgs& args) -> JavaValue {
            // Only the first status makes the handler throw. The helper's thread must survive that
            // to deliver the second, which gives two calls but one logged error.
            if (++calls == 1) throw std::runtime_error("handler broke");
            return as_int(args.at(0));
        }));
    sim.report(1);
    sim.report(2);
    ASSERT_TRUE(sim.wait_delivered());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.count(LogSeverity::Error), 1u);
    EXPECT_TRUE(log.contains("the status callback failed: std::runtime_error: handler broke"));
    helper->call("ShutDown");
}

TEST(NetworkHelper, GoesWithItsEngineAndLetsGoOfTheGamesCallback) {
    // These are declared outside the engine's block so that they outlive it. The weak pointer
    // watches the callback without keeping it alive.
    Received received;
    JavaObjectRef helper;
    std::weak_ptr<JavaObject> callback;
    {
        Engine engine;
        Sim& sim = Sim::install(engine);
        EXPECT_EQ(Sim::find(engine), &sim);
        // The test's own strong reference ends with the block; after that only the helper's side
        // could still hold the callback.
        JavaObjectRef proxy = received.proxy();
        callback = proxy;
        helper = as_object(JavaClass(std::string(Sim::kClassName)).call_static("CreateInstance", {proxy}));
        sim.report(2);
        ASSERT_TRUE(sim.wait_delivered());
    }
    // The game may keep the instance past the engine: shutting it down again is harmless, and
    // once it is released no thread is left holding (or calling) the game's callback.
    helper->call("ShutDown");
    // Dropping the instance must release the last reference to the callback, which the expired
    // weak pointer then shows.
    helper.reset();
    EXPECT_TRUE(callback.expired());
    EXPECT_EQ(received.seen(), std::vector<int>{2});
}

TEST(NetworkHelper, AnEngineWithoutTheHelperFailsTheCaller) {
    Engine engine;
    EXPECT_EQ(Sim::find(engine), nullptr);
    // The lookup fails in the constructor, before any method could be called.
    EXPECT_THROW(JavaClass(std::string(Sim::kClassName)), JavaException);
}

}  // namespace
}  // namespace plat::native
