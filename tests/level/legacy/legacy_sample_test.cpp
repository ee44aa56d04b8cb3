/*
 * Puts the sample content folder through a content check, once as it stands and once as a copy
 * with two bad values, and then plays its scene for a simulated minute. Play loads the scene,
 * seeds the client and steps the frames, gathering into a SampleRun what it can see from outside:
 * chunks, pool copies, hits, pickups, camera and lean. The last test judges one such run and
 * compares it with others to show that equal seeds give equal runs. ResetLibrary comes before each
 * harness, so no run starts from what another left in the library.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/affectors/despawn_affector.hpp"
#include "level/legacy/cameras/camera_adjust_data.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/rigs/rig_component_data.hpp"
#include "level/legacy/runner/lane_change.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/sys/json.hpp"
#include "platform/testing/log_capture.hpp"
#include "register_all_types.hpp"
#include "support/temp_folder.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;

// ZARN_SOURCE_DIR has to be a string literal, because it is joined with the path at compile time.
const char* const kSample = ZARN_SOURCE_DIR "/tests/fixtures/content/legacy_sample";

// This seed is the engine's own; the client's _seed, which Play sets separately, is another one.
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
    // The problems are joined into one string so that a failure prints them all and not merely a
    // count.
    for (const plat::ContentProblem& problem : plat::check_content(harness.engine(), kSample))
        report += problem.to_string() + "\n";
    EXPECT_EQ(report, "");
}

// The authored zeros that the affectors' formulas divide by are content warnings, one per
// object, naming it.
TEST(LegacySampleContent, ACopyWithAZeroCurveScaleAndASpeedOfMinusOneWarnsForEach) {
    namespace fs = std::filesystem;
    // The edits go into a temporary copy, so the shared fixture stays unchanged for the other
    // tests.
    const zarn::testing::TempFolder folder;
    const fs::path copy = folder / "legacy_sample";
    fs::copy(kSample, copy, fs::copy_options::recursive);
    const fs::path chunk = copy / "catalog/chunks/chunk_runner.json";
    plat::sys::JsonValue document;
    {
        std::ifstream in(chunk);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        document = plat::sys::parse_json(text);
    }
    // Just the direct children of the root are searched, so both affectors must sit on that level
    // of the chunk; deeper ones would be left as they are.
    for (auto& child : document["data"]["root"]["children"]) {
        if (!child.contains("components")) continue;
        for (auto& component : child["components"]) {
            if (component["type"] == "ZARN.Runner.RelativeCurvePositionAffector") component["_scale"] = 0;
            if (component["type"] == "ZARN.Runner.RelativeGraphicsColliderPositionAffector_Old")
                component["_speed"] = -1;
        }
    }
    // The unnamed stream is flushed and closed at the end of this statement, before the check
    // reads the file. The input stream above is closed by its block for a like reason: the same
    // path is rewritten here.
    std::ofstream(chunk) << document.dump(2);

    ResetLibrary();
    std::vector<std::string> warnings, problems;
    {
        plat::testing::EngineHarness harness(SampleOptions());
        for (const plat::ContentProblem& problem : plat::check_content(harness.engine(), copy))
            (problem.warning ? warnings : problems).push_back(problem.to_string());
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(warnings.size(), 2u);
    std::sort(warnings.begin(), warnings.end());
    const auto mentions = [&](const std::string& text, const char* part) {
        return text.find(part) != std::string::npos;
    };
    // The order of the two warnings depends on their text, so the one that mentions _scale is
    // looked for first: if it is warnings[0], the mover's is warnings[1], and the other way round.
    const bool curveFirst = mentions(warnings[0], "_scale");
    const std::string& curve = curveFirst ? warnings[0] : warnings[1];
    const std::string& mover = curveFirst ? warnings[1] : warnings[0];
    EXPECT_TRUE(mentions(curve, "Bobber") && mentions(curve, "_scale 0")) << curve;
    EXPECT_TRUE(mentions(mover, "Mover") && mentions(mover, "_speed -1")) << mover;
}

// One run of the sample scene: the chunks in the order they appeared, with a digest of what
// each one spawned.
struct SampleRun {
    std::vector<std::pair<std::string, float>> trace;
    std::uint64_t digest = 1469598103934665603ull;
    std::size_t mostLive = 0;
    std::size_t copiesAtHalf = 0, copiesAtEnd = 0;
    std::size_t handedOut = 0;
    bool ranOut = false;
    std::size_t errors = 0;
    std::vector<SampleClient::Hit> hits;
    std::vector<SampleClient::Collected> pickups;
    std::int32_t laneChanges = 0, laneChangesEnded = 0;
    std::size_t mostDespawnAffectors = 0;
    float cameraSwitchedAt = -1.0f;  // the player's z when the chase camera went live
    bool cameraEased = false;
    float mostLean = 0.0f;            // degrees, of the player's rig
    int leaningWithoutTween = 0;      // frames the rig was turned with no lean running
    float farthestLeftBehind = 0.0f;  // of an active despawn affector, behind the player
};

// Rounds to thousandths, so 1.2341 and 1.2344 both count as 1234 and smaller differences are
// ignored. A negative value wraps to a large unsigned one, which is well defined. Each step
// multiplies after the xor, so the order of the values matters too.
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
    // Stands outside the block below so that messages logged while the harness is torn down are
    // counted as well.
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
        // The key needs the position besides the id, because a pooled chunk comes back as the same
        // object: one id at z 0 and later at z 120 counts as two appearances.
        std::set<std::pair<plat::InstanceId, float>> seen;
        std::set<plat::InstanceId> wasActive;
        plat::SceneObject* chase = nullptr;
        // The argument true includes inactive objects; the chase camera is off at the start and
        // would not be found without it.
        for (plat::Transform* t : harness.engine().find_objects_of_type<plat::Transform>(true))
            if (t->owner().name() == "ChaseCamera") chase = &t->owner();
        EXPECT_NE(chase, nullptr);
        // 60 * 60 is 3600 frames, a minute at 60 frames a second. Frames before the client has a
        // generator are skipped whole.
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
                // insert reports false for a chunk already seen at this place, so each appearance
                // is traced and digested once, in the frame it is first noticed.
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
            // The negative start value means "not yet", so just the first frame with the camera on
            // is recorded.
            if (chase && chase->active_self() && run.cameraSwitchedAt < 0.0f) run.cameraSwitchedAt = playerZ;
            if (gamecore::Actor* player = client->Player()) {
                const gamecore::RigComponent* rig = player->Data().Get<gamecore::RigComponentData>().Value.try_get();
                if (rig) {
                    // The angle of the whole rotation from the identity, so a lean to the left and
                    // one to the right both come out positive.
                    const float lean = glm::degrees(glm::angle(rig->transform().rotation()));
                    run.mostLean = std::max(run.mostLean, lean);
                    // The 0.01 degrees leave room for rounding; above that, a turned rig with no
                    // active tween means the lean was not put back.
                    if (lean > 0.01f && !player->Data().Get<LaneChangeData>().Tweener.active())
                        ++run.leaningWithoutTween;
                }
            }
            // Pooled copies handed out: each one that turned active since the last frame.
            std::set<plat::InstanceId> active;
            for (plat::Transform* t : harness.engine().find_objects_of_type<plat::Transform>(true))
                if (t->owner().active_self() && gamecore::PoolManager::GetPrefab(t->owner()))
                    active.insert(t->owner().instance_id());
            // A copy counts when it is active now and was not in the frame before, so reuse raises
            // the number again while the count of copies made stays the same.
            for (const plat::InstanceId id : active)
                if (!wasActive.contains(id)) ++run.handedOut;
            wasActive = std::move(active);
            const std::vector<DespawnAffector*> sweepable = DespawnAffector::Active();
            run.mostDespawnAffectors = std::max(run.mostDespawnAffectors, sweepable.size());
            // Affectors ahead of the player give a negative distance and cannot lower the maximum,
            // which starts at 0.
            for (const DespawnAffector* affector : sweepable)
                run.farthestLeftBehind = std::max(run.farthestLeftBehind, playerZ - affector->transform().position().z);
        }
        run.copiesAtEnd = Copies();
        if (const gamecore::Actor* camera = client->Camera()) {
            const auto* adjust = camera->Data().Find<gamecore::CameraAdjustData>(-1);
            // Eased in means both that the time has run out and that the position is exactly the
            // target; the null check comes first, since the entry may be missing.
            run.cameraEased = adjust && adjust->CurrentDuration >= adjust->TargetDuration &&
                              adjust->CurrentAdjustedPosition == Vec3(0, 1, -2);
        }
        // Copied out here because the client belongs to the engine, which ends with the harness at
        // the close of this block.
        run.hits = client->Hits;
        run.pickups = client->Pickups;
        run.laneChanges = client->LaneChanges;
        run.laneChangesEnded = client->LaneChangesEnded;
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
    // Reuse is shown by the ratio: with 50 copies made, more than 100 activations are needed, so
    // on average each copy was used more than twice.
    EXPECT_GT(first.handedOut, 2 * first.copiesAtEnd)
        << "pooled copies are reused: " << first.handedOut << " handed out, " << first.copiesAtEnd << " made";
    EXPECT_EQ(first.errors, 0u);

    // The runner side: the controller meets the obstacles, magnets collect, sweeps clear.
    EXPECT_GT(first.hits.size(), 0u) << "the controller runs into obstacles";
    EXPECT_TRUE(std::any_of(first.hits.begin(), first.hits.end(), [](const SampleClient::Hit& hit) {
        return hit.object.starts_with("Crate_");
    })) << "the sweepable crates are hit too";
    std::set<std::string> collected;
    for (const SampleClient::Collected& pickup : first.pickups) collected.insert(pickup.object);
    EXPECT_TRUE(collected.contains("MagnetCoin(Clone)")) << "magnet coins are collected";
    EXPECT_FALSE(collected.contains("Bolt(Clone)")) << "the fallback is not magnetizable";
    EXPECT_GT(first.laneChanges, 20);
    // One change fewer may have ended, because the run can stop in the middle of the last one.
    EXPECT_GE(first.laneChangesEnded, first.laneChanges - 1) << "each change ends at its target lane";
    EXPECT_GT(first.mostDespawnAffectors, 0u);
    EXPECT_GT(first.cameraSwitchedAt, 0.0f) << "the volume switches the chase camera on";
    EXPECT_TRUE(first.cameraEased) << "the camera actor's adjustment eased in";
    EXPECT_GT(first.mostLean, 10.0f) << "the rig built through the mappings leans on lane changes";
    EXPECT_EQ(first.leaningWithoutTween, 0) << "and is reset when the lean completes";
    EXPECT_LT(first.farthestLeftBehind, 15.0f) << "swept groups never stay far behind the player";

    // The same two seeds must repeat everything exactly, floats included, so no tolerance is used
    // in the comparisons.
    const SampleRun again = Play(11, 7);
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.digest, first.digest);
    EXPECT_EQ(again.hits, first.hits);
    EXPECT_EQ(again.pickups, first.pickups);
    EXPECT_EQ(again.cameraSwitchedAt, first.cameraSwitchedAt);

    // Just the client's seed differs, so the change in the digest comes from it and not from the
    // engine's seed.
    const SampleRun other = Play(11, 8);
    EXPECT_NE(other.digest, first.digest) << "another random seed, other content";
}

}  // namespace
}  // namespace zarn::runner::testing
