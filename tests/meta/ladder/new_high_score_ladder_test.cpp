// The score ladder opened after a run, frame by frame through the Transition state.
#include "meta/ladder/new_high_score_ladder_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_systems.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/testing/engine_harness.hpp"
#include "ui/model/events/ladder_context.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTags;
using UIEvents = common::event::EventComponent<UIScreenEvent>;

// The tests set no character unless they need another one, so they rely on a new PlayerProfile
// having this one selected.
constexpr common::DataTag kRook = DataTags::Character::Dasher04;

// Two steps, at 2500 for 250 coins and at 6000 for one key. The scores in the tests are chosen
// around these two limits.
Gamedata::LadderCollection RookLadder() {
    Gamedata::DasherLadder ladder;
    ladder.DataTag = kRook;
    ladder.DasherLadderSteps = {{2500, "2,500", {DataTags::Currencies::Coin, 250}},
                                {6000, "6,000", {DataTags::Currencies::Key, 1}}};
    return Gamedata::LadderCollection{{ladder}};
}

// The game's flow around the system: Run, then Transition (where it runs), then Cleanup, with one
// UI entity whose screen events are collected every frame.
class AfterARun {
public:
    explicit AfterARun(Gamedata::LadderCollection ladders = RookLadder()) {
        auto world = std::make_unique<plat::ecs::World>();
        auto shared = std::make_unique<SharedData>();
        shared->Profile = std::make_shared<PlayerProfile>();
        // Builds one set of system groups over the world and shared data. They get the bare
        // addresses, which stay valid when the owning pointers are moved into GameSystems, since
        // the objects themselves do not move.
        auto groups = [&](std::vector<std::shared_ptr<common::IEcsSystem>> systems) {
            common::EcsSystemsBuilder builder(common::Log::Null(), *world, shared.get());
            for (auto& system : systems) builder.Add({system});
            return builder.Build();
        };
        std::vector<std::pair<GameState, common::EcsSystemGroups>> states;
        states.emplace_back(GameState::Run, groups({}));
        states.emplace_back(GameState::Transition,
                            groups({std::make_shared<NewHighScoreLadderSystem>(std::move(ladders))}));
        states.emplace_back(GameState::Cleanup, groups({}));
        // The entity and its event buffer must exist before the first frame, as Play reads the
        // buffer after each one.
        _ui = world->new_entity();
        world->pool<UIEvents>().add(_ui);
        auto machine = std::make_unique<common::SystemStateMachine<GameState>>(common::Log::Null(), std::move(states));
        // std::move is just a cast and make_shared takes references, so world and shared still own
        // their objects while the groups calls run, in whatever order the arguments are evaluated.
        _systems = std::make_shared<GameSystems>(std::move(world), groups({}), groups({}), std::move(machine),
                                                 std::move(shared));
        auto start = _systems->Initialize(GameState::Run);
        EXPECT_TRUE(_harness.complete(start));
    }

    // A run that started at the high score `old` and ended at `score`, banked, then three frames
    // of Transition: the screen events they pushed.
    std::vector<UIScreenEvent> Play(std::int32_t old, std::int32_t score) {
        SharedData& shared = _systems->Shared();
        // The old high score is kept with the run because the profile already holds the new one by
        // the time of Transition. After 2499 and 2500 the profile says 2500, and LastMaxScore
        // alone shows that the step was passed now.
        shared.Run->LastMaxScore = old;
        shared.Run->Score = score;
        shared.Profile->SetCurrentCharacterHighscore(std::max(old, score));
        std::vector<UIScreenEvent> pushed;
        // Ends in Run again, the state the constructor started in, so Play can be called
        // repeatedly on one game.
        for (const GameState next : {GameState::Transition, GameState::Cleanup, GameState::Run}) {
            shared.Events.Push(StateChangeEvent(next));
            for (int frame = 0; frame < 3; ++frame) {
                _systems->Run();
                _systems->MaybeTransition();
                _harness.frame();
                UIEvents& buffer = _systems->World().pool<UIEvents>().get(_ui);
                for (std::int32_t i = 0; i < buffer.Count(); ++i) pushed.push_back(buffer.Get(i));
                // Emptied each frame, or an event would be collected again in the next one and a
                // single opening would look like several.
                buffer.Reset();
            }
            // The requested state must have been reached within its three frames; otherwise an
            // empty result could just mean that Transition never ran.
            EXPECT_EQ(_systems->States().Current(), next);
        }
        return pushed;
    }

    PlayerProfile& Profile() { return *_systems->Shared().Profile; }

private:
    // Declared first, so it exists before the systems are initialized and is destroyed after them.
    plat::testing::EngineHarness _harness;
    std::shared_ptr<GameSystems> _systems;
    plat::ecs::Entity _ui = plat::ecs::kNoEntity;
};

TEST(NewHighScoreLadder, OpensTheLadderOnceForARunThatReachedAStep) {
    struct Case {
        const char* name;
        std::int32_t old, score;
        bool opens;
    };
    // The ladder opens when a step lies above the old high score and at or below the new score.
    // From 2499 to 2500 the first step qualifies; from 2600 to 5999 the first is already behind
    // and the second not reached. Passing both steps still gives one opening.
    const Case cases[] = {
        {"a tie with the old high score", 2500, 2500, false}, {"higher, below the next step", 2600, 5999, false},
        {"equal to a step's score", 2499, 2500, true},        {"past both steps", 100, 7000, true},
        {"lower than the old high score", 7000, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so nothing carries over from the run before.
        AfterARun game;
        game.Profile().SetCoins(1234);
        const std::vector<UIScreenEvent> pushed = game.Play(c.old, c.score);
        ASSERT_EQ(pushed.size(), c.opens ? 1u : 0u) << "at most one opening per run";
        if (!c.opens) continue;
        EXPECT_EQ(pushed[0].ScreenTag, DataTags::Screens::ScoreLadder);
        EXPECT_TRUE(pushed[0].Open);
        const auto* context = dynamic_cast<const LadderContext*>(pushed[0].Context.get());
        ASSERT_NE(context, nullptr);
        // The amount set before the run must arrive in the context unchanged.
        EXPECT_EQ(context->CoinsInitAmount, 1234);
        EXPECT_EQ(context->ScoreInitAmount, std::max(c.old, c.score));
    }
}

// All three runs share one game, so an opening in the first must neither repeat in the second nor
// block the third. The steps passed are 2500, none and 6000.
TEST(NewHighScoreLadder, EveryRunIsJudgedOnItsOwn) {
    AfterARun game;
    EXPECT_EQ(game.Play(0, 3000).size(), 1u);
    EXPECT_EQ(game.Play(3000, 4000).size(), 0u) << "the second run reached no new step";
    EXPECT_EQ(game.Play(4000, 6000).size(), 1u);
}

TEST(NewHighScoreLadder, ADasherWithoutALadderOpensNothing) {
    AfterARun game;
    game.Profile().SetCharacter(DataTags::Character::Dasher12);
    // The score is beyond both steps, so what keeps the ladder closed is the character, for whom
    // the collection has no entry.
    EXPECT_TRUE(game.Play(0, 100000).empty());
}

}  // namespace
}  // namespace zarn::tubeway2
