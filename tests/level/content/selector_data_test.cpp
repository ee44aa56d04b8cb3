/*
 * Checks selectors that spawn one weighted choice from a list of draws shared by id. Selector
 * builds a node whose choices carry their index in their name, and ExpectedDraws replays the same
 * list with the same seed, so a test can say in advance which name appears in the log. The last
 * two tests put a same-index selector under a repeater, where one draw either serves every
 * repetition or is made anew for each.
 */
#include "level/content/selector_data.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content_tree_fixture.hpp"
#include "level/content/repeater_data.hpp"
#include "level/content/same_index_selector_data.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"

namespace zarn::tubeway2::testing {
namespace {

class SelectorDataTest : public ContentTreeTest {
protected:
    // A selector with weighted choices "<name>0", "<name>1" ... of the given weights.
    template <class T = SelectorData>
    T& Selector(const std::string& name, std::int32_t id, std::vector<float> weights,
                plat::SceneObject* parent = nullptr) {
        T& selector = Node<T>(name, parent);
        selector._id = id;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Probe also links the choice as an ordinary child. The selector must tell the two
            // kinds apart, or each choice would spawn on every walk.
            SpawnProbe& choice = Probe(name + std::to_string(i), selector.owner());
            selector._weightedChildren.push_back(SelectorChildren{plat::Handle<BaseLevelData>(choice), weights[i]});
        }
        return selector;
    }

    // The draws a selector list over these weights gives with the fixture's seed.
    static std::vector<std::int32_t> ExpectedDraws(std::vector<float> weights, int n, bool noRepeat = false) {
        std::vector<std::shared_ptr<const IWeightedRandom<std::int32_t>>> entries;
        for (std::size_t i = 0; i < weights.size(); ++i)
            entries.push_back(std::make_shared<WeightedEntry<std::int32_t>>(weights[i], static_cast<std::int32_t>(i)));
        std::unique_ptr<WeightedLoopedList<std::int32_t>> twin;
        if (noRepeat)
            twin = std::make_unique<WeightedLoopedNoRepeatList<std::int32_t>>(entries, FreshRandomizer(kSeed));
        else twin = std::make_unique<WeightedLoopedList<std::int32_t>>(entries, FreshRandomizer(kSeed));
        std::vector<std::int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(twin->Next());
        return out;
    }
};

TEST_F(SelectorDataTest, AnEmptyWeightedListLeavesTheSubtreeUntouched) {
    auto& selector = Node<SelectorData>("Selector");
    // Even this unweighted child must stay out, since with no choices the whole node is passed
    // over.
    Probe("Always", selector.owner());
    selector.owner().set_active(false);
    Spawn(selector);
    EXPECT_FALSE(selector.owner().active_self()) << "not shown";
    EXPECT_TRUE(log.empty()) << "nothing spawned";
    EXPECT_TRUE(level.LevelGenerationDBs.SelectorDB.empty());
}

TEST_F(SelectorDataTest, SpawnsItsUnweightedChildrenAndOneDrawnChoice) {
    auto& selector = Selector("S", 5, {1.0f, 1.0f, 1.0f});
    Probe("Always", selector.owner());
    const std::int32_t drawn = ExpectedDraws({1.0f, 1.0f, 1.0f}, 1)[0];
    Spawn(selector, {0.0f, 0.0f, 30.0f});

    // Unweighted children come first and the drawn choice last, which is why other tests read the
    // choice from the end of the log.
    EXPECT_EQ(log, (std::vector<std::string>{"Always@0,30", "S" + std::to_string(drawn) + "@0,30"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(selector._weightedChildren[i].Data->owner().active_self(), i == drawn) << "choice " << i;
    EXPECT_EQ(&selector._selectedChild.get(), &selector._weightedChildren[drawn].Data.get());

    log.clear();
    Despawn(selector);
    EXPECT_EQ(log, std::vector<std::string>{"-S" + std::to_string(drawn)}) << "only the chosen child despawns";
    EXPECT_TRUE(selector.owner().active_self());
    std::vector<plat::Handle<plat::SceneObject>> objects;
    selector.TearDown(world, objects);
    EXPECT_FALSE(selector._selectedChild.is_set());
}

TEST_F(SelectorDataTest, SelectorsSharingAnIdShareOneSequenceOfDraws) {
    // No-repeat lists keep state, so a list of its own would repeat the first node's choices.
    auto& first = Selector("A", 9, {1.0f, 2.0f, 3.0f});
    auto& second = Selector("B", 9, {1.0f, 2.0f, 3.0f});
    first._noRepeat = second._noRepeat = true;
    const auto expected = ExpectedDraws({1.0f, 2.0f, 3.0f}, 4, true);
    std::vector<std::int32_t> drawn;
    for (int round = 0; round < 2; ++round) {
        // The nodes take turns, so the shared list serves A, B, A, B and the four draws form one
        // sequence.
        for (SelectorData* s : {&first, &second}) {
            log.clear();
            Spawn(*s);
            // The index is the character after the selector's name, which works for a one-letter
            // name and fewer than ten choices.
            drawn.push_back(log.back().back() == '@' ? -1 : log.back()[1] - '0');
        }
    }
    EXPECT_EQ(drawn, expected) << "the second node takes the draw after the first node's";
    EXPECT_EQ(level.LevelGenerationDBs.SelectorDB.size(), 1u);
}

TEST_F(SelectorDataTest, ANoRepeatSelectorNeverGivesTheSameChoiceTwiceInARow) {
    auto& selector = Selector("S", 2, {1.0f, 1.0f, 1.0f});
    selector._noRepeat = true;
    // No log line is empty, so the first comparison passes.
    std::string previous;
    for (int i = 0; i < 9; ++i) {
        log.clear();
        Spawn(selector);
        EXPECT_NE(log.back(), previous);
        previous = log.back();
    }
}

TEST_F(SelectorDataTest, AChoiceItCannotSpawnEndsTheWalkWithAnError) {
    // Another selector of the id made the list, with more choices than this one has.
    std::vector<std::shared_ptr<const IWeightedRandom<std::int32_t>>> wide{
        std::make_shared<WeightedEntry<std::int32_t>>(1.0f, 5)};
    // The list holds only the value 5, so the draw is certain to lie outside the single choice of
    // the node below.
    level.LevelGenerationDBs.SelectorDB[4] = std::make_unique<WeightedLoopedList<std::int32_t>>(wide, level.Randomizer);
    EXPECT_THROW(Spawn(Selector("Narrow", 4, {1.0f})), plat::InvalidOperationException);

    auto& empty = Node<SelectorData>("EmptyChoice");
    empty._id = 8;
    // The draw itself succeeds here, but the chosen entry holds no child.
    empty._weightedChildren.push_back(SelectorChildren{{}, 1.0f});
    EXPECT_THROW(Spawn(empty), plat::InvalidOperationException);
}

TEST_F(SelectorDataTest, ASameIndexSelectorPicksOneChildForAllRepetitionsOfOneRepeaterSpawn) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._repetitions = 3;
    repeater._forceSelectorUseSameIndex = true;
    auto& selector = Selector<SameIndexSelectorData>("S", 3, {1.0f, 1.0f, 1.0f, 1.0f}, &repeater.owner());
    // Two draws are enough for six spawned items: one for each repeater spawn, shared by its three
    // repetitions.
    const auto expected = ExpectedDraws({1.0f, 1.0f, 1.0f, 1.0f}, 2);

    for (int repeaterSpawn = 0; repeaterSpawn < 2; ++repeaterSpawn) {
        log.clear();
        Spawn(repeater);
        const std::string chosen = "S" + std::to_string(expected[repeaterSpawn]);
        EXPECT_EQ(log, (std::vector<std::string>{chosen + "@0,0", chosen + "@0,0", chosen + "@0,0"}))
            << "repeater spawn " << repeaterSpawn;
        // Comes after the log check, as it adds lines of its own. It also frees the forced index,
        // so that the next round can take the second draw.
        Despawn(repeater);
    }
    EXPECT_EQ(repeater.ForceSelectorIndex, -1) << "the despawn released the choice";
    EXPECT_FALSE(selector._parentRepeater.is_set());
}

TEST_F(SelectorDataTest, WithoutTheForcedIndexEachRepetitionDraws) {
    auto& repeater = Node<RepeaterData>("Repeater");
    repeater._repetitions = 3;
    Selector<SameIndexSelectorData>("S", 3, {1.0f, 1.0f, 1.0f, 1.0f}, &repeater.owner());
    // Three repetitions now use three draws, in contrast to the single draw with the forced index.
    const auto expected = ExpectedDraws({1.0f, 1.0f, 1.0f, 1.0f}, 3);
    Spawn(repeater);
    std::vector<std::string> wanted;
    for (std::int32_t d : expected) wanted.push_back("S" + std::to_string(d) + "@0,0");
    EXPECT_EQ(log, wanted);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
