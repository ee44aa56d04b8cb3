#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/register_types.hpp"
#include "meta/model/register_types.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/ui/register_types.hpp"
#include "ui/model/events/context.hpp"
#include "ui/model/i_contexted_screen.hpp"
#include "ui/model/register_types.hpp"
#include "ui/model/ui_screen.hpp"
#include "ui/register_types.hpp"

namespace zarn::tubeway2::testing {

// What the test screens did, in order, as "<screen> <what>".
inline std::vector<std::string>& ScreenTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// A context that tells itself apart.
class TestContext final : public Context {
public:
    explicit TestContext(std::string name, bool activateImmideatly = true) : Name(std::move(name)) {
        ActivateImmideatly = activateImmideatly;
    }
    std::string Name;
};

// A screen that records its activation behaviour and the contexts it is handed.
class TestScreen final : public UIScreen, public IContextedScreen {
public:
    void ApplyContext(const std::shared_ptr<Context>& context) override {
        const auto* named = dynamic_cast<const TestContext*>(context.get());
        ScreenTrace().push_back(owner().name() + " context " + (named ? named->Name : "plain") +
                                (Active() ? " (active)" : " (inactive)"));
        Contexts.push_back(context);
        if (OnApplyContext) OnApplyContext();
    }
    std::vector<std::shared_ptr<Context>> Contexts;
    std::function<void()> OnApplyContext, OnEnabled;

protected:
    void awake() override { ScreenTrace().push_back(owner().name() + " woke"); }
    void on_enable() override {
        ScreenTrace().push_back(owner().name() + " enabled");
        if (OnEnabled) OnEnabled();
    }
    void on_disable() override {
        UIScreen::on_disable();
        ScreenTrace().push_back(owner().name() + " disabled");
    }
};

// A screen without a context.
class PlainScreen final : public UIScreen {};

// The target of authored reactions: "Note" adds its argument to the trace.
class Recorder final : public plat::Component {
public:
    void Note(std::string what) { ScreenTrace().push_back(std::move(what)); }
    static void reflect(plat::TypeBuilder<Recorder>& t) { t.method("Note", &Recorder::Note); }
};

inline void RegisterTestTypes(plat::TypeRegistry& registry) {
    plat::register_ui_types(registry);
    plat::register_anim_types(registry);
    common::register_types(registry);
    meta_model::register_types(registry);
    ui_model::register_types(registry);
    ui::register_types(registry);
    registry.component<TestScreen, UIScreen>("TestScreen");
    registry.component<PlainScreen, UIScreen>("PlainScreen");
    registry.component<Recorder>("Recorder");
}

inline plat::testing::HarnessOptions UIHarnessOptions(int width = 1440, int height = 3200) {
    plat::testing::HarnessOptions options;
    options.register_types = RegisterTestTypes;
    options.screen_width = width;
    options.screen_height = height;
    return options;
}

// A fresh engine with the UI's types and a catalog to put screen templates into.
class UITest : public ::testing::Test {
protected:
    UITest() : UITest(UIHarnessOptions()) {}
    explicit UITest(plat::testing::HarnessOptions options) : harness(std::move(options)) { ScreenTrace().clear(); }

    // A template of a full-screen screen of the type, named after it.
    std::string ScreenAsset(const std::string& name, const std::string& type = "TestScreen") {
        return content.template_asset(plat::testing::ObjectNode(name)
                                          .rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})")
                                          .component(type));
    }

    // Builds the template in the scene under the parent (active) and returns its root.
    plat::SceneObject& Build(const plat::testing::ObjectNode& node, plat::Transform* parent = nullptr) {
        auto load = harness.catalog().load<plat::Template>(plat::AssetKey(content.template_asset(node)));
        load.wait_for_completion();
        EXPECT_TRUE(load.succeeded()) << load.error();
        return harness.engine().instantiate(*load.result()->root(), parent);
    }

    template <class T>
    T* Complete(const plat::async::Task<T*>& task) {
        EXPECT_TRUE(harness.complete(task)) << "the load did not end";
        if (!task.is_done()) return nullptr;
        if (task.exception()) return nullptr;
        return task.result();
    }

    plat::testing::EngineHarness harness;
    plat::testing::ContentBuilder content{harness.catalog()};
};

}  // namespace zarn::tubeway2::testing
