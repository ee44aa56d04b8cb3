/*
 * Checks how a behaviour, its conditions and its effects work together, also when one of them
 * throws or is missing. The tests fill _conditions and _effects by hand or through
 * BehaviourSet::Validate, then call Process or Apply directly, without an engine frame.
 * RecordEffect writes the name of its object to the fixture's log, so the log tells which effects
 * ran and in what order, while LogCapture holds the console messages. The last two tests turn to
 * effects that carry effects of their own.
 */
#include "level/legacy/behaviours/actor_behaviour.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/behaviours/behaviour_set.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/effects/actor_wrapper_effect.hpp"
#include "level/legacy/effects/bool_effect.hpp"
#include "level/legacy/effects/sub_effect.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::gamecore::testing {
namespace {

using Log = std::vector<std::string>;

class ActorBehaviourTest : public LegacyTest {
public:
    // Root / Behaviour, with what each test puts on Behaviour.
    plat::SceneObject& root = Object("Root");
    // Members are initialised in the order they are declared: root must exist before it can be the
    // parent here, and object before the behaviour is added to it.
    plat::SceneObject& object = Object("Behaviour", &root);
    gamecore::ActorBehaviour& behaviour = object.add_component<gamecore::ActorBehaviour>();
    DataContainer data;
    Log log;

    RecordEffect& AddEffect(plat::SceneObject& on) {
        RecordEffect& effect = on.add_component<RecordEffect>();
        // The effect keeps a pointer to the fixture's log, so effects on several objects write
        // into one sequence.
        effect.log = &log;
        return effect;
    }
};

// The group takes the name of the class it tests.
using ActorBehaviour = ActorBehaviourTest;

TEST_F(ActorBehaviour, AThrowingConditionIsLoggedAndBlocksTheEffects) {
    // A FixedCondition holds unless result is set to false, throws when fail is set, and counts
    // its evaluations in evaluated.
    FixedCondition& holds = object.add_component<FixedCondition>();
    FixedCondition& throws = object.add_component<FixedCondition>();
    throws.fail = true;
    FixedCondition& after = object.add_component<FixedCondition>();
    behaviour._conditions = {&holds, &throws, &after};
    behaviour._effects = {&AddEffect(object)};
    plat::testing::LogCapture console;

    behaviour.Process(data, 0.1f);
    EXPECT_TRUE(log.empty()) << "a failed condition counts as false";
    EXPECT_EQ(after.evaluated, 0) << "the evaluation stops there";
    ASSERT_EQ(console.count(plat::LogSeverity::Error), 1u);
    EXPECT_EQ(console.texts().front(),
              "Condition exception of type plat::KeyNotFoundException on game object Behaviour root Root\n"
              "condition broke");
}

TEST_F(ActorBehaviour, AThrowingEffectIsLoggedAndTheNextOneRuns) {
    plat::SceneObject& first = Object("First", &object);
    plat::SceneObject& second = Object("Second", &object);
    // The two effects sit on objects of their own because the log tells effects apart only by
    // object name.
    RecordEffect& broken = AddEffect(first);
    broken.fail = true;
    behaviour._effects = {&broken, &AddEffect(second)};
    plat::testing::LogCapture console;

    behaviour.Process(data, 0.1f);
    EXPECT_EQ(log, Log{"Second"});
    ASSERT_EQ(console.count(plat::LogSeverity::Error), 1u);
    // The game object in the message is the behaviour's, not First, where the effect sits; the
    // type is what points to the effect.
    EXPECT_EQ(
        console.texts().front(),
        "Effect exception of type plat::InvalidOperationException on game object Behaviour type Test.RecordEffect "
        "root Root\neffect broke");
}

TEST_F(ActorBehaviour, AMissingConditionCountsAsFalseAndAMissingEffectIsSkipped) {
    behaviour._conditions = {plat::Handle<Condition>()};
    behaviour._effects = {&AddEffect(object)};
    plat::testing::LogCapture console;
    behaviour.Process(data, 0.0f);
    EXPECT_TRUE(log.empty());
    behaviour._conditions.clear();
    behaviour._effects.insert(behaviour._effects.begin(), plat::Handle<gamecore::Effect>());
    behaviour.Process(data, 0.0f);
    EXPECT_EQ(log, Log{"Behaviour"});
    // One error comes from each Process call: the empty condition in the first, the empty effect
    // in the second.
    EXPECT_EQ(console.count(plat::LogSeverity::Error), 2u);
    EXPECT_TRUE(console.contains("of type plat::MissingObjectException"));
}

TEST_F(ActorBehaviour, AfterValidationNestedConditionsAndEffectsRunOnlyThroughTheirOwner) {
    // Behaviour: a condition that holds, one owned by the sub-effect (false), a direct effect;
    // Sub below it: the sub-effect, with Nested below that holding its effect.
    auto& set = root.add_component<BehaviourSet>();
    FixedCondition& own = object.add_component<FixedCondition>();
    FixedCondition& nestedCondition = object.add_component<FixedCondition>();
    nestedCondition.result = false;
    AddEffect(object);
    plat::SceneObject& sub = Object("Sub", &object);
    SubEffect& subEffect = sub.add_component<SubEffect>();
    RecordEffect& nestedEffect = AddEffect(Object("Nested", &sub));
    // nestedCondition sits on the behaviour's own object, so only this list shows that it belongs
    // to the sub-effect. The list has to be filled before Validate runs.
    subEffect._conditions = {&nestedCondition};
    subEffect._effects = {&nestedEffect};

    set.Validate();
    ASSERT_EQ(set._behaviours.size(), 1u);
    EXPECT_EQ(set._behaviours[0].try_get(), &behaviour);
    EXPECT_EQ(behaviour._conditions, (std::vector<plat::Handle<Condition>>{&own}));
    ASSERT_EQ(behaviour._effects.size(), 2u);
    EXPECT_EQ(behaviour._effects[1].try_get(), &subEffect);

    set.Process(data, 0.0f);
    EXPECT_EQ(log, Log{"Behaviour"}) << "the nested effect waits for the sub-effect's condition";
    // No second Validate is needed: the sub-effect evaluates its conditions anew each time it is
    // applied.
    nestedCondition.result = true;
    log.clear();
    set.Process(data, 0.0f);
    EXPECT_EQ(log, (Log{"Behaviour", "Nested"})) << "and then runs once, through it";
}

TEST_F(ActorBehaviour, ASubEffectEvaluatesEveryConditionAndDoesNotCatch) {
    SubEffect& subEffect = object.add_component<SubEffect>();
    FixedCondition& no = object.add_component<FixedCondition>();
    no.result = false;
    FixedCondition& later = object.add_component<FixedCondition>();
    subEffect._conditions = {&no, &later};
    subEffect._effects = {&AddEffect(object)};
    subEffect.Apply(data, 0.0f);
    EXPECT_EQ(later.evaluated, 1) << "all are evaluated, also after one fails";
    EXPECT_TRUE(log.empty());
    // The first condition is still false, so the throw also shows that the second one is reached
    // after it.
    later.fail = true;
    EXPECT_THROW(subEffect.Apply(data, 0.0f), plat::KeyNotFoundException);
}

TEST_F(ActorBehaviour, AnActorWrapperEffectAppliesToTheTaggedActorOrWarns) {
    ActorWrapperEffect& wrapper = object.add_component<ActorWrapperEffect>();
    BoolEffect& set = object.add_component<BoolEffect>();
    set._tag = DataTag_Old(3);
    set._value = true;
    wrapper._actorTag = DataTag_Old(42);
    wrapper._effects = {&set};
    plat::testing::LogCapture console;

    wrapper.Apply(data, 0.0f);
    EXPECT_EQ(console.texts(), Log{"Trying to use actor that does not exist!"});
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 1u);
    EXPECT_EQ(data.Find<BoolData>(3), nullptr) << "nothing applied";

    // The wrapper looks for its actor at each Apply, so the same wrapper that warned a moment ago
    // finds actor 42 once it exists.
    auto actor = Actor::Create(42);
    wrapper.Apply(data, 0.0f);
    EXPECT_TRUE(actor->Data().Get<BoolData>(3).Value) << "the tagged actor's data";
    EXPECT_EQ(data.Find<BoolData>(3), nullptr) << "not the data it was given";
}

}  // namespace
}  // namespace zarn::gamecore::testing
