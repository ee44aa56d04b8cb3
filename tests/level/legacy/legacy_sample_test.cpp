#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/testing/log_capture.hpp"
#include "register_all_types.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

const char* const kSample = ZARN_SOURCE_DIR "/tests/fixtures/content/legacy_sample";

plat::testing::HarnessOptions SampleOptions(std::uint32_t seed = 1) {
    plat::testing::HarnessOptions options;
    options.content_root = kSample;
    options.seed = seed;
    options.register_types = [](plat::TypeRegistry& registry) {
        register_all_types(registry);
        RegisterSupportTypes(registry);
    };
    return options;
}

void ResetLibrary() { gamecore::testing::LegacyTest::Reset(); }

TEST(LegacySampleContent, TheSampleFolderChecksCleanWithDashersTypesAndTheSupportTypes) {
    ResetLibrary();
    plat::testing::EngineHarness harness(SampleOptions());
    std::string report;
    for (const plat::ContentProblem& problem : plat::check_content(harness.engine(), kSample))
        report += problem.to_string() + "\n";
    EXPECT_EQ(report, "");
}

// One run of the sample scene: the chunks in the order they appeared, with a digest of what
// each one spawned.
struct SampleRun {
    std::vector<std::pair<std::string, float>> trace;
    std::uint64_t digest = 1469598103934665603ull;
    std::size_t mostLive = 0;
    std::size_t copiesAtHalf = 0, copiesAtEnd = 0;
    bool ranOut = false;
    std::size_t errors = 0;
};

void Mix(std::uint64_t& digest, float value) {
    const auto bits = static_cast<std::uint64_t>(std::lround(value * 1000.0f));
    digest = (digest ^ bits) * 1099511628211ull;
}

// Every copy the pools have made so far.
std::size_t Copies() {
    const gamecore::PoolManager* manager = gamecore::PoolManager::Instance();
    return manager ? manager->InstanceRecordCount() : 0;
}

SampleRun Play(std::uint32_t engineSeed, std::uint32_t randomSeed) {
    ResetLibrary();
    plat::testing::LogCapture log;
    SampleRun run;
    {
        plat::testing::EngineHarness harness(SampleOptions(engineSeed));
        harness.catalog().set_latency(plat::LoadLatency::immediate());
        auto scene = harness.catalog().load_scene(plat::AssetKey("legacy_sample"));
        EXPECT_FALSE(scene.failed()) << scene.error();
        auto* client = harness.engine().find_object_of_type<SampleClient>();
        EXPECT_NE(client, nullptr);
        if (!client) return run;
        client->_seed = randomSeed;
        std::set<std::pair<plat::InstanceId, float>> seen;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            harness.frame();
            const LevelGenerator* generator = client->Generator();
            if (!generator) continue;
            const float playerZ = client->_player->position().z;
            if (frame > 0 && generator->BuildPosition.z <= playerZ) run.ranOut = true;
            const std::vector<LevelChunk_Old*> live = generator->SpawnedChunks();
            run.mostLive = std::max(run.mostLive, live.size());
            for (LevelChunk_Old* chunk : live) {
                const float z = chunk->transform().position().z;
                if (!seen.insert({chunk->owner().instance_id(), z}).second) continue;
                const plat::SceneObject* prefab = gamecore::PoolManager::GetPrefab(chunk->owner());
                run.trace.emplace_back(prefab ? prefab->name() : "?", z);
                chunk->owner().for_each_in_subtree([&](plat::SceneObject& object) {
                    if (!object.active_in_hierarchy()) return;
                    const Vec3 p = object.transform().position();
                    Mix(run.digest, p.x);
                    Mix(run.digest, p.y);
                    Mix(run.digest, p.z);
                    Mix(run.digest, object.transform().lossy_scale().x);
                });
            }
            if (frame == 30 * 60) run.copiesAtHalf = Copies();
        }
        run.copiesAtEnd = Copies();
    }
    run.errors = log.count(plat::LogSeverity::Error) + log.count(plat::LogSeverity::Exception);
    ResetLibrary();
    return run;
}

TEST(LegacySampleScene, RunsAMinuteWithTheTrackAheadRemovedBehindPooledAndDeterministic) {
    const SampleRun first = Play(11, 7);
    EXPECT_FALSE(first.ranOut) << "the build position stays ahead of the player";
    EXPECT_GT(first.trace.size(), 40u) << "a minute at 24 units a second crosses many chunks";
    EXPECT_LE(first.mostLive, 20u) << "chunks behind are removed";
    EXPECT_GT(first.copiesAtHalf, 0u);
    EXPECT_EQ(first.copiesAtEnd, first.copiesAtHalf) << "pooled copies are reused";
    EXPECT_EQ(first.errors, 0u);

    const SampleRun again = Play(11, 7);
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.digest, first.digest);

    const SampleRun other = Play(11, 8);
    EXPECT_NE(other.digest, first.digest) << "another random seed, other content";
}

}  // namespace
}  // namespace zarn::runner::testing
