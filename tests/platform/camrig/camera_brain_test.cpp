/*
 * Checks how the brain picks a virtual camera and moves the output camera to it. The fixture
 * builds one output object with a camera and a brain, and tests add virtual cameras at different x
 * positions, so the output's x tells which one drives it or how far a blend has come. Changes to
 * activity, priority or overrides are followed by engine steps, since the tests read the outcome
 * after a frame has run. The later tests cover blends, held overrides, the lens and a destroyed
 * camera.
 */
#include "platform/camrig/camera_brain.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"

namespace plat::testing {
namespace {

// Ten frames make one second, the length of the default blend.
constexpr float kDt = 0.1f;

struct CameraBrainTest : ::testing::Test {
    // Declared first because the members below are created from it, in this order.
    Engine engine;
    SceneObject& output = engine.create_object("Output");
    Camera& camera = output.add_component<Camera>();
    CameraBrain& brain = output.add_component<CameraBrain>();

    CameraBrainTest() {
        brain.default_blend.time = 1.0f;
        // With a straight curve the weight equals the elapsed share of the blend, so expected
        // positions can be worked out by hand.
        brain.default_blend.curve = AnimationCurve::linear(0, 0, 1, 1);
    }

    VirtualCamera& Make(const std::string& name, int priority, float x, bool active = true) {
        SceneObject& o = engine.create_object(name);
        o.transform().set_position(Vec3(x, 0, 0));
        VirtualCamera& v = o.add_component<VirtualCamera>();
        v.priority = priority;
        // Activity is set last, so a camera made inactive already has its component, place and
        // priority when a test switches it on.
        o.set_active(active);
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kDt);
    }
    std::string Live() const {
        VirtualCamera* v = brain.active_virtual_camera();
        return v ? v->owner().name() : "none";
    }
};

TEST_F(CameraBrainTest, TheLiveCameraIsTheHighestPriorityThenTheMostRecentlyActivated) {
    brain.default_blend.time = 0.0f;  // cuts
    VirtualCamera& low = Make("Low", 5, 1);
    VirtualCamera& high = Make("High", 20, 2, false);
    VirtualCamera& equal = Make("Equal", 20, 3, false);
    // The rows build on each other: each starts from the state the row before left, and a null
    // toggle changes nothing.
    struct Step {
        const char* what;
        SceneObject* toggle;
        bool active;
        const char* live;
    };
    // High and Equal share priority 20, so between them only the order of activation decides.
    const Step steps[] = {
        {"only one is active", nullptr, true, "Low"},
        {"a higher priority wins", &high.owner(), true, "High"},
        {"an equal priority activated later wins the tie", &equal.owner(), true, "Equal"},
        {"the earlier one comes back when it is activated again", &high.owner(), false, "Equal"},
        {"", &high.owner(), true, "High"},
        {"deactivating the live one falls back", &high.owner(), false, "Equal"},
        {"", &equal.owner(), false, "Low"},
        {"none active leaves no live camera", &low.owner(), false, "none"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.toggle) s.toggle->set_active(s.active);
        Frames(1);
        EXPECT_EQ(Live(), s.live);
        EXPECT_FALSE(brain.is_blending());
    }
    // Low, at x = 1, was the last live camera.
    EXPECT_FLOAT_EQ(camera.transform().position().x, 1.0f) << "with none live the output keeps the last view";
}

TEST_F(CameraBrainTest, AChangeOfCameraBlendsWithThePairsBlendElseTheDefaultAndACutFromNothing) {
    VirtualCamera& a = Make("A", 10, 0);
    Frames(1);
    EXPECT_FALSE(brain.is_blending()) << "the first camera is cut to";
    EXPECT_FLOAT_EQ(camera.transform().position().x, 0.0f);

    VirtualCamera& b = Make("B", 20, 10);
    Frames(1);
    ASSERT_TRUE(brain.is_blending());
    EXPECT_EQ(brain.active_blend().a, &a);
    EXPECT_EQ(brain.active_blend().b, &b);
    EXPECT_EQ(brain.active_virtual_camera(), &b) << "the incoming camera is the active one";
    // The frame that started the blend counts as weight 0, and these four add 0.1 each. The weight
    // is then 0.4 and x is 0 + 0.4 * 10 = 4.
    Frames(4);
    EXPECT_NEAR(brain.active_blend().weight, 0.4f, 1e-4f);
    EXPECT_NEAR(camera.transform().position().x, 4.0f, 1e-3f);
    Frames(6);
    EXPECT_FALSE(brain.is_blending()) << "the default blend takes one second";
    EXPECT_FLOAT_EQ(camera.transform().position().x, 10.0f);

    brain.custom_blends.push_back(
        CameraPairBlend{"B", "A", CameraBlendDefinition{0.2f, AnimationCurve::linear(0, 0, 1, 1)}});
    b.owner().set_active(false);
    // The first of these frames starts the blend and the second brings it to 0.1 of its 0.2
    // seconds; the third, below, ends it. The default blend would need a full second.
    Frames(2);
    EXPECT_TRUE(brain.is_blending());
    Frames(1);
    EXPECT_FALSE(brain.is_blending()) << "the pair's own blend is shorter";
    EXPECT_EQ(Live(), "A");
}

TEST_F(CameraBrainTest, AHeldOverrideWinsOverThePriorityChoiceUntilReleased) {
    brain.default_blend.time = 0.0f;
    VirtualCamera& a = Make("A", 10, 0);
    VirtualCamera& shot = Make("Shot", 1, 10);
    VirtualCamera& other = Make("Other", 1, 20);
    Frames(1);
    ASSERT_EQ(Live(), "A");

    struct Case {
        const char* what;
        VirtualCamera* a;
        VirtualCamera* b;
        float weight;
        const char* live;
        bool blending;
        float x;
    };
    // The cameras stand at 0, 10 and 20. From Shot to Other at 0.3 gives 10 + 0.3 * 10 = 13. A
    // null side stands for the brain's own choice, A: half way from A to Shot is 5, and 0.6 of the
    // way from Shot to A is 4.
    const Case cases[] = {
        {"from one shot to another", &shot, &other, 0.3f, "Other", true, 13.0f},
        {"a shot alone at full weight", nullptr, &shot, 1.0f, "Shot", false, 10.0f},
        {"an incoming shot blends from the brain's choice", nullptr, &shot, 0.5f, "Shot", true, 5.0f},
        {"an outgoing shot blends to the brain's choice", &shot, nullptr, 0.6f, "A", true, 4.0f},
        {"an override without cameras leaves the choice", nullptr, nullptr, 0.5f, "A", false, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The returned id must be kept, as it is the only handle for the release at the end of the
        // loop. That release lets each row start without an override.
        const int id = brain.set_override(-1, k.a, k.b, k.weight, kDt);
        Frames(1);
        EXPECT_EQ(Live(), k.live);
        EXPECT_EQ(brain.is_blending(), k.blending);
        if (k.blending) {
            EXPECT_NEAR(brain.active_blend().weight, k.weight, 1e-6f);
        }
        EXPECT_NEAR(camera.transform().position().x, k.x, 1e-3f);
        brain.release_override(id);
    }
    EXPECT_EQ(brain.override_count(), 0u);

    const int first = brain.set_override(0, nullptr, &shot, 1.0f, kDt);
    // Passing 0 twice gives two different ids, so 0 asks for a new override and does not name one.
    const int second = brain.set_override(0, nullptr, &other, 1.0f, kDt);
    EXPECT_NE(first, second);
    // Replacing keeps the override's place in the order: the second one still wins in the next
    // frame although this call came later.
    EXPECT_EQ(brain.set_override(first, nullptr, &shot, 1.0f, kDt), first) << "setting a held id replaces it";
    Frames(1);
    EXPECT_EQ(Live(), "Other") << "the last override set wins";
    brain.release_override(second);
    Frames(1);
    EXPECT_EQ(Live(), "Shot");
    brain.release_override(first);
    Frames(1);
    EXPECT_EQ(Live(), "A");
    EXPECT_EQ(&a, brain.active_virtual_camera());
}

TEST_F(CameraBrainTest, TheOutputCameraTakesTheLiveLensAndAnOverrideToADestroyedCameraIsIgnored) {
    brain.default_blend.time = 0.0f;
    VirtualCamera& a = Make("A", 10, 0);
    a.lens = LensSettings{40.0f, 0.5f, 300.0f};
    a.owner().transform().set_euler_angles(Vec3(0, 90, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(camera.field_of_view(), 40.0f);
    EXPECT_FLOAT_EQ(camera.near_clip_plane(), 0.5f);
    EXPECT_FLOAT_EQ(camera.far_clip_plane(), 300.0f);
    // Compared as an angle, because two quaternions of opposite sign are the same rotation.
    EXPECT_LT(angle_between(camera.transform().rotation(), a.transform().rotation()), 0.01f);

    VirtualCamera& gone = Make("Gone", 1, 50);
    brain.set_override(0, nullptr, &gone, 1.0f, kDt);
    // The override is still held and names a camera that is being destroyed. The brain must fall
    // back to A at x = 0 and not stay at 50.
    gone.owner().destroy();
    Frames(2);
    EXPECT_EQ(Live(), "A");
    EXPECT_FLOAT_EQ(camera.transform().position().x, 0.0f);
}

}  // namespace
}  // namespace plat::testing
