/*
 * Builds the UI object tree of the current engine on demand and converts screen and world points
 * to canvas units. Handles to the canvas and event system are kept in an engine module, and access
 * to either goes through Root, which builds the tree when one of them is empty. World points are
 * first turned into screen pixels by a camera and then follow the same path as screen points.
 */
#include "ui/model/ui_root.hpp"

#include <algorithm>
#include <memory>

#include "core/log/logs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_module.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/standalone_input_module.hpp"

namespace zarn::tubeway2 {

namespace {

// What the root is in one engine; each engine starts without one.
class UIRootState final : public plat::EngineModule {
public:
    plat::Handle<plat::RectTransform> Canvas;
    plat::Handle<plat::EventSystem> System;
    bool WarnedNoMainCamera = false;
};

UIRootState& StateOf(plat::Engine& engine) {
    if (UIRootState* state = engine.module<UIRootState>()) return *state;
    return engine.add_module(std::make_unique<UIRootState>());
}

void Build(plat::Engine& engine, UIRootState& state) {
    plat::SceneObject& root = engine.create_object("UIRoot");
    // Marking the top object is enough, because System and Canvas are made its children below and
    // are kept along with it.
    engine.scenes().dont_destroy_on_load(root);

    plat::SceneObject& system = engine.create_object("System");
    system.transform().set_parent(&root.transform(), true);
    auto& events = system.add_component<plat::EventSystem>();
    system.add_component<plat::StandaloneInputModule>();

    plat::SceneObject& canvas = engine.create_object("Canvas", nullptr, plat::RectTransform::factory());
    canvas.transform().set_parent(&root.transform(), true);
    // A negative index means the engine has no layer named "UI"; the canvas then stays on the
    // layer it was created with.
    if (const int layer = UIRoot::Layer(); layer >= 0) canvas.set_layer(layer);
    canvas.add_component<plat::GraphicRaycaster>();
    canvas.add_component<plat::CanvasScaler>().set_reference_resolution(UIRoot::ReferenceResolution());
    canvas.add_component<plat::Canvas>();

    // The cast holds because the canvas object was created with the RectTransform factory.
    state.Canvas = plat::Handle<plat::RectTransform>(static_cast<plat::RectTransform*>(&canvas.transform()));
    state.System = plat::Handle<plat::EventSystem>(&events);
}

// The current engine's root, built on the first ask.
UIRootState& Root() {
    plat::Engine& engine = plat::Engine::current();
    UIRootState& state = StateOf(engine);
    // Handles go empty when their object is destroyed, so this covers both the first use and a
    // root that has since been lost.
    if (!state.Canvas || !state.System) Build(engine, state);
    return state;
}

}  // namespace

int UIRoot::Layer() { return plat::Engine::current().layers().name_to_layer("UI"); }

void UIRoot::Initialize() { Root(); }

plat::RectTransform& UIRoot::Canvas() { return Root().Canvas.get(); }

plat::EventSystem& UIRoot::EventSystem() { return Root().System.get(); }

plat::Vec2 UIRoot::CanvasSize(const plat::Screen& screen) {
    const plat::Vec2 reference = ReferenceResolution();
    const plat::Vec2 pixels(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // The smaller ratio wins, so the whole reference fits: 1080 x 1920 pixels give min(0.75, 0.6)
    // = 0.6 and a canvas of 1800 x 3200.
    const float scale = std::min(pixels.x / reference.x, pixels.y / reference.y);
    return pixels / scale;
}

plat::Vec2 UIRoot::ProjectScreenCoordinate(const plat::Vec2& p) {
    const plat::Screen& screen = plat::Engine::current().screen();
    const plat::Rect canvas = Canvas().rect();
    // Turns pixels into a fraction of the screen, moves the origin to the centre and scales to the
    // canvas: with 1080 pixels across a canvas 1800 wide, x = 810 becomes (0.75 - 0.5) * 1800 =
    // 450.
    return {(p.x / static_cast<float>(screen.width()) - 0.5f) * canvas.width,
            (p.y / static_cast<float>(screen.height()) - 0.5f) * canvas.height};
}

// Takes the canvas size from the given screen by calculation, so it neither needs nor builds the
// root.
plat::Vec2 UIRoot::ProjectScreenCoordinate(const plat::Screen& screen, const plat::Vec2& p) {
    const plat::Vec2 canvas = CanvasSize(screen);
    return {(p.x / static_cast<float>(screen.width()) - 0.5f) * canvas.x,
            (p.y / static_cast<float>(screen.height()) - 0.5f) * canvas.y};
}

plat::Vec2 UIRoot::ProjectWorldCoordinate(const plat::Vec3& pWorld) {
    plat::Engine& engine = plat::Engine::current();
    const plat::RenderModule* render = engine.module<plat::RenderModule>();
    // An engine without a render module is treated like one without a main camera.
    if (const plat::Camera* camera = render ? render->main_camera() : nullptr)
        return ProjectWorldCoordinate(*camera, pWorld);
    // Uses StateOf rather than Root, so the warning flag can be kept without building the UI tree.
    UIRootState& state = StateOf(engine);
    if (!state.WarnedNoMainCamera) {
        state.WarnedNoMainCamera = true;
        common::Logs::Default().WarningFormat(
            "UIRoot.ProjectWorldCoordinate: there is no main camera to project ({0}, {1}, {2}) through; canvas "
            "points are (0, 0) until there is one",
            pWorld.x, pWorld.y, pWorld.z);
    }
    return {0.0f, 0.0f};
}

plat::Vec2 UIRoot::ProjectWorldCoordinate(const plat::Camera& camera, const plat::Vec3& pWorld) {
    // Only x and y are carried on to the canvas; the depth in z is dropped.
    const plat::Vec3 screen = camera.world_to_screen_point(pWorld);
    return ProjectScreenCoordinate(plat::Vec2(screen.x, screen.y));
}

bool UIRoot::IsPointerOverUI(int pointerId) { return EventSystem().is_pointer_over_ui(pointerId); }

}  // namespace zarn::tubeway2
