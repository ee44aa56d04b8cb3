/*
 * Checks the stages that shape a virtual camera's state and the noise signal that can feed one.
 * Small test components each write a distinct amount into the state and most log their call, so
 * both the order and the final position show what ran. An engine step drives the whole path: the
 * virtual camera runs its stages and extensions, and the brain passes the result to the output
 * camera. The last test needs no engine and calls the noise profile directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/camera_stage.hpp"
#include "platform/camrig/noise_profile.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"

namespace plat::testing {
namespace {

// The components are created by type without arguments, so they reach the log through this
// pointer. It is set only while a CameraPipeline fixture lives, and Body, Noise and Extension use
// it without a null check.
std::vector<std::string>* g_calls = nullptr;

class Body final : public Component, public ICameraStage {
public:
    CameraStage stage() const override { return CameraStage::Body; }
    void mutate(CameraState& s, float) override {
        g_calls->push_back("body");
        // The body replaces the raw position, while noise and extensions add to a separate
        // correction; the output is the sum of both.
        s.raw_position = Vec3(1, 2, 3);
    }
};

class Noise final : public Component, public ICameraStage {
public:
    CameraStage stage() const override { return CameraStage::Noise; }
    void mutate(CameraState& s, float) override {
        g_calls->push_back("noise");
        s.position_correction += Vec3(0, 1, 0);
    }
};

class Extension final : public Component, public ICameraExtension {
public:
    void post_stage(VirtualCamera&, CameraStage stage, CameraState& s, float) override {
        // Any stage other than the body is logged as noise.
        g_calls->push_back(stage == CameraStage::Body ? "extension after body" : "extension after noise");
        s.position_correction += Vec3(0, 0, 10);
    }
};

// A second body that logs nothing; a test sees it only by the height of 7 it gives.
class Lift final : public Component, public ICameraStage {
public:
    CameraStage stage() const override { return CameraStage::Body; }
    void mutate(CameraState& s, float) override { s.raw_position = Vec3(0, 7, 0); }
};

// An output camera with its brain, and the object of the virtual camera; calls records the
// stages and extensions run.
class CameraPipeline : public ::testing::Test {
protected:
    CameraPipeline() { g_calls = &calls; }
    // Runs before the members are destroyed, so no logging component may be called while the
    // engine is torn down.
    ~CameraPipeline() override { g_calls = nullptr; }

    // Declared before the engine so that it outlives it.
    std::vector<std::string> calls;
    Engine engine;
    SceneObject& out = engine.create_object("Output");
    Camera& camera = out.add_component<Camera>();
    CameraBrain& brain = out.add_component<CameraBrain>();
    SceneObject& v = engine.create_object("Virtual");
};

TEST_F(CameraPipeline, BodyThenExtensionsThenNoiseThenExtensionsAndTheResultIsTheOutput) {
    // Added in another order than they run.
    v.add_component<Extension>();
    v.add_component<Noise>();
    v.add_component<Body>();
    v.add_component<VirtualCamera>();

    engine.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"body", "extension after body", "noise", "extension after noise"}));
    // Body (1, 2, 3), noise (0, 1, 0) and the extension's (0, 0, 10) added twice, once after each
    // stage.
    EXPECT_EQ(camera.transform().position(), Vec3(1, 3, 23));

    calls.clear();
    v.get_component<Noise>()->set_enabled(false);
    v.get_component<Extension>()->set_enabled(false);
    engine.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"body"})) << "disabled stages and extensions are skipped";
    EXPECT_EQ(camera.transform().position(), Vec3(1, 2, 3));
}

// The camera keeps what it found on its object between frames: a stage or extension added or
// destroyed later must still reach the pipeline.
TEST_F(CameraPipeline, StagesAndExtensionsAddedOrDestroyedLaterTakePart) {
    v.add_component<VirtualCamera>();
    engine.step(0.1f);
    EXPECT_TRUE(calls.empty());

    Body& body = v.add_component<Body>();
    v.add_component<Extension>();
    engine.step(0.1f);
    // The extension is called for the noise stage even though the object has no noise component.
    EXPECT_EQ(calls, (std::vector<std::string>{"body", "extension after body", "extension after noise"}));
    EXPECT_EQ(camera.transform().position(), Vec3(1, 2, 23));

    engine.destroy(body);
    engine.step(0.1f);
    // Drops the calls of the step that followed the destruction, so the log holds only the frame
    // with the new body.
    calls.clear();
    v.add_component<Lift>();
    engine.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"extension after body", "extension after noise"}))
        << "the destroyed body is gone";
    // z is 20 again and not more, so the correction starts from zero in each frame.
    EXPECT_EQ(camera.transform().position(), Vec3(0, 7, 20)) << "the new body places the camera";
}

TEST(NoiseProfile, TheSignalSumsItsWavesAndDependsOnlyOnTimeAndSeed) {
    NoiseProfile p;
    // The values are frequency, amplitude and whether the wave is constant. The seed shifts the
    // phase of the first wave, but not of the constant one.
    p.position.x = {NoiseWave{1.0f, 2.0f, false}, NoiseWave{0.5f, 1.0f, true}};
    p.orientation.z = {NoiseWave{0.25f, 10.0f, false}};
    const Vec3 seed(0.25f, 0, 0);
    // 2 sin(2 pi (0 + 0.25)) + sin(pi 0) = 2.
    EXPECT_NEAR(p.signal(0.0f, seed).position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.signal(0.0f, Vec3(0)).position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.signal(1.0f, Vec3(0)).position.x, 0.0f, 1e-4f) << "the constant wave ignores the seed";
    // 0.25 * 1 is a quarter turn, where the sine is 1 and the full amplitude of 10 shows.
    EXPECT_NEAR(p.signal(1.0f, Vec3(0, 0, 0)).orientation.z, 10.0f, 1e-4f);
    // Exact equality holds because the signal keeps no state between calls.
    EXPECT_EQ(p.signal(0.3f, Vec3(7, 8, 9)).position, p.signal(0.3f, Vec3(7, 8, 9)).position);
    EXPECT_EQ(p.signal(0.3f, Vec3(7, 8, 9)).position.y, 0.0f) << "an axis without waves stays still";
}

}  // namespace
}  // namespace plat::testing
