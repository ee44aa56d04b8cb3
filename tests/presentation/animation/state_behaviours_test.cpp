// The state behaviours authored on animator states, and the scene marker that removes itself.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/animation/disable_layer_behaviour.hpp"
#include "presentation/animation/disable_state_machine_behaviour.hpp"
#include "presentation/animation/just_disable_this.hpp"
#include "presentation/animation/random_fixed_state_machine_behaviour.hpp"
#include "presentation/animation/random_state_machine_behaviour.hpp"
#include "presentation/model/animation/smooth_layer_weight_setter.hpp"

namespace zarn::tubeway2 {
namespace {

// The engine's generator and the twin both start from this seed. The exact counts 1018 and 2982
// below belong to it too, so a new seed means new counts.
constexpr std::uint32_t kSeed = 1234;

// A looping "Idle" state carrying the behaviour, left for "Done" on the trigger "Leave"; the
// float "Variant" the random behaviours write; an upper layer at weight 1.
class BehaviourScene {
public:
    // The default member initialisers below run before this body, so the engine, the rig and the
    // animator already exist here. The behaviour is moved into "Idle", so a test must set its
    // fields before building the scene.
    explicit BehaviourScene(std::unique_ptr<plat::StateBehaviour> behaviour) {
        auto c = std::make_shared<plat::AnimatorController>();
        c->parameters = {{"Variant", plat::AnimatorParameterType::Float, 0.0f, 0, false},
                         {"Leave", plat::AnimatorParameterType::Trigger, 0.0f, 0, false}};
        auto clip = std::make_shared<plat::AnimationClip>();
        c->layers = {{"Base", 1.0f, {{"Idle", clip, 1.0f, {}}, {"Done", clip, 1.0f, {}}}, "Idle", {}},
                     {"Upper", 1.0f, {{"Wave", clip, 1.0f, {}}}, "", {}}};
        c->layers[0].states[0].behaviours.items.push_back(std::move(behaviour));
        plat::AnimatorTransition leave;
        leave.from = "Idle";
        leave.to = "Done";
        leave.conditions = {{"Leave", plat::AnimatorConditionMode::If, 0.0f}};
        c->layers[0].transitions = {leave};
        animator.set_controller(c);
        // Seeding comes last, before a test's first update, so the engine's generator stands level
        // with the twin whatever the set-up above may have drawn.
        engine.random().seed(kSeed);
    }
    float Variant() { return animator.get_float(plat::animator_id("Variant")); }
    // The zero-length update lets the animator take the transition at once without moving clip
    // time, so the exit behaviours have run by the time this returns.
    void Leave() {
        animator.set_trigger("Leave");
        animator.update(0.0f);
    }

    // Declaration order matters: the rig is created from the engine and the animator from the rig,
    // so moving one of these up would use a member before it exists.
    plat::Engine engine;
    plat::SceneObject& rig = engine.create_object("Rig");
    plat::Animator& animator = rig.add_component<plat::Animator>();
    // Drawing an expected value advances the twin by one, as the behaviour's own draw advances the
    // engine's generator. Comparing next_uint() of both at the end of a test therefore shows
    // whether the numbers of draws agreed.
    plat::GlobalRandom twin{kSeed};  // draws as the engine's shared generator will
};

// Returns the concrete type, so a test can still set further fields before handing the behaviour
// over as a plat::StateBehaviour.
template <class B>
std::unique_ptr<B> Make(const char* parameter, int count) {
    auto b = std::make_unique<B>();
    b->_parameterName = parameter;
    b->_count = count;
    return b;
}

TEST(RandomFixedStateMachineBehaviour, WeightsOneAndThreeGiveAQuarterAndThreeQuartersOfTheDraws) {
    plat::Engine engine;
    engine.random().seed(kSeed);
    RandomFixedStateMachineBehaviour b;
    b._count = 2;
    b._weights = {1, 3};
    int counts[2] = {0, 0};
    // The index is used unchecked on a two-element array, so _count, the number of weights and the
    // size of counts have to agree.
    for (int i = 0; i < 4000; ++i) ++counts[b.NextIndex(engine.random())];
    EXPECT_EQ(counts[0], 1018) << "the seed's count";
    EXPECT_EQ(counts[1], 2982);
    // Weight 1 of a total of 4 gives 4000 / 4 = 1000 expected draws. The standard deviation is
    // about 27, so 60 allows a little over two of them, and 1018 lies well inside.
    EXPECT_NEAR(counts[0], 1000, 60);
}

TEST(RandomFixedStateMachineBehaviour, DrawsOnEntryAndAtEachLoopsEndAndResetsOnExit) {
    auto behaviour = Make<RandomFixedStateMachineBehaviour>("Variant", 1000);
    behaviour->_randomizeOnClipEnd = true;
    behaviour->_resetOnFinish = true;
    BehaviourScene s(std::move(behaviour));
    s.animator.update(0.0f);
    EXPECT_EQ(s.Variant(), static_cast<float>(s.twin.range(0, 1000))) << "on entry";
    // Kept in a variable because asking the twin again would consume another draw and put it out
    // of step.
    const float first = s.Variant();
    s.animator.update(0.5f);
    EXPECT_EQ(s.Variant(), first) << "mid-loop nothing";
    for (int loop = 1; loop <= 3; ++loop) {
        // The clock already stands at 0.5, so the first step adds 0.5 to reach 1, and the next two
        // add 1.0 each to reach 2 and 3.
        s.animator.update(loop == 1 ? 0.5f : 1.0f);
        EXPECT_EQ(s.Variant(), static_cast<float>(s.twin.range(0, 1000))) << "at normalized time " << loop;
    }
    s.Leave();
    EXPECT_EQ(s.Variant(), 0.0f) << "reset on exit";
    // By now the twin has drawn four times, once for the entry and three times for the loops, so
    // the reset on exit must not have drawn.
    EXPECT_EQ(s.engine.random().next_uint(), s.twin.next_uint()) << "no draw more than those";
}

TEST(RandomBehaviours, AValueAboveTheCountAndCountsOfZero) {
    struct Case {
        const char* what;
        std::unique_ptr<plat::StateBehaviour> behaviour;
        float before;
        float after;
    };
    Case cases[] = {
        {"a value above count - 1 never changes", Make<RandomFixedStateMachineBehaviour>("Variant", 3), 5.0f, 5.0f},
        {"RandomState with count 0 always sets 0", Make<RandomStateMachineBehaviour>("Variant", 0), 7.0f, 0.0f},
        {"RandomFixed with count 0 leaves 0", Make<RandomFixedStateMachineBehaviour>("Variant", 0), 0.0f, 0.0f},
        {"RandomFixed with count 0 leaves more", Make<RandomFixedStateMachineBehaviour>("Variant", 0), 2.0f, 2.0f},
    };
    // The cast relies on the first row holding a RandomFixedStateMachineBehaviour, so keep that
    // row first. With the flag set, the case covers clip ends as well as the entry.
    static_cast<RandomFixedStateMachineBehaviour&>(*cases[0].behaviour)._randomizeOnClipEnd = true;
    for (Case& c : cases) {
        BehaviourScene s(std::move(c.behaviour));
        // Set before the first update, so the behaviour already finds this value when "Idle" is
        // entered.
        s.animator.set_float("Variant", c.before);
        // Time runs through 0.75, 1.5, 2.25 and 3.0, which takes in the entry and three loop ends.
        for (int i = 0; i < 4; ++i) s.animator.update(0.75f);
        EXPECT_EQ(s.Variant(), c.after) << c.what;
        // The twin has not been touched in this test, so the two agree only if the engine's
        // generator made no draw at all.
        EXPECT_EQ(s.engine.random().next_uint(), s.twin.next_uint()) << c.what << ": nothing drawn";
    }
}

TEST(RandomStateMachineBehaviour, DrawsAWholeNumberBelowTheCountOnEntry) {
    BehaviourScene s(Make<RandomStateMachineBehaviour>("Variant", 1000));
    s.animator.update(0.0f);
    EXPECT_EQ(s.Variant(), static_cast<float>(s.twin.range(0, 1000)));
    // Three more loops pass here, and the twin, which drew once for the entry, must still be level
    // afterwards.
    s.animator.update(3.0f);
    EXPECT_EQ(s.engine.random().next_uint(), s.twin.next_uint()) << "on entry only";
}

TEST(DisableLayerBehaviour, OnExitTheSmootherMovesTheLayerAndWithoutOneTheWeightStays) {
    // Serves as a prototype: both scenes get a clone, so they share the same settings and neither
    // takes this object away.
    auto disable = std::make_unique<DisableLayerBehaviour>();
    disable->_layerName = "Upper";
    disable->_weight = 0.25f;
    disable->_duration = 0.5f;
    {
        BehaviourScene s(disable->clone());
        SmoothLayerWeightSetter& setter = s.rig.add_component<SmoothLayerWeightSetter>();
        EXPECT_TRUE(s.animator.content_problems().empty());
        s.animator.update(0.0f);
        EXPECT_TRUE(setter.Weights().empty()) << "nothing before the exit";
        s.Leave();
        // "Upper" is the second layer, hence the key 1. The assertion stops the test here, because
        // at(1) below would throw on a missing key.
        ASSERT_EQ(setter.Weights().count(1), 1u);
        EXPECT_EQ(setter.Weights().at(1).Target, 0.25f);
        EXPECT_EQ(setter.Weights().at(1).Duration, 0.5f);
    }
    {
        plat::testing::LogCapture log;
        BehaviourScene s(disable->clone());
        s.animator.update(0.0f);
        s.Leave();
        // Without a setter the layer keeps its authored weight of 1 and does not jump to the
        // behaviour's 0.25.
        EXPECT_EQ(s.animator.layer_weight(1), 1.0f);
        EXPECT_TRUE(log.contains("The animator 'Rig' has no SmoothLayerWeightSetter to move its layer 'Upper'"));
        EXPECT_EQ(s.animator.content_problems(),
                  std::vector<std::string>{"a DisableLayerBehaviour of its controller moves the layer 'Upper' through "
                                           "a SmoothLayerWeightSetter, which the animator's object lacks"});
    }
}

TEST(DisableStateMachineBehaviour, OnExitTheAnimatorIsSwitchedOff) {
    BehaviourScene s(std::make_unique<DisableStateMachineBehaviour>());
    s.engine.step(0.25f);
    EXPECT_TRUE(s.animator.enabled());
    s.Leave();
    EXPECT_FALSE(s.animator.enabled());
    s.engine.step(0.25f);
    // "Done" was entered at time 0 by the zero-length update in Leave(), so an animator still
    // running would have moved on during this 0.25 s step.
    EXPECT_EQ(s.animator.current_state(0).normalized_time, 0.0f) << "no longer evaluated";
}

TEST(JustDisableThis, ItsObjectGoesWhenItFirstStarts) {
    plat::Engine engine;
    plat::SceneObject& marker = engine.create_object("Marker");
    marker.add_component<JustDisableThis>();
    // The handle can be asked after the object is gone, whereas using the marker reference after
    // the step would touch a destroyed object.
    const plat::Handle<plat::SceneObject> handle(marker);
    engine.step(0.016f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace zarn::tubeway2
