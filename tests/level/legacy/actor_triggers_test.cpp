/*
 * Walks a character controller through a trigger box and reads, from the data of the actor behind
 * it, how often the box's effects ran and for how much time. Gate and Runner build the two sides,
 * and Walk moves the runner one physics step per position. The collider gets its actor before the
 * walk starts, because the effects write to that actor's records. The gate's two effects and the
 * expectations meet in the records under kCalls and kTime.
 */
#include "level/legacy/behaviours/actor_trigger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "legacy_fixture.hpp"
#include "level/legacy/behaviours/character_controller_collider.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/effects/float_effect.hpp"
#include "level/legacy/effects/int_effect.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"

namespace zarn::gamecore::testing {
namespace {

constexpr std::int32_t kCalls = 1;
constexpr std::int32_t kTime = 2;

class ActorTriggers : public LegacyTest {
public:
    // A trigger gate at z 4..5 with a behaviour of the given kind that counts its runs and adds
    // up their delta times on whoever touched it.
    template <class Trigger>
    void Gate() {
        plat::SceneObject& gate = Object("Gate");
        // The runner stands 1.4 high from y 0, so a box 2 high centred at y 1 covers its whole
        // height, and only z decides whether the two touch.
        gate.transform().set_position(plat::Vec3(0.0f, 1.0f, 4.5f));
        auto& box = gate.add_component<plat::BoxCollider>();
        box.set_size(plat::Vec3(2.0f, 2.0f, 1.0f));
        box.set_trigger(true);
        auto& count = gate.add_component<IntEffect>();
        count._tag = DataTag_Old(kCalls);
        count._operation = IntEffect::Operation::Add;
        count._value = 1;
        // AddTimed adds the value times the delta time, so with a value of 1 the record ends up as
        // the plain sum of the delta times.
        auto& time = gate.add_component<FloatEffect>();
        time._tag = DataTag_Old(kTime);
        time._operation = FloatEffect::Operation::AddTimed;
        time._value = 1.0f;
        auto& trigger = gate.add_component<Trigger>();
        trigger._effects = {&count, &time};
    }
    plat::CharacterController& Runner() {
        plat::SceneObject& runner = Object("Runner");
        auto& controller = runner.add_component<plat::CharacterController>();
        controller.set_radius(0.3f);
        controller.set_height(1.4f);
        // The centre is half the height, which puts the feet at the object's position. With radius
        // 0.3 the runner at z 4.5 reaches from 4.2 to 4.8, well inside the gate, and at 0 or 9 it
        // is clear of it.
        controller.set_center(plat::Vec3(0.0f, 0.7f, 0.0f));
        return controller;
    }
    // Steps with the runner at each z in turn, one physics step per frame at the time scale.
    void Walk(plat::CharacterController& runner, std::initializer_list<float> zs) {
        for (const float z : zs) {
            runner.transform().set_position(plat::Vec3(0.0f, 0.0f, z));
            // Dividing by the scale makes the scaled time grow by one kStep per frame. At scale
            // 0.5 a frame lasts 2 * kStep, which is still a single physics step; an undivided
            // frame would cover only half of one.
            harness.frame(kStep / engine().time().time_scale);
        }
    }
};

TEST_F(ActorTriggers, AStayTriggerRunsOncePerStepOnTheActorOfTheControllersCollider) {
    struct Case {
        const char* name;
        bool legacyCollider, withActor, gameCollider;
        int calls;
    };
    const Case cases[] = {
        {"the legacy collider with an actor", true, true, false, 3},
        {"the legacy collider without an actor", true, false, false, 0},
        {"only the game's collider", false, false, true, 0},
        {"no collider at all", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Gate<StayActorTrigger>();
        plat::CharacterController& runner = Runner();
        // Made even for the cases that attach it to nothing: their expected 0 is then read from
        // this actor's untouched records.
        std::shared_ptr<Actor> actor = Actor::Create(7);
        if (c.legacyCollider) {
            auto& collider = runner.owner().add_component<CharacterControllerCollider>();
            if (c.withActor) collider.Actor = actor;
        }
        // A different class under the same short name. The trigger looks for the legacy one, so
        // this one must not count as a touch.
        if (c.gameCollider) runner.owner().add_component<tubeway2::CharacterControllerCollider>();
        engine().set_time_scale(0.5f);
        harness.frame(kStep);  // the scale holds from the next frame on
        // Outside, then entering (not a stay), three steps inside, then out again.
        Walk(runner, {0.0f, 0.0f, 4.5f, 4.5f, 4.5f, 4.5f, 9.0f, 9.0f});
        EXPECT_EQ(actor->Data().Get<IntData>(kCalls).Value, c.calls);
        // With 3 runs the sum is 0.03, and without a run both records stay at 0.
        EXPECT_FLOAT_EQ(actor->Data().Get<FloatData>(kTime).Value, 0.01f * static_cast<float>(c.calls))
            << "each run with the fixed step times the time scale";
        // The gate and the runner must be gone before the next case, or its runner would cross two
        // gates. The time scale goes back to 1 for the same reason.
        for (plat::SceneObject* root : engine().scenes().roots()) root->destroy();
        engine().set_time_scale(1.0f);
        harness.frame(kStep);
    }
}

TEST_F(ActorTriggers, AnEnterTriggerRunsOnceOnEntering) {
    Gate<EnterActorTrigger>();
    plat::CharacterController& runner = Runner();
    auto actor = Actor::Create(7);
    runner.owner().add_component<CharacterControllerCollider>().Actor = actor;
    Walk(runner, {0.0f, 4.5f});
    EXPECT_EQ(actor->Data().Get<IntData>(kCalls).Value, 1);
    // Two more steps inside and one outside leave the count at 1: neither staying nor leaving runs
    // it.
    Walk(runner, {4.5f, 4.5f, 9.0f});
    EXPECT_EQ(actor->Data().Get<IntData>(kCalls).Value, 1);
}

TEST_F(ActorTriggers, AnExitTriggerRunsOnceOnLeaving) {
    Gate<ExitActorTrigger>();
    plat::CharacterController& runner = Runner();
    auto actor = Actor::Create(7);
    runner.owner().add_component<CharacterControllerCollider>().Actor = actor;
    Walk(runner, {0.0f, 4.5f, 4.5f});
    EXPECT_EQ(actor->Data().Get<IntData>(kCalls).Value, 0) << "still inside";
    // The second step outside shows that leaving counts once, not on every step spent away from
    // the gate.
    Walk(runner, {9.0f, 9.0f});
    EXPECT_EQ(actor->Data().Get<IntData>(kCalls).Value, 1);
}

}  // namespace
}  // namespace zarn::gamecore::testing
