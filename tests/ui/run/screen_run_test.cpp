// The run HUD on the shipped run screen: counters, the board's triggers, slots, badge, stars
// and its timeline registrations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/particle_system.hpp"
#include "platform/ui/text_label.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/remove_timeline_animator_event.hpp"
#include "run_screen_world.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTags;
using Strings = std::vector<std::string>;

// Fixture for the HUD tests. SetUp enters the run first and only then turns tracing on, so
// triggers fired while entering never show up in a test's expected lists. Two animators are
// traced, the screen's main one and the one on the "Score" node, because a board change can fire
// on either or on both.
class ScreenRunTest : public RunScreenWorld {
protected:
    void SetUp() override {
        EnterRun();
        Main().set_trace_enabled(true);
        ScoreAnimator().set_trace_enabled(true);
    }
    std::string Text(const std::string& path) {
        plat::Transform* at = Screen().transform().find(path);
        return at ? at->owner().get_component<plat::TextLabel>()->text() : "<none>";
    }
    plat::Animator& ScoreAnimator() {
        return *Screen().transform().find("Score")->owner().get_component<plat::Animator>();
    }
    // Empties both traces together. Triggers pile up across calls, so a test calls this before the
    // step whose triggers it wants to compare as an exact list.
    void Clear() {
        Main().clear_trace();
        ScoreAnimator().clear_trace();
    }
    // Handed to UpdateBoard, which writes to it: the screen clears ShowPrompt once it has played
    // the prompt. googletest builds a new fixture for each test, so no flag carries over from one
    // test to another.
    PlayerBoardFeedbackComponent feedback;
};

TEST_F(ScreenRunTest, CountersAreWrittenOnTheFirstUpdateAndOnEachChangeInTheCulture) {
    RunData data;
    data.Multiplier = 1.0f;
    data.Score = 0;
    data.Coins = 0;
    // The zeros are deliberate. An update that wrote only on a difference from zero-initialised
    // values would leave the asset's authored texts in place, so the first update has to write
    // whatever the values are.
    Screen().UpdateRunData(data);
    EXPECT_EQ(Text("Score/ScoreText"), "0");
    EXPECT_EQ(Text("Coins"), "0");
    EXPECT_EQ(Text("Score/MultiplierText"), "x1");
    // The score is grouped by thousands while the coins are not: 1234 reads "1,234" as a score and
    // "1234" as coins. The multiplier drops a zero fraction, so 2.5 gives "x2.5" and 2.0 gives
    // "x2".
    const struct {
        std::int32_t score, coins;
        float multiplier;
        const char *scoreText, *coinText, *multiplierText;
    } cases[] = {
        {1234, 1234, 2.5f, "1,234", "1234", "x2.5"},
        {1234567, 7, 2.0f, "1,234,567", "7", "x2"},
    };
    for (const auto& c : cases) {
        data.Score = c.score;
        data.Coins = c.coins;
        data.Multiplier = c.multiplier;
        Screen().UpdateRunData(data);
        EXPECT_EQ(Text("Score/ScoreText"), c.scoreText);
        EXPECT_EQ(Text("Coins"), c.coinText);
        EXPECT_EQ(Text("Score/MultiplierText"), c.multiplierText);
    }
    // The screen does not clear this flag, so two updates with the same data fire twice. The trace
    // has been running since SetUp, so the exact list also shows that the counter changes above
    // fired nothing on the main animator.
    data.CoinPickedUp = true;
    Screen().UpdateRunData(data);
    Screen().UpdateRunData(data);
    EXPECT_EQ(Triggers(Main()), (Strings{"Coin_PickedUp", "Coin_PickedUp"})) << "every frame the flag is set";
}

TEST_F(ScreenRunTest, BoardStateChangesFireTheirTriggers) {
    // Each row gives the triggers expected on the main and on the score animator. A forced start
    // jumps from Charging to Draining without passing Full, so it fires both the enter and the
    // pressed trigger. Leaving the mode reaches the score animator too, and a state that stays the
    // same fires nothing.
    const struct {
        ChargeState from, to;
        bool forced;
        Strings main, score;
    } cases[] = {
        {ChargeState::Charging, ChargeState::Full, false, {"BoardMode_Enter"}, {}},
        {ChargeState::Full, ChargeState::Draining, false, {"BoardMode_Pressed"}, {}},
        {ChargeState::Charging, ChargeState::Draining, true, {"BoardMode_Enter", "BoardMode_Pressed"}, {}},
        {ChargeState::Draining, ChargeState::Charging, false, {"BoardMode_Exit"}, {"BoardMode_Exit"}},
        {ChargeState::Full, ChargeState::Disabled, false, {"RunEnded"}, {"BoardMode_Exit"}},
        {ChargeState::Full, ChargeState::Full, false, {}, {}},
    };
    for (const auto& c : cases) {
        PlayerBoardChargeComponent charge;
        charge.State = c.from;
        // Brings the screen to the starting state, since it compares each update with the one
        // before. The triggers of this step are thrown away by Clear(), which leaves those of the
        // tested change alone. ForceActivated is still unset here because the component is new in
        // each pass.
        Screen().UpdateBoard(charge, feedback);
        Clear();
        charge.State = c.to;
        charge.ForceActivated = c.forced;
        Screen().UpdateBoard(charge, feedback);
        EXPECT_EQ(Triggers(Main()), c.main) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
        EXPECT_EQ(Triggers(ScoreAnimator()), c.score) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    }
}

// One update raises all four conditions at once, which pins their order: state change, prompt,
// rising charge, then the not-ready warning.
TEST_F(ScreenRunTest, WarningPromptAndRisingChargeFireTheirTriggersAfterTheStateOnes) {
    PlayerBoardChargeComponent charge;
    charge.EnergyRequired = 100.0f;
    charge.State = ChargeState::Full;
    charge.WarnNotFull = true;
    charge.Energy = 10.0f;
    feedback.ShowPrompt = true;
    Screen().UpdateBoard(charge, feedback);
    EXPECT_EQ(Triggers(Main()),
              (Strings{"BoardMode_Enter", "BoardTapFeedback", "Board_Charge", "BoardMode_PressedNotReady"}));
    EXPECT_FALSE(feedback.ShowPrompt) << "cleared in the player's component";
    Clear();
    // The warning is lowered by hand, whereas the prompt was already cleared by the previous call.
    // State and energy stay as they were, so nothing is left to fire.
    charge.WarnNotFull = false;
    Screen().UpdateBoard(charge, feedback);
    EXPECT_EQ(Triggers(Main()), Strings{}) << "the prompt plays once; energy that stands still fires nothing";
    // The last energy seen was 10, so 20 and 30 are two rises and fire twice. The drop to 5
    // afterwards adds nothing to the list.
    for (const float energy : {20.0f, 30.0f}) {
        charge.Energy = energy;
        Screen().UpdateBoard(charge, feedback);
    }
    charge.Energy = 5.0f;
    Screen().UpdateBoard(charge, feedback);
    EXPECT_EQ(Triggers(Main()), (Strings{"Board_Charge", "Board_Charge"})) << "every frame it rises, not when it falls";
}

TEST_F(ScreenRunTest, RisingChargePlaysTheChargeParticlesThroughTheScreensAnimation) {
    // The particles are driven by the screen's animation, so the screen has to be active and have
    // run a frame before the count is read.
    Screen().SetActive(true);
    harness.frame();
    plat::ParticleSystem& particles =
        *Screen().transform().find("BoardBar/ChargeParticles")->owner().get_component<plat::ParticleSystem>();
    const std::uint64_t before = particles.emission_count();
    PlayerBoardChargeComponent charge;
    charge.EnergyRequired = 100.0f;
    charge.Energy = 10.0f;
    Screen().UpdateBoard(charge, feedback);
    // UpdateBoard only sets the trigger; the animator needs frames to act on it. The count is
    // compared with its earlier value, so emissions from before the update do not matter.
    harness.frames(2);
    EXPECT_EQ(particles.emission_count(), before + 1);
    EXPECT_TRUE(particles.is_playing());
}

TEST_F(ScreenRunTest, BoardEventsBadgeAndSlots) {
    // Both parts must match: the board has to be deactivated and the reason has to be a collision.
    // The other two rows each break one half of that condition and fire nothing.
    const struct {
        BoardState state;
        BoardStateChangeReason reason;
        Strings fired;
    } events[] = {
        {BoardState::Deactivated, BoardStateChangeReason::Collision, {"Board_Collision"}},
        {BoardState::Deactivated, BoardStateChangeReason::EnergyEmpty, {}},
        {BoardState::Riding, BoardStateChangeReason::Collision, {}},
    };
    for (const auto& e : events) {
        Clear();
        Screen().OnBoardEvent(BoardStateChangeEvent{e.state, e.reason, ChargeState::Charging});
        EXPECT_EQ(Triggers(Main()), e.fired) << static_cast<int>(e.state) << "/" << static_cast<int>(e.reason);
    }
    plat::SceneObject& badge = Screen().transform().find("BoardBar/ExtraBoardBadge")->owner();
    // Going back to true after false shows that the badge follows each event and is not a one-time
    // switch.
    for (const bool activate : {true, false, true}) {
        Screen().OnBadgeEvent(AddExtraBoardEvent{activate});
        EXPECT_EQ(badge.active_self(), activate);
    }
    Screen().SetActive(true);  // a slot hides only while it is shown in the hierarchy
    plat::SceneObject& magnet = Screen().transform().find("PowerUps/MagnetSlot")->owner();
    plat::SceneObject& doubler = Screen().transform().find("PowerUps/CoinDoublerSlot")->owner();
    Screen().UpdateMagnet(PlayerMagnetComponent{5.0f, 10.0f});
    EXPECT_TRUE(magnet.active_self());
    EXPECT_FALSE(doubler.active_self());
    Screen().UpdateCoinDoubler(PlayerCoinDoublerComponent{3.0f, 10.0f});
    EXPECT_TRUE(doubler.active_self());
    EXPECT_EQ(doubler.transform().sibling_index(), 0u) << "a newly started power-up comes first";
    // A value-initialised component stands for a power-up that has ended: its slot hides and moves
    // behind the doubler, from index 0 and 1 swapping places as power-ups start and end.
    Screen().UpdateMagnet(PlayerMagnetComponent{});
    EXPECT_FALSE(magnet.active_self());
    EXPECT_EQ(magnet.transform().sibling_index(), 1u) << "an ended one goes last";
}

TEST_F(ScreenRunTest, InitRegistersEveryAnimatorOnTheTimelineBusAndDestroyRemovesEach) {
    // A screen of its own, so that the bus holds only its registrations.
    common::event::Events bus;
    ScreenRun& screen = *LoadScreen();
    screen.Init(
        bus, run.world, [] {}, TestPerks(), run.shared);
    std::vector<common::DataTag> added;
    for (const AddTimelineAnimatorEvent& e : bus.All<AddTimelineAnimatorEvent>()) {
        EXPECT_TRUE(e.Animator) << e.Tag.ToString() << " names an animator";
        added.push_back(e.Tag);
    }
    // Compared before any sorting, so the order of registration is part of the check. The removals
    // are compared after sorting both lists, which leaves their order free.
    const std::vector<common::DataTag> expected = {
        DataTags::Animation::InRunUI,        DataTags::Animation::InRunUI_Score,
        DataTags::Animation::InRunUI_Perk,   DataTags::Themed::PickupMagnet,
        DataTags::Themed::PickupCoinDoubler, DataTags::Animation::InRunUI_BoardPerkFeedback};
    EXPECT_EQ(added, expected);
    // Drops what Init put on the bus, so that what is read next comes from Destroy alone.
    bus.ResetAll();
    screen.Destroy(bus);
    std::vector<common::DataTag> removed;
    for (const RemoveTimelineAnimatorEvent& e : bus.All<RemoveTimelineAnimatorEvent>()) removed.push_back(e.Tag);
    std::sort(added.begin(), added.end());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, added) << "each registration taken back";
    // This second screen was loaded by the test and not by the fixture's run, so the test unloads
    // it as well.
    UIViews::Get(Views::Default()).Unload(screen);
}

TEST_F(ScreenRunTest, TheSecretStarDisplayShowsTwoStarsOnlyForMossWithTheDoubler) {
    const struct {
        std::int32_t character, level;
        bool doubled;
    } cases[] = {
        {ScreenRun::kSecretStarCharacter, 3, true},   // the fixture's doubler unlocks at 3
        {ScreenRun::kSecretStarCharacter, 2, false},  // not yet
        {kDasher, 6, false},                          // another dasher never shows two
    };
    // The same character passes at level 3 and fails at level 2, and another one fails even at
    // level 6, so both the character and the unlocked doubler are needed.
    for (const auto& c : cases) {
        RunDasherAt(run.shared, c.level, c.character);
        // The screen is switched off first so that switching it on is a real activation, made with
        // the new level and character already in the profile.
        Screen().SetActive(false);
        Screen().SetActive(true);
        EXPECT_EQ(Screen().transform().find("SecretStars/DoubleStar")->owner().active_self(), c.doubled)
            << c.character << " at " << c.level;
        // Exactly one of the two stars is on in each case, never both and never neither.
        EXPECT_EQ(Screen().transform().find("SecretStars/SingleStar")->owner().active_self(), !c.doubled);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
