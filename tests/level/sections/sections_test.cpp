/*
 * Checks how the scheduler and the section kinds choose chunks and how many random draws a choice
 * costs. The fixture builds sections as children of one detached scheduler object, and the tests
 * then question the scheduler or a section directly, passing the fixture's level state and shared
 * data. Scripted conditions and counting effects record how often they were called. Draw costs
 * come from replaying a fresh randomizer of the same seed, so the seed used to set up and the seed
 * used to count must agree.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "level/model/support/chunk_template.hpp"
#include "level/sections/composition_section.hpp"
#include "level/sections/endable_sequential_section.hpp"
#include "level/sections/random_section.hpp"
#include "level/sections/sequential_section.hpp"
#include "level/sections/single_section.hpp"
#include "level/support/draw_count.hpp"
#include "level/support/scripted_rules.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Chunks = std::vector<plat::Handle<LevelChunkData>>;

std::vector<LevelChunkDataWeighted> Weighted(std::initializer_list<LevelChunkData*> chunks) {
    std::vector<LevelChunkDataWeighted> out;
    for (LevelChunkData* chunk : chunks) {
        // Only the chunk reference is filled in, so all entries keep the same default values in
        // their other fields and differ by chunk alone.
        out.emplace_back();
        out.back()._levelChunkData = chunk;
    }
    return out;
}

// A scheduler template with sections written in code, over chunks of 1 to 3 units.
class SectionsTest : public ::testing::Test {
protected:
    SectionsTest() { level.Randomizer = FreshRandomizer(kSeed); }

    template <class T>
    T& Section(const std::string& name, bool inScheduler = true) {
        // The new child object owns the section, so the returned reference stays valid as long as
        // root. With inScheduler false the scheduler never sees the section, and a test has to
        // call it directly or nest it.
        T& section = root->create_child(name).add_component<T>();
        if (inScheduler) scheduler._sections.emplace_back(section);
        return section;
    }
    template <class T>
    T& Guard(BaseSection& section, bool result = true) {
        // The condition sits on the section's own object and is listed in the order of the Guard
        // calls. Callers keep the reference to flip Result or read Calls later.
        T& condition = section.owner().add_component<T>();
        condition.Result = result;
        section._conditions.emplace_back(condition);
        return condition;
    }
    // Counts from the constructor on, not from the previous call, and holds only while
    // level.Randomizer is the one made with kSeed.
    int Draws() const { return DrawsSince(*level.Randomizer, kSeed); }

    static constexpr std::int32_t kSeed = 3;

    std::unique_ptr<plat::SceneObject> root = plat::SceneObject::create_detached("Scheduler");
    // Initialised from root, so it must stay declared after it.
    LevelScheduler& scheduler = root->add_component<LevelScheduler>();
    ChunkTemplate a{"A", 30.0f}, b{"B", 60.0f}, c{"C", 90.0f};
    LevelGenerationComponent level;
    SharedData shared;
};

TEST_F(SectionsTest, TheSchedulerDrawsOnlyAmongSeveralPassingSections) {
    auto& single = Section<SingleSection>("Single");
    single._chunk = &a.data;
    auto& closed = Section<SingleSection>("Closed");
    closed._chunk = &b.data;
    auto& failing = Guard<ScriptedCondition>(closed, false);
    auto& evaluatedAfterFailure = Guard<ScriptedCondition>(closed, true);

    // The first section has no conditions and passes, while the second is held back by its failing
    // one, which leaves a single candidate.
    EXPECT_EQ(scheduler.GetSection(level, shared), &single);
    EXPECT_EQ(Draws(), 0) << "a single candidate is returned without a draw";
    EXPECT_EQ(failing.Calls, 1);
    EXPECT_EQ(evaluatedAfterFailure.Calls, 1) << "a condition after a failed one is still evaluated";

    // Flipping the scripted answer makes both sections pass without rebuilding anything.
    failing.Result = true;
    BaseSectionOf<LevelChunkData>* drawn = scheduler.GetSection(level, shared);
    EXPECT_TRUE(drawn == &single || drawn == &closed);
    EXPECT_EQ(Draws(), 1) << "two candidates cost one draw";

    failing.Result = false;
    Guard<ScriptedCondition>(single, false);
    EXPECT_EQ(scheduler.GetSection(level, shared), nullptr) << "no section passes";
}

TEST_F(SectionsTest, CompositionPriorityTieBreakCostsOneDrawPerChildAtLeastAsHighAsTheBest) {
    struct Case {
        std::vector<std::int32_t> priorities;
        int draws;
        // With -1 the check after the seed loop is skipped for that case.
        int neverChosen;  // index of a child that may never be chosen, or -1
    };
    // The best priority is updated while the children are walked in order. For 5, 5, 3 the first
    // two draw and the 3 does not, giving 2 draws; for 3, 5, 5 each child reaches the best so far,
    // giving 3; for 3, 2, 1 only the first does, giving 1.
    const Case cases[] = {
        {{5, 5, 3}, 2, 2},
        {{3, 5, 5}, 3, 0},
        {{1, 2, 3}, 3, -1},
        {{3, 2, 1}, 1, -1},
    };
    for (const Case& c : cases) {
        std::map<int, int> chosen;
        for (std::int32_t seed = 0; seed < 40; ++seed) {
            // A new composition for each seed keeps an earlier choice from leaking into the next
            // round.
            auto object = plat::SceneObject::create_detached("Composition");
            auto& composition = object->add_component<CompositionSection>();
            std::vector<SingleSection*> children;
            for (std::int32_t priority : c.priorities) {
                auto& child = object->create_child("Child").add_component<SingleSection>();
                child._chunk = &a.data;
                composition._levelSections.push_back({&child, priority});
                children.push_back(&child);
            }
            level.Randomizer = FreshRandomizer(seed);
            ASSERT_TRUE(composition.Evaluate(level, shared));
            EXPECT_EQ(DrawsSince(*level.Randomizer, seed), c.draws)
                << "priorities " << ::testing::PrintToString(c.priorities);
            // The key is the child's index in _levelSections, so an index that was never chosen
            // has no entry in the map.
            ++chosen[composition._chosenLevel];
        }
        if (c.neverChosen >= 0) {
            EXPECT_EQ(chosen.count(c.neverChosen), 0u) << ::testing::PrintToString(c.priorities);
        }
    }
}

TEST_F(SectionsTest, CompositionPassesItsChoiceOnAndFailsWithoutAPassingChild) {
    auto& composition = Section<CompositionSection>("Composition");
    auto& effect = composition.owner().add_component<CountingEffect>();
    composition._effects.emplace_back(effect);
    auto& open = root->create_child("Open").add_component<SequentialSection>();
    open._chunkList = {&b.data, &c.data};
    auto& childEffect = open.owner().add_component<CountingEffect>();
    open._effects.emplace_back(childEffect);
    auto& closed = root->create_child("Closed").add_component<SingleSection>();
    closed._chunk = &a.data;
    auto& closing = Guard<ScriptedCondition>(closed, false);
    // The closed child has the higher priority, 9 against 1, so choosing the open one shows that
    // failing children drop out before priorities are compared.
    composition._levelSections = {{&closed, 9}, {&open, 1}};

    ASSERT_EQ(scheduler.GetSection(level, shared), &composition);
    Chunks chunks;
    composition.GetChunks(level, chunks);
    EXPECT_EQ(chunks, (Chunks{&b.data, &c.data}));
    composition.Process(level, shared);
    EXPECT_EQ(effect.Applied, 1);
    EXPECT_EQ(childEffect.Applied, 1);

    // Collecting all chunks ignores conditions and the current choice: the closed child's chunk is
    // listed too, in the order of _levelSections.
    Chunks all;
    composition.GetAllChunks(all);
    EXPECT_EQ(all, (Chunks{&a.data, &b.data, &c.data}));

    // Now both children fail, so the earlier choice must be reset to -1 rather than kept. The
    // closed child has been asked twice by then, once through the scheduler and once here.
    Guard<ScriptedCondition>(open, false);
    EXPECT_FALSE(composition.Evaluate(level, shared));
    EXPECT_EQ(composition._chosenLevel, -1);
    EXPECT_EQ(closing.Calls, 2) << "every child is evaluated";
    EXPECT_EQ(scheduler.GetSection(level, shared), nullptr);
}

TEST_F(SectionsTest, EndableSequenceFiresItsRunThroughEffectsOnceThePlayerPassesItsFirstEnd) {
    auto& section = Section<EndableSequentialSection>("Endable");
    // The repeated chunk is skipped by the generation, yet counts towards the end.
    section._chunkList = {&a.data, &a.data, &b.data};
    auto& ranThrough = section.owner().add_component<CountingEffect>();
    section._ranThroughEffects.emplace_back(ranThrough);
    level.LastSpawnedZ = 300.0f;

    Chunks chunks;
    section.GetChunks(level, chunks);
    EXPECT_EQ(chunks.size(), 3u);
    EXPECT_FLOAT_EQ(section._finishZ, 300.0f + 30.0f + 30.0f + 60.0f);
    // Were the finish point recomputed from here, it would become 600 + 120 = 720 instead of
    // staying at 420.
    level.LastSpawnedZ = 600.0f;
    section.GetChunks(level, chunks);
    EXPECT_EQ(chunks.size(), 6u) << "asked again while running, it yields its list again";
    EXPECT_FLOAT_EQ(section._finishZ, 420.0f) << "without moving its finish point";

    level.CurrentZ = 420.0f;
    scheduler.UpdateSections(level, shared);
    EXPECT_EQ(ranThrough.Applied, 0) << "the finish point itself is not passed yet";
    level.CurrentZ = 420.5f;
    scheduler.UpdateSections(level, shared);
    // The second update at the same position shows that the effects do not fire again once the run
    // has ended.
    scheduler.UpdateSections(level, shared);
    EXPECT_EQ(ranThrough.Applied, 1);
    EXPECT_FALSE(section.IsRunning());
}

TEST_F(SectionsTest, RandomSectionsSharingAnIdDrawFromTheFirstOnesList) {
    auto& first = Section<RandomSection>("First");
    first._chunks = Weighted({&a.data});
    // Neither section sets an id, so both share the default one.
    auto& second = Section<RandomSection>("Second", false);
    second._chunks = Weighted({&b.data, &c.data});

    Chunks chunks;
    // The order matters: the second section asks first and so fills the shared list with its two
    // chunks, and the first one then draws from it although its own entries hold just the other
    // chunk.
    second.GetChunks(level, chunks);
    first.GetChunks(level, chunks);
    ASSERT_EQ(chunks.size(), 2u);
    for (const auto& chunk : chunks)
        EXPECT_NE(chunk, plat::Handle<LevelChunkData>(&a.data))
            << "the list of the id was built from the second's entries";

    Chunks all;
    second.GetAllChunks(all);
    EXPECT_EQ(all, (Chunks{&b.data, &c.data}));
}

TEST_F(SectionsTest, NoRepeatRandomSectionNeverGivesTheSameChunkTwiceInARow) {
    auto& section = Section<RandomSection>("NoRepeat");
    section._noRepeat = true;
    section._chunks = Weighted({&a.data, &b.data, &c.data});
    Chunks chunks;
    for (int i = 0; i < 30; ++i) section.GetChunks(level, chunks);
    for (std::size_t i = 1; i < chunks.size(); ++i) EXPECT_NE(chunks[i], chunks[i - 1]) << "request " << i;
}

}  // namespace
}  // namespace zarn::tubeway2::testing
