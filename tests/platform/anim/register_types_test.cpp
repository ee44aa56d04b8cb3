/*
 * Loads animators from JSON content and then plays them, so that the registered types, their field
 * names and the references between assets are tested together. Each test registers the types,
 * writes assets into the harness catalog from the clips up to the rig template, loads the template
 * and instantiates it. The keys returned for earlier assets are spliced into the JSON of later
 * ones, which fixes the order of creation. The second test also registers two types of its own, to
 * follow a behaviour and an event from authored data to a running object.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/anim/state_behaviour.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"

namespace plat::testing {
namespace {

// Clips, a controller, an override of it and a rig template that plays the override, as data.
TEST(AuthoredAnimator, ControllersOverridesAndAnimatorsLoadFromContent) {
    // The harness gets its options at construction, so the type registration and the latency have
    // to be set before it is built.
    HarnessOptions options;
    options.register_types = register_anim_types;
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    const std::string run = content.asset("AnimationClip", "run", R"({"length": 0.5})");
    const std::string run_girl = content.asset("AnimationClip", "run_girl", R"({"length": 0.8, "loop": true})");
    // NormalizedSpeed gives no type and is later read as a float of 1, so a parameter without a
    // type is a Float.
    const std::string controller = content.asset("AnimatorController", "Runner",
                                                 R"({
        "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "NormalizedSpeed", "defaultFloat": 1}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Run", "clip": {"asset": ")" +
                                                     run + R"("}}]},
                   {"name": "HB Layer", "defaultWeight": 0}]})");
    // The override replaces the 0.5 s clip with the 0.8 s one inside the same Run state. The two
    // lengths differ so that the last check can tell which clip plays.
    const std::string girl = content.asset("AnimatorOverrideController", "Girl",
                                           R"({"controller": {"asset": ")" + controller + R"("},
        "overrides": [{"original": {"asset": ")" +
                                               run + R"("}, "override": {"asset": ")" + run_girl + R"("}}]})");
    // The rig names the override, not the controller under it. Parameters and layers must
    // therefore be reached through the override.
    const std::string rig = content.template_asset(
        ObjectNode("Rig").component("Animator", R"({"controller": {"asset": ")" + girl + R"("}})"));

    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(rig));
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_EQ(handle.status(), LoadStatus::Succeeded) << handle.error();
    // The handle stays in scope while the instance is used, so the template and the assets it
    // refers to remain held.
    Animator* animator = handle.result()->instantiate().get_component<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller()->name(), "Girl");
    EXPECT_FLOAT_EQ(animator->get_float(animator_id("NormalizedSpeed")), 1.0f);
    animator->set_trigger(animator_id("Jump"));
    EXPECT_TRUE(animator->get_bool(animator_id("Jump")));
    EXPECT_EQ(animator->layer_index("HB Layer"), 1);
    EXPECT_FLOAT_EQ(animator->current_state(0).length, 0.8f);
}

// A behaviour with an authored field, and a receiver of an event that takes an asset.
class Counting final : public StateBehaviourOf<Counting> {
public:
    // The authored value is 5, so a field that was not read from the data would show as 1.
    int step = 1;
    int count = 0;
    void on_state_enter(Animator&, const AnimatorStateInfo&, int) override { count += step; }
    static void reflect(TypeBuilder<Counting>& t) { t.field("step", &Counting::step); }
};

class Listener final : public Component {
public:
    // Stays null until the event arrives, which lets the test tell that the call came and carried
    // an object.
    const Object* heard = nullptr;
    void Heard(Object* o) { heard = o; }
    // The clip's event names its function as text, so the method has to be registered under that
    // same name.
    static void reflect(TypeBuilder<Listener>& t) { t.method("Heard", &Listener::Heard); }
};

TEST(AuthoredAnimator, TransitionsBehavioursEventsAndCurvesLoadFromContent) {
    HarnessOptions options;
    // The test's own types are registered beside the platform's. "Counting" is the name the data
    // gives in "$type", and "Listener" the component name used by the rig.
    options.register_types = [](TypeRegistry& r) {
        register_anim_types(r);
        r.polymorphic<StateBehaviour, Counting>("Counting");
        r.component<Listener>("Listener");
    };
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    const std::string idle = content.asset("AnimationClip", "idle", R"({"length": 1})");
    // The event and the last curve key both lie at 0.5 s, exactly the clip's end. The curve takes
    // Face's active property from 1 to 0, and the event passes the idle clip as its argument.
    const std::string shout = content.asset("AnimationClip", "shout",
                                            R"({"length": 0.5, "loop": false,
        "events": [{"time": 0.5, "function": "Heard", "argument": {"asset": ")" +
                                                idle + R"("}}],
        "curves": [{"path": "Face", "component": "SceneObject", "property": "active",
                    "curve": {"keys": [[0, 1], [0.5, 0]]}}]})");
    // The way to Shout waits for the trigger; the way back has no condition and leaves at exit
    // time 1, the end of the clip.
    const std::string controller = content.asset("AnimatorController", "Shouter", R"({
        "parameters": [{"name": "Shout", "type": "Trigger"}],
        "layers": [{"name": "Base", "states": [
            {"name": "Idle", "clip": {"asset": ")" + idle + R"("}},
            {"name": "Shout", "clip": {"asset": ")" + shout + R"("},
             "behaviours": [{"$type": "Counting", "step": 5}]}],
          "transitions": [{"from": "Idle", "to": "Shout", "conditions": [{"parameter": "Shout", "mode": "If"}]},
                          {"from": "Shout", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]}]})");
    // The Listener sits on the animator's own object, where the event is received, and Face is a
    // direct child because the curve's path starts from that object.
    const std::string rig =
        content.template_asset(ObjectNode("Rig")
                                   .component("Animator", R"({"controller": {"asset": ")" + controller + R"("}})")
                                   .component("Listener")
                                   .child(ObjectNode("Face")));

    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(rig));
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_EQ(handle.status(), LoadStatus::Succeeded) << handle.error();
    SceneObject& object = handle.result()->instantiate();
    Animator& animator = *object.get_component<Animator>();
    animator.set_trigger("Shout");
    // An update of zero seconds takes the transition without using up any of the shout clip, so
    // the next 0.5 s covers it from start to end.
    animator.update(0.0f);
    EXPECT_TRUE(animator.current_state(0).is_name("Shout"));
    // This one update reaches the last curve key, the event and the exit time together. The final
    // pose and the event must not be lost when the state changes to Idle.
    animator.update(0.5f);
    EXPECT_FALSE(object.transform().find("Face")->owner().active_self());
    EXPECT_NE(object.get_component<Listener>()->heard, nullptr) << "the event's asset argument";
    EXPECT_TRUE(animator.current_state(0).is_name("Idle")) << "back at the clip's end";
    // The animator returns its controller through a more general type, so the cast is needed to
    // look at the authored layers.
    const auto* authored = dynamic_cast<const AnimatorController*>(animator.controller().get());
    ASSERT_NE(authored, nullptr);
    EXPECT_FLOAT_EQ(authored->layers[0].transitions[1].duration, 0.1f);
    EXPECT_EQ(dynamic_cast<const Counting&>(*authored->layers[0].states[1].behaviours.items[0]).step, 5);
}

}  // namespace
}  // namespace plat::testing
