#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/affectors/affector.hpp"
#include "level/legacy/behaviours/base_behaviour_set.hpp"
#include "level/legacy/behaviours/behaviour_set_controller.hpp"
#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/cameras/virtual_camera_manager.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/pickups/pickup_effects.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/register_types.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/register_types.hpp"

namespace zarn::gamecore::testing {

// A frame of exactly one physics step.
constexpr float kStep = 0.02f;

// Writes what it saw into a shared log: "<object name> <actor id>".
class RecordSet final : public BaseBehaviourSet {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<float>* deltas = nullptr;
    // Runs once, inside the next Process.
    std::function<void()> during;

    void Process(DataContainer& data, float deltaTime) override {
        if (log) log->push_back(owner().name() + " " + std::to_string(data.OwnerId()));
        if (deltas) deltas->push_back(deltaTime);
        if (during) std::exchange(during, nullptr)();
    }
};

// Appends its object's name to a log, or throws when told to.
class RecordEffect final : public Effect {
public:
    std::vector<std::string>* log = nullptr;
    bool fail = false;

    void Apply(DataContainer& /*data*/, float /*deltaTime*/) const override {
        if (fail) throw plat::InvalidOperationException("effect broke");
        if (log) log->push_back(owner().name());
    }
};

class FixedCondition final : public Condition {
public:
    bool result = true;
    bool fail = false;
    mutable int evaluated = 0;

    bool Evaluate(DataContainer& /*data*/) const override {
        ++evaluated;
        if (fail) throw plat::KeyNotFoundException("condition broke");
        return result;
    }
};

// An engine that knows the legacy types, with the library's class-wide state reset around
// each test: no actors, no registrations, no pool manager, and a scheduler whose
// ControllerOwner is made in this engine.
class LegacyTest : public ::testing::Test {
public:
    explicit LegacyTest(plat::testing::HarnessOptions options = Options()) : harness(std::move(options)) { Reset(); }
    ~LegacyTest() override { Reset(); }

    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.register_types = [](plat::TypeRegistry& registry) {
            plat::register_physics_types(registry);
            tubeway2::player_model::register_types(registry);
            register_types(registry);
            registry.component<RecordSet, BaseBehaviourSet>("Test.RecordSet");
            registry.component<RecordEffect, Effect>("Test.RecordEffect");
            registry.component<FixedCondition, Condition>("Test.FixedCondition");
        };
        return options;
    }
    static void Reset() {
        ActorContainer::TearDown();
        BehaviourSetController::Reset();
        PoolManager::Reset();
        runner::AffectorController::Reset();
        runner::TagStackedObjectEffect::ResetStacks();
        VirtualCameraManager::Reset();
    }

    plat::Engine& engine() { return harness.engine(); }
    plat::SceneObject& Object(std::string name, plat::SceneObject* parent = nullptr) {
        return engine().create_object(std::move(name), parent ? &parent->transform() : nullptr);
    }
    // The ControllerOwner made and started, so that every later frame runs all three phases.
    void StartScheduler() {
        ASSERT_NE(BehaviourSetController::Owner(), nullptr);
        harness.frame(kStep);
    }

    plat::testing::EngineHarness harness;
};

}  // namespace zarn::gamecore::testing
