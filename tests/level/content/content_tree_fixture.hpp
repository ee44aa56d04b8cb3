/*
 * Gives the content tests a small engine, an ECS world and the generation state that a walk reads,
 * plus helpers to build and walk a tree. Node creates objects and links them into their parent,
 * while Spawn and Despawn start a walk with the shared state. Probes write to one log, so a test
 * can compare the order and place of everything that was reached. The randomizer starts from a
 * known seed, which lets tests predict draws with a twin.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/hashing/deterministic_randomizer.hpp"
#include "core/register_types.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/register_types.hpp"
#include "level/register_types.hpp"
#include "level/support/draw_count.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/model/configs/player_movement_config.hpp"

namespace zarn::tubeway2::testing {

// A leaf that notes each spawn (its name and the offset's x and z) and each despawn.
class SpawnProbe final : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& data, LevelGenerationComponent& level) override {
        // The casts cut towards zero, so an offset of x 1 and z 40 reads "A@1,40". The line is
        // written before the base call and so precedes whatever that call logs.
        if (Log)
            Log->push_back(owner().name() + "@" + std::to_string(static_cast<int>(offset.x)) + "," +
                           std::to_string(static_cast<int>(offset.z)));
        BaseLevelData::Spawn(offset, data, level);
    }
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& level) override {
        if (Log) Log->push_back("-" + owner().name());
        BaseLevelData::Despawn(world, level);
    }
    std::vector<std::string>* Log = nullptr;
};

// A content tree built in the scene, with the generation state its walks read.
class ContentTreeTest : public ::testing::Test {
protected:
    // Component types have to be registered before the engine makes objects, so this is static and
    // can run while the harness member is being initialised.
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.register_types = [](plat::TypeRegistry& r) {
            common::register_types(r);
            level_model::register_types(r);
            level::register_types(r);
            r.component<SpawnProbe, BaseLevelData>("SpawnProbe");
        };
        return options;
    }

    ContentTreeTest() {
        // Tests that call FreshRandomizer with the same seed get the same sequence, as long as
        // nothing else has drawn from this one first.
        level.Randomizer = FreshRandomizer(kSeed);
        data.World = &world;
        data.SharedData = &shared;
        movement._speedCurve = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
        data.PlayerMovementConfig = plat::Handle<PlayerMovementConfig>(movement);
    }

    // A node of kind T on a new object under parent (the scene root for none), linked as the
    // parent node's next child when the parent carries one.
    template <class T>
    T& Node(const std::string& name, plat::SceneObject* parent = nullptr) {
        plat::SceneObject& object = harness.engine().create_object(name, parent ? &parent->transform() : nullptr);
        T& node = object.add_component<T>();
        // Only the direct parent is looked at. Under a plain object the node is placed in the
        // scene but joins no child list, so a walk from above does not reach it.
        if (parent)
            if (auto* parentNode = parent->get_component<BaseLevelData>()) parentNode->_children.emplace_back(node);
        if constexpr (std::is_same_v<T, SpawnProbe>) node.Log = &log;
        return node;
    }
    SpawnProbe& Probe(const std::string& name, plat::SceneObject& parent) { return Node<SpawnProbe>(name, &parent); }

    void Spawn(BaseLevelData& node, const plat::Vec3& offset = plat::Vec3(0.0f)) { node.Spawn(offset, data, level); }
    void Despawn(BaseLevelData& node) { node.Despawn(world, level); }

    static constexpr std::int32_t kSeed = 77;

    // Declared ahead of the harness, so it exists before the engine starts and outlives it.
    plat::testing::LogCapture console;
    plat::testing::EngineHarness harness{Options()};
    plat::ecs::World world;
    SharedData shared;
    PlayerMovementConfig movement;
    LevelGenerationComponent level;
    LevelGenerationData data;
    std::vector<std::string> log;
};

}  // namespace zarn::tubeway2::testing
