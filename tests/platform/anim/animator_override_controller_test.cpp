/*
 * Tests the controller that swaps clips of a base controller for others, both on its own and
 * through an Animator that plays it. The fixture builds one base with three distinct clips, and
 * each test stacks override controllers on it, alone or in a chain. Replacements are looked up
 * from the top link down to the base, so the tests compare clips by identity and also change a
 * lower link to see the change arrive above. Merging one override controller into another is
 * checked first step by step and then through merge_overrides.
 */
#include "platform/anim/animator_override_controller.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/engine/engine.hpp"

namespace plat::testing {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

// Each call makes a new clip, and clips are compared as pointers. A second clip("run") would
// therefore not match the fixture's run, even with the same name.
Clip clip(const char* name, float length = 1.0f) {
    auto c = std::make_shared<AnimationClip>();
    c->set_name(name);
    c->length = length;
    return c;
}

struct OverrideTest : ::testing::Test {
    // Members are initialised in the order they are declared. The clips must stay above base,
    // whose initialiser puts them into its states.
    Clip run = clip("run"), jump = clip("jump"), roll = clip("roll");
    Clip run_girl = clip("run_girl", 0.8f), jump_board = clip("jump_board"), roll_board = clip("roll_board");
    std::shared_ptr<AnimatorController> base = [this] {
        auto c = std::make_shared<AnimatorController>();
        // The run clip is used by two states, so that the list of pairs can be seen to hold it
        // once: four states give three pairs.
        c->layers = {
            AnimatorLayer{
                "Base", 1.0f, {{"Run", run, 1.0f, {}}, {"Jump", jump, 1.0f, {}}, {"Run again", run, 1.0f, {}}}, "", {}},
            AnimatorLayer{"Upper", 0.0f, {{"Roll", roll, 1.0f, {}}}, "", {}}};
        return c;
    }();
};

TEST_F(OverrideTest, PairsFollowTheBaseClipOrderAndApplySetsReplacements) {
    AnimatorOverrideController girl(base);
    girl.set_name("Girl");
    EXPECT_EQ(girl.overrides(), (std::vector<AnimationClipPair>{{run, nullptr}, {jump, nullptr}, {roll, nullptr}}))
        << "each clip of the base once, in layer and state order";

    girl.apply_overrides({{run, run_girl}, {clip("unknown"), roll_board}});
    EXPECT_EQ(girl.overrides(), (std::vector<AnimationClipPair>{{run, run_girl}, {jump, nullptr}, {roll, nullptr}}))
        << "a pair for a clip the base does not play is ignored";
    // Clips without a replacement appear as themselves, so the list keeps the length and order of
    // the pairs.
    EXPECT_EQ(girl.animation_clips(), (std::vector<Clip>{run_girl, jump, roll}));
    girl.apply_overrides({{run, nullptr}});
    EXPECT_EQ(girl.override_of(run), nullptr) << "a null override clears the replacement";
}

TEST_F(OverrideTest, ACopyOnTopOfAnOverrideKeepsItsPairsAndNameAndCanBeMergedInto) {
    auto girl = std::make_shared<AnimatorOverrideController>(base);
    girl->set_name("Girl");
    girl->apply_overrides({{run, run_girl}});

    // A copy as the character build makes it: based on the source, its pairs, its name.
    auto copy = std::make_shared<AnimatorOverrideController>(girl);
    // The new copy holds no pairs of its own yet. Applying girl's pairs makes it answer for them
    // itself instead of through the link below.
    copy->apply_overrides(girl->overrides());
    copy->set_name(girl->name());
    // The copy sits on girl and girl on base; root() goes through both links to the plain
    // controller at the bottom.
    EXPECT_EQ(copy->root(), base.get());
    EXPECT_EQ(copy->overrides(), girl->overrides());
    EXPECT_EQ(copy->name(), "Girl");

    // A board's pairs merged in: the copy's own real replacements win.
    AnimatorOverrideController board(base);
    board.set_name("Board");
    board.apply_overrides({{run, clip("run_board")}, {jump, jump_board}, {roll, roll_board}});
    std::vector<AnimationClipPair> merged;
    for (const AnimationClipPair& own : copy->overrides()) {
        // A clip replaced by itself counts as not replaced, so it must not keep the board's clip
        // out.
        const bool real = own.override_clip && own.override_clip != own.original;
        // For run the copy has run_girl, which wins over run_board. For jump it has null, so the
        // pair becomes jump and jump_board.
        merged.push_back({own.original, real ? own.override_clip : board.override_of(own.original)});
    }
    copy->apply_overrides(merged);
    copy->set_name(copy->name() + " + " + board.name());
    EXPECT_EQ(copy->animation_clips(), (std::vector<Clip>{run_girl, jump_board, roll_board}));
    EXPECT_EQ(copy->name(), "Girl + Board");
    EXPECT_EQ(girl->override_of(jump), nullptr) << "the source is left alone";
}

// Does in one merge_overrides call what the test above does by hand, including the joined name,
// and does it while an animator is playing the target.
TEST_F(OverrideTest, MergingKeepsTheTargetsOwnReplacementsAndTakesTheSourcesForTheRest) {
    auto girl = std::make_shared<AnimatorOverrideController>(base);
    girl->set_name("Girl");
    // run: a real replacement; jump: "replaced" by itself, which counts as none; roll: none.
    girl->apply_overrides({{run, run_girl}, {jump, jump}});
    AnimatorOverrideController board(base);
    board.set_name("Board");
    board.apply_overrides({{run, clip("run_board")}, {jump, jump_board}});

    Engine engine;
    Animator& rig = engine.create_object("Rig").add_component<Animator>();
    rig.set_controller(girl);
    // The layer is authored with weight 0, so 0.5 shows after the merge whether the animator kept
    // its own setting.
    rig.set_layer_weight(1, 0.5f);
    girl->merge_overrides(board);

    EXPECT_EQ(girl->overrides(), (std::vector<AnimationClipPair>{{run, run_girl}, {jump, jump_board}, {roll, nullptr}}))
        << "the character keeps its own run, rides with the board's jump, and a clip neither replaces stays";
    EXPECT_EQ(girl->name(), "Girl + Board");
    EXPECT_EQ(board.override_of(run)->name(), "run_board") << "the source is left alone";
    EXPECT_EQ(board.name(), "Board");
    EXPECT_EQ(rig.clips(), (std::vector<Clip>{run_girl, jump_board, roll})) << "the animator plays the merge at once";
    EXPECT_FLOAT_EQ(rig.layer_weight(1), 0.5f) << "merging does not rebind the animator";

    // This source has no layers and so no clips in common with girl. Merging it changes no pair,
    // yet its name is still appended.
    AnimatorOverrideController other(std::make_shared<AnimatorController>());
    other.set_name("Other");
    girl->merge_overrides(other);
    EXPECT_EQ(girl->animation_clips(), (std::vector<Clip>{run_girl, jump_board, roll}))
        << "a source on another controller replaces none of these clips";
    EXPECT_EQ(girl->name(), "Girl + Board + Other");
}

TEST_F(OverrideTest, AnAnimatorPlaysTheReplacedClips) {
    Engine engine;
    Animator& rig = engine.create_object("Rig").add_component<Animator>();
    auto girl = std::make_shared<AnimatorOverrideController>(base);
    girl->apply_overrides({{run, run_girl}});
    rig.set_controller(girl);
    EXPECT_TRUE(rig.current_state(0).is_name("Run"));
    // run lasts 1.0 and run_girl 0.8, so the length tells which clip plays. The state itself keeps
    // the name it has in the base.
    EXPECT_FLOAT_EQ(rig.current_state(0).length, 0.8f);
    EXPECT_EQ(rig.layer_index("Upper"), 1) << "the base's layers";
    EXPECT_EQ(rig.clips(), (std::vector<Clip>{run_girl, jump, roll}));
}

// The animator reads its state's clip every frame without taking a reference to it; that read
// and the owning one give the same clip along a chain of overrides, and both see a change of a
// link at once.
TEST_F(OverrideTest, BothClipLookupsWalkTheChainAndSeeAChangeAtOnce) {
    auto girl = std::make_shared<AnimatorOverrideController>(base);
    girl->apply_overrides({{run, run_girl}});
    // The chain is top, girl, base. top replaces jump and girl replaces run, so each link has one
    // clip to answer for and roll falls through to the base.
    auto top = std::make_shared<AnimatorOverrideController>(girl);
    const Clip jump_long = clip("jump_long", 2.0f);
    top->apply_overrides({{jump, jump_long}});
    Engine engine;
    Animator& rig = engine.create_object("Rig").add_component<Animator>();
    rig.set_controller(top);

    struct Case {
        Clip original, played;
    };
    auto expect_plays = [&](const std::vector<Case>& cases, const char* when) {
        for (const Case& c : cases) {
            // The null case has no clip to take a name from, and the message must not dereference
            // it.
            const char* name = c.original ? c.original->name().c_str() : "null";
            EXPECT_EQ(top->effective_clip(c.original), c.played) << when << ": " << name;
            // The lookup by raw pointer must give the very clip that the lookup by shared pointer
            // gives, null included.
            EXPECT_EQ(top->effective_clip_of(c.original.get()), c.played.get()) << when << ": " << name;
        }
    };
    expect_plays({{run, run_girl}, {jump, jump_long}, {roll, roll}, {nullptr, nullptr}}, "as made");
    EXPECT_FLOAT_EQ(rig.current_state(0).length, 0.8f) << "the base link's replacement";
    ASSERT_TRUE(rig.play("Jump", 0, 0.25f));
    EXPECT_FLOAT_EQ(rig.current_state(0).length, 2.0f) << "the top link's replacement";
    EXPECT_FLOAT_EQ(rig.current_state(0).normalized_time, 0.25f) << "played at a time of the replacement's length";

    // Changes the lower link while top is playing. run falls back to the base's clip and roll now
    // comes from girl, but girl's jump_board stays hidden behind top's jump_long.
    girl->apply_overrides({{run, nullptr}, {roll, roll_board}, {jump, jump_board}});
    expect_plays({{run, run}, {jump, jump_long}, {roll, roll_board}}, "after the base link changed");
    ASSERT_TRUE(rig.play("Run"));
    EXPECT_FLOAT_EQ(rig.current_state(0).length, 1.0f) << "the cleared replacement is gone at once";
}

TEST_F(OverrideTest, AControllerCannotBeBasedOnItself) {
    auto a = std::make_shared<AnimatorOverrideController>(base);
    auto b = std::make_shared<AnimatorOverrideController>(a);
    // b already rests on a. Basing a on b would close a circle, and a walk down to the root would
    // never end.
    EXPECT_THROW(a->set_runtime_animator_controller(b), InvalidOperationException);
    // The refused call leaves a on its former base.
    EXPECT_EQ(a->root(), base.get());
    // An override controller without a base is valid: it has no root and lists no pairs.
    AnimatorOverrideController empty;
    EXPECT_EQ(empty.root(), nullptr);
    EXPECT_TRUE(empty.overrides().empty());
}

}  // namespace
}  // namespace plat::testing
