#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/generation/cleanup_level_generation_system.hpp"
#include "level/generation/level_generation_system.hpp"
#include "level/generation/set_level_generator_variables_system.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/configs/level_scheduler_config.hpp"
#include "level/model/configs/pickup_spawn_config.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/events/level_chunk_event.hpp"
#include "level/model/level_scheduler_component.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "level/support/level_harness.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/content_builder.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"

namespace zarn::tubeway2::testing {

// The track generation in its own ECS group, over level design written in code: chunk, scenery
// and prefab templates, a scheduler, an active theme loaded from the catalog (its fields filled
// in code) and a player point whose z the generation follows.
class TrackWorld {
public:
    explicit TrackWorld(std::function<void(plat::TypeRegistry&)> extraTypes = {})
        : harness(Options(std::move(extraTypes))), content(harness.catalog()) {
        movement._speedCurve = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
        const std::string guid = content.asset("ThemeConfig", "Theme");
        themeHandle = harness.catalog().load<ThemeConfig>(plat::AssetKey(guid));
        theme = themeHandle.wait_for_completion();
        themeEntity = world.new_entity();
        world.pool<ThemeConfigComponent>().add(themeEntity).ThemeConfigHandle = themeHandle;
        world.pool<ActiveThemeConfigComponent>().add(themeEntity);

        schedulerTemplate = Own(plat::SceneObject::create_detached("Scheduler"));
        scheduler = &schedulerTemplate->root()->add_component<LevelScheduler>();
        schedulerConfig._levelScheduler = TemplateRoot<LevelScheduler>(schedulerTemplate);
        schedulerConfig.set_name("SchedulerConfig");
        world.pool<LevelSchedulerComponent>().add(world.new_entity()).Config = &schedulerConfig;

        playerEntity = world.new_entity();
        playerObject = &harness.engine().create_object("Player");
        world.pool<PlayerReferencesComponent>().add(playerEntity).Transform = &playerObject->transform();
    }

    ~TrackWorld() {
        if (started) systems.destroy();
    }

    // A level chunk template of whole units; T a kind of chunk root.
    template <class T = LevelChunkData>
    T& Chunk(const std::string& name, int units) {
        auto root = plat::SceneObject::create_detached(name);
        auto& data = root->add_component<T>();
        plat::SceneObject& anchor = root->create_child("End");
        anchor.transform().set_local_position({0.0f, 0.0f, units * Levels::ChunkUnitLength});
        data._endAnchor = &anchor.transform();
        Own(std::move(root));
        return data;
    }
    // A content node of kind T under parent, listed as its next child.
    template <class T>
    static T& Node(BaseLevelData& parent, const std::string& name) {
        T& node = parent.owner().create_child(name).add_component<T>();
        parent._children.emplace_back(node);
        return node;
    }
    // A section of kind T on the scheduler template, offered by the scheduler unless nested.
    template <class T>
    T& Section(const std::string& name, bool offered = true) {
        T& section = scheduler->owner().create_child(name).add_component<T>();
        if (offered) scheduler->_sections.emplace_back(section);
        return section;
    }
    // The theme's template for the tag: the given tree (a bare object when none).
    plat::SceneObject& Prefab(common::DataTag tag, std::unique_ptr<plat::SceneObject> root = {}) {
        if (!root) root = plat::SceneObject::create_detached("Prefab" + std::to_string(tag._id));
        plat::SceneObject& object = *root;
        theme->_references.push_back({tag, Own(std::move(root))});
        return object;
    }
    // A scenery piece of whole units.
    EnvironmentChunkData& Scenery(const std::string& name, int units) {
        auto root = plat::SceneObject::create_detached(name);
        auto& data = root->add_component<EnvironmentChunkData>();
        data._length = units;
        Own(std::move(root));
        return data;
    }
    // The theme's district, made on first use.
    EnvironmentDistrict& District() {
        if (!district) {
            plat::Template* made = Own(plat::SceneObject::create_detached("District"));
            district = &made->root()->add_component<EnvironmentDistrict>();
            theme->_environmentDistrict = TemplateRoot<EnvironmentDistrict>(made);
        }
        return *district;
    }
    EnvironmentSubDistrict& SubDistrict(const std::string& name, std::initializer_list<EnvironmentChunkData*> pieces,
                                        std::int32_t id) {
        auto& sub = District().owner().create_child(name).add_component<EnvironmentSubDistrict>();
        sub._id = id;
        for (EnvironmentChunkData* piece : pieces) {
            sub._chunks.emplace_back();
            sub._chunks.back()._environmentChunkData = piece;
        }
        District()._subDistricts.emplace_back(sub);
        return sub;
    }

    // A template over the tree, kept as long as the world.
    plat::Template* Own(std::unique_ptr<plat::SceneObject> root) {
        auto& made = templates.emplace_back(std::make_unique<plat::Template>());
        made->set_name(root->name());
        made->set_root(std::move(root));
        return made.get();
    }
    // A root object of the scene by name; null when none.
    plat::SceneObject* SceneRoot(const std::string& name) {
        for (plat::SceneObject* root : harness.engine().scenes().roots())
            if (root->name() == name) return root;
        return nullptr;
    }

    // Builds the systems; the generation's first initialisation makes the generation entity.
    void Start(std::int32_t seed) {
        generation = std::make_shared<LevelGenerationSystem>(common::Log::Null(), &movement, &pickups, seed);
        cleanup = std::make_shared<CleanupLevelGenerationSystem>();
        systems.add(generation);
        systems.add(std::make_shared<SetLevelGeneratorVariablesSystem>());
        systems.add(cleanup);
        systems.inject();
        systems.init();
        started = true;
    }
    // One frame of the group: the chunk events it pushed, then the bus is cleared.
    std::vector<LevelChunkEvent> Frame() {
        systems.run();
        std::vector<LevelChunkEvent> events;
        for (const LevelChunkEvent& e : shared.Events.All<LevelChunkEvent>()) events.push_back(e);
        shared.Events.ResetAll();
        return events;
    }
    void MovePlayerTo(float z) { playerObject->transform().set_local_position({0.0f, 0.0f, z}); }

    LevelGenerationComponent& Level() {
        return world.pool<LevelGenerationComponent>().get(
            world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>()).first());
    }
    // The placed level chunk instances, in placement order.
    std::vector<LevelChunkData*> PlacedChunks() {
        std::vector<LevelChunkData*> out;
        for (const auto& object : Level().ActiveObjects)
            if (auto* chunk = object->get_component<LevelChunkData>()) out.push_back(chunk);
        return out;
    }
    std::vector<EnvironmentChunkData*> PlacedScenery() {
        std::vector<EnvironmentChunkData*> out;
        for (const auto& object : Level().ActiveObjects)
            if (auto* piece = object->get_component<EnvironmentChunkData>()) out.push_back(piece);
        return out;
    }

    plat::testing::EngineHarness harness;
    plat::testing::ContentBuilder content;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    plat::LoadHandle<ThemeConfig> themeHandle;
    ThemeConfig* theme = nullptr;
    plat::ecs::Entity themeEntity = plat::ecs::kNoEntity;
    PlayerMovementConfig movement;
    PickupSpawnConfig pickups;
    plat::Template* schedulerTemplate = nullptr;
    LevelScheduler* scheduler = nullptr;
    LevelSchedulerConfig schedulerConfig;
    EnvironmentDistrict* district = nullptr;
    plat::ecs::Entity playerEntity = plat::ecs::kNoEntity;
    plat::SceneObject* playerObject = nullptr;
    std::shared_ptr<LevelGenerationSystem> generation;
    std::shared_ptr<CleanupLevelGenerationSystem> cleanup;

private:
    static plat::testing::HarnessOptions Options(std::function<void(plat::TypeRegistry&)> extraTypes) {
        plat::testing::HarnessOptions options = LevelHarnessOptions(std::move(extraTypes));
        options.latency = plat::LoadLatency::immediate();
        return options;
    }
    std::vector<std::unique_ptr<plat::Template>> templates;
    bool started = false;
};

}  // namespace zarn::tubeway2::testing
