/*
 * Checks the event that RenderModule raises before a camera renders: which cameras get it, in what
 * order, and what a handler that throws or switches a camera off does to the rest. The tests
 * create cameras, add a listener that writes owner names to seen, step the engine and compare the
 * list. Lower depths come first and equal depths keep their order of creation. The list grows from
 * frame to frame, so a test clears it before looking at a single later one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_module.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

struct BeforeCameraRenderTest : ::testing::Test {
    Engine engine;
    // Built from engine, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    RenderModule& render = RenderModule::of(engine);
    std::vector<std::string> seen;

    Camera& MakeCamera(const char* name, float depth) {
        Camera& c = engine.create_object(name).add_component<Camera>();
        c.set_depth(depth);
        return c;
    }
    // Listeners added before this one run before it, which the throwing handler below depends on.
    ListenerId Record() {
        return render.before_camera_render().add_listener([this](Camera& c) { seen.push_back(c.owner().name()); });
    }
};

TEST_F(BeforeCameraRenderTest, RunsOncePerEnabledCameraPerFrameInDepthOrderUntilRemoved) {
    MakeCamera("Overlay", 1.0f);
    MakeCamera("Base", -1.0f);
    // Two ways to be left out: here the component is disabled, while for the next camera its
    // object is inactive.
    Camera& off = MakeCamera("Off", 0.0f);
    off.set_enabled(false);
    MakeCamera("Inactive", 0.0f).owner().set_active(false);
    const ListenerId id = Record();

    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Base", "Overlay"}));
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen.size(), 4u) << "once per camera in every frame";

    seen.clear();
    EXPECT_TRUE(render.before_camera_render().remove_listener(id));
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(BeforeCameraRenderTest, CamerasOfOneDepthKeepTheirOrderAndADepthChangeReordersTheNextFrame) {
    MakeCamera("First", 0.0f);
    Camera& second = MakeCamera("Second", 0.0f);
    MakeCamera("Third", 0.0f);
    Record();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"First", "Second", "Third"}));

    seen.clear();
    // Changed after a frame has already run, so an order kept from that frame has to be sorted
    // again.
    second.set_depth(-1.0f);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Second", "First", "Third"}));
}

TEST_F(BeforeCameraRenderTest, CamerasOfEqualDepthKeepTheOrderTheyCameIn) {
    for (const auto& [name, depth] : std::vector<std::pair<const char*, float>>{
             {"a", 2.0f}, {"b", 0.0f}, {"c", 1.0f}, {"d", 0.0f}, {"e", 2.0f}, {"f", -1.0f}, {"g", 0.0f}})
        MakeCamera(name, depth);
    Record();
    // By depth: f at -1; b, d, g at 0; c at 1; a, e at 2.
    const std::vector<std::string> order{"f", "b", "d", "g", "c", "a", "e"};
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen, order);
    seen.clear();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen, order) << "the next frame, from the kept list";
}

TEST_F(BeforeCameraRenderTest, AHandlerThatThrowsOrDisablesACameraLeavesTheOthersTheirCall) {
    MakeCamera("A", 0.0f);
    Camera& b = MakeCamera("B", 1.0f);
    MakeCamera("C", 2.0f);
    render.before_camera_render().add_listener([&](Camera& c) {
        if (&c == &b) throw std::runtime_error("broken handler");
        // A has the lowest depth and is called first, so B goes inactive in the middle of the
        // frame's round of calls.
        if (c.owner().name() == "A") b.owner().set_active(false);
    });
    Record();
    LogCapture console;
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "C"})) << "B was disabled by the handler before its turn";

    seen.clear();
    b.owner().set_active(true);
    // This drops the recorder too, so it is added again below, after the throwing handler. Without
    // the removal the old handler would switch B off again.
    render.before_camera_render().remove_all_listeners();
    render.before_camera_render().add_listener([&](Camera& c) {
        if (&c == &b) throw std::runtime_error("broken handler");
    });
    Record();
    engine.step(1.0f / 60.0f);
    // The exception ends B's call before the recorder is reached, yet C still gets its own, and
    // the error goes to the log instead of out of step.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(console.contains("broken handler"));
}

}  // namespace
}  // namespace plat::testing
