/*
 * Checks what happens to cameras when the thing they follow is teleported. Each fixture camera
 * pairs a smoothing body stage with a virtual camera. The test moves the target itself and then
 * reports the move to the camera module, which passes it on to the stages and extensions. A stage
 * that follows the warped target adds the delta to its own position, so its next smoothing step
 * goes on as if nothing had jumped.
 */
#include <gtest/gtest.h>

#include "platform/base/math.hpp"
#include "platform/camrig/camera_stage.hpp"
#include "platform/camrig/camrig_module.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"

namespace plat::testing {
namespace {

// Closes a tenth of the way to its target every frame, so a teleported target would take many
// frames to catch up with unless the stage is told.
class Follow final : public Component, public ICameraStage {
public:
    Handle<Transform> target;
    Vec3 position{0.0f};

    CameraStage stage() const override { return CameraStage::Body; }
    void mutate(CameraState& s, float) override {
        position += (target->position() - position) * 0.1f;
        s.raw_position = position;
    }
    void on_target_warped(const Transform& warped, const Vec3& delta) override {
        // Tells targets apart by address, so two targets standing at the same point are not
        // confused and a warp of another target changes nothing.
        if (&warped == target.try_get()) position += delta;
    }
};

class Told final : public Component, public ICameraExtension {
public:
    int calls = 0;
    void post_stage(VirtualCamera&, CameraStage, CameraState&, float) override {}
    void on_target_warped(VirtualCamera&, const Transform&, const Vec3&) override { ++calls; }
};

VirtualCamera& Cam(Follow& f) { return *f.owner().get_component<VirtualCamera>(); }

struct TargetWarp : ::testing::Test {
    Engine engine;
    SceneObject& player = engine.create_object("Player");
    SceneObject& other = engine.create_object("Other");

    Follow& Camera(const char* name, Transform& target, bool active = true) {
        SceneObject& o = engine.create_object(name);
        Follow& f = o.add_component<Follow>();
        f.target = target;
        o.add_component<VirtualCamera>();
        o.set_active(active);
        return f;
    }
};

TEST_F(TargetWarp, AFollowingStageJumpsByTheDeltaUnsmoothedOnEveryLiveCamera) {
    Follow& near = Camera("Near", player.transform());
    Follow& far = Camera("Far", player.transform());
    // The target of this one stays at the origin, so its position is zero before the warp and must
    // still be zero after it.
    Follow& elsewhere = Camera("Elsewhere", other.transform());
    Follow& off = Camera("Off", player.transform(), false);
    Told& told = near.owner().add_component<Told>();
    player.transform().set_position(Vec3(0, 0, 5));
    engine.step(0.1f);
    for (Follow* f : {&near, &far, &elsewhere}) Cam(*f).evaluate(0.1f);
    const Vec3 before = near.position;
    ASSERT_EQ(far.position, before);

    const Vec3 delta(0, 0, -100);
    player.transform().set_position(player.transform().position() + delta);
    CamrigModule::of(engine).on_target_warped(player.transform(), delta);

    EXPECT_EQ(near.position, before + delta);
    EXPECT_EQ(far.position, before + delta);
    EXPECT_EQ(elsewhere.position, Vec3(0.0f)) << "a camera following another target stays";
    EXPECT_EQ(off.position, Vec3(0.0f)) << "a camera that is not live is not told";
    EXPECT_EQ(told.calls, 1) << "extensions are told too";

    // With a z of 0.5 before the warp, the shifted camera is at -99.5 and the player at -95, so
    // the next frame gives -99.5 + 0.45 = -99.05. Starting from the old 0.5 it would give -9.05.
    const Vec3 expected = before + delta + (player.transform().position() - (before + delta)) * 0.1f;
    EXPECT_NEAR(Cam(near).evaluate(0.1f).raw_position.z, expected.z, 1e-4f)
        << "smoothing goes on from the moved position, not from the old one";
}

}  // namespace
}  // namespace plat::testing
