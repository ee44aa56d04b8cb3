/*
 * Checks how a UIScreen keeps its active flag and raises the static disable notification, and how
 * UIReferencesConfig is typed, ordered and loaded. The subscriber list is shared by the whole
 * process, so the tests compare its size with a count taken at their start and undo what they
 * subscribed. Each screen test begins with a screen whose object is already inactive, switches it
 * on and off, and reads what the handlers left behind. The config test goes from the type registry
 * through the shipped JSON to an asset built in the harness catalog.
 */
#include "ui/model/ui_screen.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/ui/register_types.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/register_types.hpp"

namespace zarn::tubeway2 {
namespace {

// Counts the disable notifications raised while it lives.
struct DisableCounter {
    // The handler captures this, so the destructor has to unsubscribe before the object goes.
    // count is declared ahead of id and so is set to 0 before the subscription is made.
    DisableCounter() : id(UIScreen::SubscribeOnScreenDisable([this] { ++count; })) {}
    ~DisableCounter() { UIScreen::UnsubscribeOnScreenDisable(id); }
    int count = 0;
    UIScreen::SubscriptionId id;
};

// The object is switched off before the component is added, so the screen starts with its flag
// false and the first SetActive(true) in a test is a real change.
UIScreen& InactiveScreen(plat::Engine& engine, const char* name) {
    plat::SceneObject& o = engine.create_object(name);
    o.set_active(false);
    return o.add_component<UIScreen>();
}

TEST(UIScreen, ActiveWritesOnlyOnChangeAndDisablingNotifiesOnce) {
    plat::testing::EngineHarness harness;
    UIScreen& screen = InactiveScreen(harness.engine(), "Pause");
    DisableCounter disabled;
    screen.SetActive(false);
    EXPECT_EQ(disabled.count, 0) << "false on an inactive screen raises nothing";
    screen.SetActive(true);
    EXPECT_TRUE(screen.Active());
    screen.SetActive(true);
    screen.SetActive(false);
    EXPECT_EQ(disabled.count, 1) << "false on an active screen raises it once";
    EXPECT_FALSE(screen.Active());

    // Active is the screen's own flag, not the hierarchy's.
    plat::SceneObject& parent = harness.engine().create_object("Layer");
    screen.transform().set_parent(&parent.transform(), false);
    screen.SetActive(true);
    // Switching off the parent takes the count from 1 to 2 although nobody called
    // SetActive(false): the notification follows the disabling, while Active() keeps reporting the
    // screen's own true.
    parent.set_active(false);
    EXPECT_TRUE(screen.Active());
    EXPECT_EQ(disabled.count, 2) << "the hierarchy going inactive disables the screen too";
}

TEST(UIScreen, AHandlerMayUnsubscribeItselfAndAGoneOwnersHandlerIsDropped) {
    plat::testing::EngineHarness harness;
    UIScreen& screen = InactiveScreen(harness.engine(), "Ladder");
    const std::size_t before = UIScreen::OnScreenDisableSubscriberCount();
    std::vector<std::string> calls;
    // Declared before the subscription because the handler has to name its own id; the handler
    // reads it by reference when it runs, after the assignment below.
    UIScreen::SubscriptionId self = 0;
    self = UIScreen::SubscribeOnScreenDisable([&] {
        calls.push_back("once");
        EXPECT_TRUE(UIScreen::UnsubscribeOnScreenDisable(self));
    });
    const UIScreen::SubscriptionId after = UIScreen::SubscribeOnScreenDisable([&] { calls.push_back("after"); });
    plat::SceneObject& tooltip = harness.engine().create_object("Tooltip");
    // No id is kept here: the owner passed as second argument ends this subscription, so the
    // tooltip has to live until the first round is over.
    UIScreen::SubscribeOnScreenDisable([&] { calls.push_back("tooltip"); }, &tooltip);
    plat::testing::LogCapture log;
    const UIScreen::SubscriptionId thrower =
        UIScreen::SubscribeOnScreenDisable([] { throw plat::InvalidOperationException("a broken handler"); });

    screen.SetActive(true);
    screen.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after", "tooltip"}));
    EXPECT_TRUE(log.contains("a broken handler")) << "reported, and the others ran";

    tooltip.destroy();
    harness.frame();
    calls.clear();
    screen.SetActive(true);
    screen.SetActive(false);
    EXPECT_EQ(calls, std::vector<std::string>{"after"}) << "unsubscribed itself; its owner is gone";
    // Four handlers were added; the first removed itself during round one and the tooltip's went
    // with its owner, which leaves after and thrower: before + 4 - 2.
    EXPECT_EQ(UIScreen::OnScreenDisableSubscriberCount(), before + 2) << "the gone owner's handler was dropped";
    UIScreen::UnsubscribeOnScreenDisable(after);
    UIScreen::UnsubscribeOnScreenDisable(thrower);
    EXPECT_EQ(UIScreen::OnScreenDisableSubscriberCount(), before);
}

// Subscribers come and go from other threads while the main thread raises the notification.
TEST(UIScreen, ConcurrentSubscribeAndUnsubscribeAreSafe) {
    plat::testing::EngineHarness harness;
    UIScreen& screen = InactiveScreen(harness.engine(), "Run");
    const std::size_t before = UIScreen::OnScreenDisableSubscriberCount();
    // Holds the workers back until all four exist, so that their 800 subscribe and unsubscribe
    // pairs can overlap with the 200 rounds of the main thread.
    std::atomic<bool> go{false};
    // How often the handlers run depends on timing, so the total is not checked. It is declared
    // before the threads and outlives them through the joins.
    std::atomic<int> raised{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < 200; ++i) {
                const UIScreen::SubscriptionId id = UIScreen::SubscribeOnScreenDisable([&] { raised.fetch_add(1); });
                EXPECT_TRUE(UIScreen::UnsubscribeOnScreenDisable(id));
            }
        });
    }
    go.store(true);
    for (int i = 0; i < 200; ++i) {
        screen.SetActive(true);
        screen.SetActive(false);
    }
    // Only after the joins has every worker undone its last subscription, so the count can be
    // compared with the start.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(UIScreen::OnScreenDisableSubscriberCount(), before);
}

TEST(UIReferencesConfig, TwentyTypedReferencesInTheirOrderLoadFromContent) {
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& r) {
        plat::register_ui_types(r);
        ui_model::register_types(r);
    };
    plat::testing::EngineHarness harness(options);
    const char* order[] = {"ConsentAgeScreen",
                           "ConsentDataScreen",
                           "ConsentAdsScreen",
                           "MainScreen",
                           "SettingsScreen",
                           "RunScreen",
                           "RunOverScreen",
                           "ScoreLadderScreen",
                           "CharacterDetailsScreen",
                           "TransitionScreen",
                           "RewardScreen",
                           "DasherUnlockRewardScreen",
                           "DasherCollectionScreen",
                           "MysteryBoxReward",
                           "MysteryBoxContentsScreen",
                           "ShopScreen",
                           "RequestScreen",
                           "RequestErrorScreen",
                           "ReviveScreen",
                           "PauseScreen"};
    const plat::TypeInfo* info = harness.engine().type_registry().find("UIReferencesConfig");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->fields.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(info->fields[i].name, order[i]);

    // The shipped asset names every field, in the same order.
    std::ifstream file(ZARN_SOURCE_DIR "/content/catalog/game/configs/ui_references.json");
    std::stringstream text;
    text << file.rdbuf();
    const plat::sys::JsonValue shipped = plat::sys::parse_json(text.str());
    std::vector<std::string> keys;
    // The list is compared in order, so the check also depends on the parser handing the members
    // out as they stand in the file.
    for (auto it = shipped["data"].begin(); it != shipped["data"].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(order), std::end(order)));

    plat::testing::ContentBuilder content(harness.catalog());
    const std::string screen = content.template_asset(plat::testing::ObjectNode("Main").component("UIScreen"));
    // Names just MainScreen: with a guid abc the text is {"MainScreen": "abc"}. The other
    // references stay unset, which the PauseScreen check below relies on.
    const std::string guid =
        content.asset("UIReferencesConfig", "UIReferences", R"({"MainScreen": ")" + screen + "\"}");
    auto load = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(guid));
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.succeeded()) << load.error();
    const UIReferencesConfig& config = *load.result();
    EXPECT_EQ(config.MainScreen.Guid(), screen);
    EXPECT_TRUE(config.MainScreen.RuntimeKeyIsValid());
    EXPECT_FALSE(config.PauseScreen.RuntimeKeyIsValid()) << "a screen not built yet";
    const UIScreenReference<> plain = config.MainScreen;
    EXPECT_EQ(plain.Guid(), screen);
    EXPECT_EQ(harness.catalog().check().size(), 0u) << "the reference is to a template with a screen";
}

}  // namespace
}  // namespace zarn::tubeway2
