#pragma once

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/standalone_input_module.hpp"

namespace plat::testing {

// An engine with an event system and one overlay canvas scaled against 1440 x 3200 on a
// 1440 x 3200 screen, so canvas units are pixels and the canvas's centre is (720, 1600).
struct UiScene {
    explicit UiScene(int width = 1440, int height = 3200) : harness(options(width, height)) {
        SceneObject& system = engine().create_object("System");
        events = &system.add_component<EventSystem>();
        system.add_component<StandaloneInputModule>();
        SceneObject& c = engine().create_object("Canvas", nullptr, RectTransform::factory());
        c.add_component<CanvasScaler>().set_reference_resolution(Vec2(1440.0f, 3200.0f));
        canvas = &c.add_component<Canvas>();
        c.add_component<GraphicRaycaster>();
    }

    static HarnessOptions options(int width, int height) {
        HarnessOptions o;
        o.screen_width = width;
        o.screen_height = height;
        return o;
    }

    Engine& engine() { return harness.engine(); }
    Transform& root() { return canvas->transform(); }

    // A rectangle anchored at its parent's centre, its pivot at its own centre.
    RectTransform& rect(std::string name, Transform& parent, Vec2 position, Vec2 size) {
        SceneObject& o = parent.owner().create_child(std::move(name), RectTransform::factory());
        auto& r = static_cast<RectTransform&>(o.transform());
        r.set_anchored_position(position);
        r.set_size_delta(size);
        return r;
    }
    // A rectangle stretched over its parent.
    RectTransform& stretched(std::string name, Transform& parent) {
        RectTransform& r = rect(std::move(name), parent, Vec2(0.0f), Vec2(0.0f));
        r.set_anchor_min(Vec2(0.0f));
        r.set_anchor_max(Vec2(1.0f));
        return r;
    }
    Image& image(std::string name, Transform& parent, Vec2 position, Vec2 size) {
        return rect(std::move(name), parent, position, size).owner().add_component<Image>();
    }
    Button& button(std::string name, Transform& parent, Vec2 position, Vec2 size) {
        SceneObject& o = rect(std::move(name), parent, position, size).owner();
        o.add_component<Image>();
        return o.add_component<Button>();
    }

    EngineHarness harness;
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace plat::testing
