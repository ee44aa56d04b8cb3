/*
 * Runs one sample screen system through its load and destroy steps against an ECS world, then
 * checks how data handed to a screen spreads over its object tree. The system's load step fills a
 * screen handle and records the screen on the world's UIComponent, and its destroy step undoes
 * both. The load tests need inject() before Load, because the system reaches the world through an
 * injected field. The injection test reads its results from ScreenTrace, a shared list that has to
 * be cleared before each measurement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/ecs/inject.hpp"
#include "platform/ecs/systems.hpp"
#include "ui/framework/screen_data_injector.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Screens = common::DataTags::Screens;

// A screen system as every one is written: it resolves its layer at construction, loads and
// registers its screen in its load step and deregisters and unloads it in its destroy step.
class ScreenSampleSystem final : public common::EcsSystem<ScreenSampleSystem>,
                                 public common::IEcsLoadSystem,
                                 public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScreenSampleSystem";

    ScreenSampleSystem(const UIViewHandle& layer, UIScreenReference<TestScreen> reference)
        : _view(UIViews::Get(layer)), _reference(std::move(reference)) {}

    plat::async::Task<> Load(plat::ecs::Systems&) override {
        TestScreen* screen = co_await _view.Load(_reference);
        // Kept as a handle because the screen can go while the system lives on: after the unload
        // and one frame, try_get() gives null where a raw pointer would dangle.
        _screen = plat::Handle<TestScreen>(screen);
        UIScreenRegistration::RegisterScreen(*_world, Screens::Settings, *screen);
    }

    void destroy(plat::ecs::Systems&) override {
        UIScreenRegistration::DeregisterScreen(*_world, Screens::Settings);
        // A handle that holds no screen skips the unload, so only the deregistration is done then.
        if (const TestScreen* screen = _screen.try_get()) _view.Unload(*screen);
    }

    TestScreen* Screen() const { return _screen.try_get(); }

private:
    UIView& _view;
    UIScreenReference<TestScreen> _reference;
    plat::Handle<TestScreen> _screen;
    plat::ecs::InjectWorld _world{this};
};

class ScreenSystemPatternTest : public UITest {
protected:
    const UIComponent& UI() {
        // Takes the first entity that has a UIComponent, so one must exist. The failing load test
        // leaves out UISystem and init() and has none.
        return world.pool<UIComponent>().get(world.filter(plat::ecs::Mask().inc<UIComponent>()).first());
    }

    plat::ecs::World world;
    std::string guid = ScreenAsset("Settings");
};

TEST_F(ScreenSystemPatternTest, LoadRegistersUnderTheTagAndDestroyDeregistersAndUnloads) {
    plat::ecs::Systems systems(world);
    systems.add(std::make_shared<UISystem>());
    auto sample = std::make_shared<ScreenSampleSystem>(Views::Default(), UIScreenReference<TestScreen>(guid));
    systems.add(sample);
    systems.inject();
    systems.init();
    auto load = sample->Load(systems);
    ASSERT_TRUE(harness.complete(load));
    ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
    ASSERT_NE(sample->Screen(), nullptr);
    EXPECT_EQ(UI().DatatagToScreen.at(Screens::Settings).try_get(), sample->Screen());
    // Loading and registering do not show the screen; it stays inactive until something activates
    // it.
    EXPECT_FALSE(sample->Screen()->Active());

    sample->destroy(systems);
    EXPECT_EQ(UI().DatatagToScreen.count(Screens::Settings), 0u);
    EXPECT_TRUE(UIViews::Get(Views::Default()).Screens().empty());
    // The view drops the screen from its list within destroy(), but the object and its asset
    // reference are checked only after a frame has run.
    harness.frame();
    EXPECT_EQ(sample->Screen(), nullptr) << "the screen is gone";
    EXPECT_EQ(harness.catalog().reference_count(plat::AssetKey(guid)), 0);
}

TEST_F(ScreenSystemPatternTest, LoadWithoutAUIEntityFails) {
    plat::ecs::Systems systems(world);
    auto sample = std::make_shared<ScreenSampleSystem>(Views::Default(), UIScreenReference<TestScreen>(guid));
    systems.add(sample);
    systems.inject();
    auto load = sample->Load(systems);
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.is_faulted());
    const std::string message = plat::message_of(load.exception());
    // rfind with position 0 matches only at the start of the message, so this is a prefix test.
    // The text between the two fragments is left unchecked.
    EXPECT_EQ(message.rfind("No component of type ", 0), 0u) << message;
    EXPECT_NE(message.find("UIComponent was found in world"), std::string::npos) << message;
}

// Takes an int and notes where it arrived.
class Injector final : public plat::Component, public IScreenDataInjector<int> {
public:
    void InjectData(int data) override { ScreenTrace().push_back(owner().name() + " " + std::to_string(data)); }
};

TEST_F(ScreenSystemPatternTest, InjectDataReachesActiveInjectorsDepthFirst) {
    plat::SceneObject& root = harness.engine().create_object("root");
    UIScreen& screen = root.add_component<TestScreen>();
    root.add_component<Injector>();
    plat::SceneObject& a = root.create_child("a");
    a.add_component<Injector>();
    a.create_child("a1").add_component<Injector>();
    plat::SceneObject& off = root.create_child("off");
    off.add_component<Injector>();
    off.set_active(false);
    root.create_child("b").add_component<Injector>();
    ScreenTrace().clear();
    EXPECT_EQ(&ScreenDataInjectorExtension::InjectData(screen, 7), &screen);
    // Depth first means that a1, the child of a, comes before a's sibling b. The object off was
    // created between them and is missing because it is inactive.
    EXPECT_EQ(ScreenTrace(), (std::vector<std::string>{"root 7", "a 7", "a1 7", "b 7"}));

    ScreenTrace().clear();
    root.set_active(false);  // as a freshly loaded screen is
    // Cleared again after set_active, so that whatever the deactivation itself may note is not
    // taken for injected data.
    ScreenTrace().clear();
    ScreenDataInjectorExtension::InjectData(screen, 8);
    EXPECT_TRUE(ScreenTrace().empty());
}

}  // namespace
}  // namespace zarn::tubeway2::testing
