/*
 * Drives the simulated attribution SDK through its public calls and checks what it records: the
 * start made by activating a host object, each call with its arguments, frame and thread, and the
 * conversion value with its receiver. The host carries the settings and starts the simulation,
 * while the calls go straight to the simulation itself. It can be called from other threads, which
 * the log of calls then shows, but conversion value updates are accepted on the main thread only.
 */
#include "platform/sdk/attribution_sdk_sim.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/sdk/attribution_sdk_host.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::sdk {
namespace {

// Keeps the values in the order of arrival, so a test can check both which updates came and how
// many.
class ValueCollector final : public ConversionValueReceiver {
public:
    std::vector<std::int32_t> values;
    void on_conversion_value_updated(std::int32_t value) override { values.push_back(value); }
};

class AttributionSdkSimTest : public ::testing::Test {
protected:
    // Must be declared before sim, since members are initialised in order of declaration and sim
    // is looked up through this engine.
    testing::EngineHarness harness;
    AttributionSdkSim& sim = AttributionSdkSim::of(harness.engine());

    // The object the way the game makes it: inactive while the host is set up.
    AttributionSdkHost& AddHost(AttributionSdkSettings settings) {
        SceneObject& object = harness.engine().create_object("AttributionSdkObject");
        // Has to come before add_component: on an active object the host could start before its
        // settings are assigned.
        object.set_active(false);
        AttributionSdkHost& host = object.add_component<AttributionSdkHost>();
        host.settings = std::move(settings);
        return host;
    }
};

TEST_F(AttributionSdkSimTest, TheSdkStartsOnceWhenItsHostObjectIsActivated) {
    // A second lookup gives the same object, so the fixture and the host work on one shared
    // simulation.
    EXPECT_EQ(&AttributionSdkSim::of(harness.engine()), &sim);
    // Moves the frame counter away from zero, so that the start frame checked below cannot be a
    // default value.
    harness.frames(2);
    AttributionSdkHost& host = AddHost({"key-1", "secret-1", true, 43200});
    EXPECT_EQ(sim.starts(), 0) << "settings on an inactive object start nothing";
    EXPECT_FALSE(sim.settings());

    host.scene_object().set_active(true);
    EXPECT_EQ(sim.starts(), 1);
    EXPECT_TRUE(host.started());
    EXPECT_EQ(sim.settings(), (AttributionSdkSettings{"key-1", "secret-1", true, 43200}));
    EXPECT_EQ(sim.start_thread(), std::this_thread::get_id());
    EXPECT_EQ(sim.start_frame(), 2);

    // Switching the object off and on again brings a second activation, which must not count as a
    // second start.
    host.scene_object().set_active(false);
    host.scene_object().set_active(true);
    EXPECT_EQ(sim.starts(), 1) << "an activation after the first starts nothing";
}

// Makes each kind of call once, with custom revenue in both its forms, then compares the log entry
// by entry. The start itself is not logged as a call.
TEST_F(AttributionSdkSimTest, RecordsEveryCallWithWhatItPassedAndTheFrame) {
    // Made before the host exists, so this entry must be logged in frame 0 and marked as not
    // started.
    sim.set_custom_user_id("user-7");
    AddHost({"k", "s", false, 43200}).scene_object().set_active(true);
    harness.frames(3);

    AttributionAdData ad;
    ad.ad_platform = "mediation";
    ad.currency = "USD";
    ad.revenue = 0.25;
    ad.network_name = "network";
    sim.stop_all_tracking();
    sim.resume_all_tracking();
    sim.register_for_ad_network_attribution();
    sim.set_push_device_token("token-text");
    sim.event("login", {{"b", "2"}, {"a", "1"}});
    sim.revenue("EUR", 1.5);
    sim.custom_revenue("pack", "USD", 2.0);
    // Passing a product makes this a different operation in the log from the call above, though
    // both carry the same name and currency.
    sim.custom_revenue("pack", "USD", 3.0, {"sku-1", "Coins", "currency", 2, 1.5});
    sim.ad_revenue(ad);
    // Puts the last call into frame 4, one after the others.
    harness.frame();
    (void)sim.conversion_value();

    const std::vector<AttributionSdkCall> calls = sim.calls();
    const std::vector<AttributionSdkOp> expected{AttributionSdkOp::SetCustomUserId,
                                                 AttributionSdkOp::StopAllTracking,
                                                 AttributionSdkOp::ResumeAllTracking,
                                                 AttributionSdkOp::RegisterForAdNetworkAttribution,
                                                 AttributionSdkOp::SetPushDeviceToken,
                                                 AttributionSdkOp::Event,
                                                 AttributionSdkOp::Revenue,
                                                 AttributionSdkOp::CustomRevenue,
                                                 AttributionSdkOp::CustomRevenueWithProduct,
                                                 AttributionSdkOp::AdRevenue,
                                                 AttributionSdkOp::ReadConversionValue};
    // An assertion and not an expectation, because the loop and the fixed indices below would read
    // past the end of a shorter log.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, expected[i]) << "call " << i << " was " << enum_name(calls[i].op);
        EXPECT_EQ(calls[i].thread, std::this_thread::get_id());
        // Holds for entry 0 as well: a call before the start counts as on the start thread when
        // the main thread makes it.
        EXPECT_TRUE(calls[i].on_start_thread);
        EXPECT_EQ(calls[i].started, i > 0) << "the user id is set before the start";
    }
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[0].text, "user-7");
    EXPECT_EQ(sim.custom_user_id(), "user-7");
    EXPECT_EQ(calls[1].frame, 3);
    EXPECT_EQ(calls[4].text, "token-text");
    EXPECT_EQ(calls[5].text, "login");
    EXPECT_EQ(calls[5].attributes, (AttributionAttributes{{"b", "2"}, {"a", "1"}})) << "attributes keep their order";
    EXPECT_EQ(calls[6].currency, "EUR");
    EXPECT_EQ(calls[6].amount, 1.5);
    EXPECT_EQ(calls[7].text, "pack");
    EXPECT_FALSE(calls[7].product);
    EXPECT_EQ(calls[8].amount, 3.0);
    EXPECT_EQ(calls[8].product, (AttributionProduct{"sku-1", "Coins", "currency", 2, 1.5}));
    EXPECT_EQ(calls[9].ad, ad);
    EXPECT_EQ(calls[10].frame, 4);
    EXPECT_EQ(sim.calls(AttributionSdkOp::Event).size(), 1u);
    EXPECT_TRUE(sim.off_thread_calls().empty());
}

// Stopping is a switch and not a counter, so one resume undoes two stops.
TEST_F(AttributionSdkSimTest, TrackingStaysStoppedUntilResumed) {
    EXPECT_FALSE(sim.tracking_stopped());
    sim.stop_all_tracking();
    sim.stop_all_tracking();
    EXPECT_TRUE(sim.tracking_stopped());
    sim.resume_all_tracking();
    EXPECT_FALSE(sim.tracking_stopped());
}

TEST_F(AttributionSdkSimTest, ACallOffTheStartThreadIsRecordedAsSuch) {
    AddHost({}).scene_object().set_active(true);
    sim.event("on-main", {});
    // Written by the worker and read here after join, which orders the two accesses, so no lock is
    // needed.
    std::thread::id worker_id;
    std::thread worker([&] {
        worker_id = std::this_thread::get_id();
        sim.event("on-worker", {{"k", "v"}});
        sim.set_push_device_token("t");
    });
    worker.join();

    // Holds the worker's two calls in the order made. The call from the main thread appears in the
    // full log alone, which therefore has three entries.
    const std::vector<AttributionSdkCall> off = sim.off_thread_calls();
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0].text, "on-worker");
    EXPECT_EQ(off[0].thread, worker_id);
    EXPECT_EQ(off[1].op, AttributionSdkOp::SetPushDeviceToken);
    EXPECT_EQ(sim.calls().size(), 3u) << "the calls are recorded all the same";
}

// Before the start there is no start thread to compare with, so the call is measured against the
// main thread instead.
TEST_F(AttributionSdkSimTest, ACallBeforeTheStartOffTheMainThreadIsRecordedAsSuch) {
    std::thread worker([&] { sim.set_custom_user_id("early"); });
    worker.join();
    ASSERT_EQ(sim.off_thread_calls().size(), 1u);
    EXPECT_FALSE(sim.off_thread_calls()[0].started);
}

// Goes through the value's states in turn: unset, scripted, updated without a receiver, updated
// with one, and updated after the receiver is gone.
TEST_F(AttributionSdkSimTest, TheConversionValueIsReadAndItsUpdatesReachTheReceiver) {
    EXPECT_EQ(sim.conversion_value(), std::nullopt);
    sim.script_conversion_value(12);
    EXPECT_EQ(sim.conversion_value(), 12);

    // The value is stored even when there is no receiver. It is not delivered later either, as the
    // collector ends up with 5 and 6 but not 3.
    sim.update_conversion_value(3);  // nobody listening yet
    EXPECT_EQ(sim.conversion_value(), 3);
    SceneObject& object = harness.engine().create_object("receiver");
    ValueCollector& collector = object.add_component<ValueCollector>();
    // Adding the component is not enough; the receiver has to be registered explicitly.
    EXPECT_FALSE(sim.has_conversion_value_receiver());
    sim.set_conversion_value_receiver(collector);
    EXPECT_TRUE(sim.has_conversion_value_receiver());
    sim.update_conversion_value(5);
    sim.update_conversion_value(6);
    EXPECT_EQ(collector.values, (std::vector<std::int32_t>{5, 6}));

    // A frame runs before the check, by which time the destroyed object must no longer count as a
    // receiver. The simulation notices this itself, without being told to unregister.
    object.destroy();
    harness.frame();
    EXPECT_FALSE(sim.has_conversion_value_receiver());
    sim.update_conversion_value(7);  // a gone receiver is not called
    EXPECT_EQ(sim.conversion_value(), 7);

    bool refused = false;
    std::thread worker([&] {
        // The exception has to be caught inside the worker, since one that leaves a thread's
        // function ends the whole program. The flag carries the outcome out and is read after
        // join.
        try {
            sim.update_conversion_value(8);
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused) << "updates come on the main thread";
}

// Runs the same calls with logging off and then on. The silent pass comes first and expects no
// line at all, while the second looks for the names of the calls and for the absence of both
// credentials.
TEST_F(AttributionSdkSimTest, ItsLogNamesWhatItDoesButNeverTheKeyOrTheSecret) {
    for (const bool logging : {false, true}) {
        // Created afresh in each pass and before the host is activated, so that it also captures
        // what the start writes.
        testing::LogCapture log;
        AddHost({"hidden-key-123", "hidden-secret-456", logging, 43200}).scene_object().set_active(true);
        sim.set_custom_user_id("user-1");
        sim.event("login", {{"k", "v"}});
        sim.custom_revenue("pack", "USD", 1.0);
        if (!logging) {
            EXPECT_TRUE(log.lines().empty()) << "logging off writes nothing";
            continue;
        }
        EXPECT_TRUE(log.contains("session time-out 43200 s"));
        EXPECT_TRUE(log.contains("Event login"));
        EXPECT_TRUE(log.contains("CustomRevenue pack"));
        EXPECT_FALSE(log.contains("hidden-key-123"));
        EXPECT_FALSE(log.contains("hidden-secret-456"));
        // With the SDK's own tag on each line, its output can be told from other log text.
        for (const ConsoleLine& line : log.lines()) EXPECT_EQ(line.tag, AttributionSdkSim::kSdkName);
    }
}

}  // namespace
}  // namespace plat::sdk
