#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/generator/base_level_section.hpp"
#include "level/legacy/generator/level_chunk_old.hpp"
#include "level/legacy/generator/level_generation_settings.hpp"
#include "level/legacy/generator/level_generator.hpp"
#include "level/legacy/generator/level_scheduler.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "level/legacy/support/register_support_types.hpp"
#include "level/legacy/support/sample_client.hpp"
#include "level/legacy/support/sample_section.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/task.hpp"

namespace zarn::runner::testing {

using gamecore::testing::LegacyTest;

// A section that yields the batches it is given, one per request, in turn (none once they run
// out, unless it repeats), or throws.
class ScriptedSection final : public BaseLevelSection {
public:
    std::vector<std::vector<LevelChunk_Old*>> batches;
    bool repeat = true;
    bool fail = false;
    int asked = 0;
    // Set: every answer waits for it.
    plat::async::TaskCompletionSource<>* gate = nullptr;

    void Prepool(gamecore::DataContainer& /*data*/) override {}
    plat::async::Task<> GetChunks(std::vector<LevelChunk_Old*>& chunks,
                                  gamecore::ZarnRandomInstance& /*random*/) override {
        ++asked;
        if (fail) throw plat::InvalidOperationException("section broke");
        const std::size_t at = static_cast<std::size_t>(asked - 1);
        if (!batches.empty() && (at < batches.size() || repeat))
            for (LevelChunk_Old* chunk : batches[at % batches.size()]) chunks.push_back(chunk);
        if (gate) co_await gate->task();
    }
    std::vector<LevelChunk_Old*> GetAllChunks() const override { return {}; }
};

// A leaf that records each spawn and despawn, or fails when told to. The record is class-wide:
// pooled copies are made by the engine.
class RecordComponent final : public BaseLevelComponent_Old {
public:
    struct Entry {
        std::string name;
        bool spawn = true;
        plat::Vec3 offset{0.0f};
        plat::Vec3 world{0.0f};
    };
    static inline std::vector<Entry> record;
    static inline bool failSpawn = false, failDespawn = false;
    static void Clear() {
        record.clear();
        failSpawn = failDespawn = false;
    }

    plat::async::Task<> Spawn(gamecore::DataContainer& /*data*/, ThemeConfig_Old* /*theme*/, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& /*random*/, TimeLimiter& limiter) override {
        co_await limiter.WaitTask();
        owner().set_active(true);
        if (failSpawn) throw plat::InvalidOperationException("spawn broke");
        record.push_back({owner().name(), true, offset, transform().position() + offset});
    }
    plat::async::Task<> Despawn(TimeLimiter& limiter) override {
        co_await limiter.WaitTask();
        if (failDespawn) throw plat::InvalidOperationException("despawn broke");
        record.push_back({owner().name(), false, plat::Vec3(0.0f), transform().position()});
    }
    using BaseLevelComponent_Old::Despawn;
};

// A leaf whose despawn takes a frame.
class SlowDespawn final : public BaseLevelComponent_Old {
public:
    plat::async::Task<> Despawn(TimeLimiter& /*limiter*/) override { co_await plat::async::next_frame(); }
    using BaseLevelComponent_Old::Despawn;
};

// The legacy types, dasher's level types the sample content uses, and the test support types.
inline void RegisterSupportTypes(plat::TypeRegistry& registry) {
    RegisterSampleTypes(registry);
    registry.component<ScriptedSection, BaseLevelSection>("Test.ScriptedSection");
    registry.component<RecordComponent, BaseLevelComponent_Old>("Test.RecordComponent");
    registry.component<SlowDespawn, BaseLevelComponent_Old>("Test.SlowDespawn");
}

// A generator over code-made chunk templates, a scheduler with scripted sections, default
// settings with their three tags, and one theme.
class GeneratorTest : public LegacyTest {
public:
    static constexpr std::int32_t kSpawnDistanceTag = 101, kSelectionDistanceTag = 102, kSpawnCountTag = 103;

    static plat::testing::HarnessOptions GeneratorOptions() {
        plat::testing::HarnessOptions options = Options();
        options.register_types = [legacy = options.register_types](plat::TypeRegistry& registry) {
            legacy(registry);
            RegisterSupportTypes(registry);
        };
        return options;
    }

    // Pending waits end while everything they touch is still there.
    ~GeneratorTest() override {
        generator->Limiter->ReplaceTokenSource();
        RecordComponent::Clear();
    }

    GeneratorTest() : LegacyTest(GeneratorOptions()) {
        RecordComponent::Clear();
        settings._spawnDistanceTag = kSpawnDistanceTag;
        settings._selectionDistanceTag = kSelectionDistanceTag;
        settings._spawnChunkCountTag = kSpawnCountTag;
        theme.set_name("Theme");
    }

    // A template whose end anchor sits at end, with the given content below its root.
    LevelChunk_Old& Chunk(const std::string& name, plat::Vec3 end,
                          const std::function<void(plat::SceneObject&)>& content = {}) {
        auto root = plat::SceneObject::create_detached(name);
        auto& chunk = root->add_component<LevelChunk_Old>();
        plat::SceneObject& anchor = root->create_child("End");
        anchor.transform().set_local_position(end);
        chunk._endAnchor = plat::Handle<plat::Transform>(&anchor.transform());
        if (content) content(*root);
        auto made = std::make_unique<plat::Template>();
        made->set_name(name);
        made->set_root(std::move(root));
        templates.push_back(std::move(made));
        return chunk;
    }
    ScriptedSection& Section(const std::string& name, std::vector<std::vector<LevelChunk_Old*>> batches) {
        ScriptedSection& section = Object(name, &schedulerObject).add_component<ScriptedSection>();
        section.batches = std::move(batches);
        scheduler._sections.emplace_back(&section);
        return section;
    }
    void Init() { generator->Initialize(data, scheduler, settings, random); }
    // Another generator over no sections, for the next case of a table.
    void Fresh() {
        generator->Limiter->ReplaceTokenSource();
        generator = std::make_shared<LevelGenerator>();
        scheduler._sections.clear();
    }

    // One pass, driven through frames until it ends.
    plat::async::Task<> TryPass(float front, float rear = -1.0f) {
        plat::async::Task<> pass = generator->ProcessAsync(&theme, data, front, kFrame, rear);
        EXPECT_TRUE(harness.complete(pass, 600)) << "the pass at " << front << " never ended";
        return pass;
    }
    void Pass(float front, float rear = -1.0f) { EXPECT_TRUE(TryPass(front, rear).is_succeeded()); }
    float SpawnDistance() { return data.Get<gamecore::FloatData>(kSpawnDistanceTag).Value; }
    float SelectionDistance() { return data.Get<gamecore::FloatData>(kSelectionDistanceTag).Value; }
    std::int32_t SpawnCount() { return data.Get<gamecore::IntData>(kSpawnCountTag).Value; }
    std::vector<float> SpawnedStarts() const {
        std::vector<float> starts;
        for (LevelChunk_Old* chunk : generator->SpawnedChunks()) starts.push_back(chunk->transform().position().z);
        return starts;
    }

    static constexpr float kFrame = plat::testing::EngineHarness::kFrame;

    std::shared_ptr<gamecore::Actor> actor = gamecore::Actor::Create(7);
    gamecore::DataContainer& data = actor->Data();
    LevelGenerationSettings settings;
    ThemeConfig_Old theme;
    std::vector<std::unique_ptr<plat::Template>> templates;
    plat::SceneObject& schedulerObject = Object("Scheduler");
    LevelScheduler& scheduler = schedulerObject.add_component<LevelScheduler>();
    std::shared_ptr<gamecore::ZarnRandomInstance> random = std::make_shared<gamecore::ZarnRandomInstance>();
    std::shared_ptr<LevelGenerator> generator = std::make_shared<LevelGenerator>();
};

// A clock that moves on by step seconds each time it is read.
struct AdvancingClock {
    double now = 0.0;
    double step = 0.001;
    TimeLimiter::Clock Read() {
        return [this] {
            now += step;
            return now;
        };
    }
};

}  // namespace zarn::runner::testing
