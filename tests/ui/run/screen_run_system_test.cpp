// The run screen system in a Run world with the score system and the timelines: the screen's
// showing, the pooled feedback widgets from spawn to credit, the player's place, the perk strip,
// the pause request and the tear-down across runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "level/model/pool/pool_component.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/events/show_perk_trigger_on_ui_event.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "pickups/model/score/powerup_feedback_component.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/ui_driver.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"
#include "player/model/movement/states/dying.hpp"
#include "run_screen_world.hpp"
#include "support/recording_backend.hpp"
#include "ui/model/events/game_paused_event.hpp"
#include "ui/model/ui_root.hpp"
#include "ui/screens/run/trigger_feedback_widget.hpp"
#include "ui/widgets/ui_interpolated_position.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTags;

class ScreenRunSystemTest : public RunScreenWorld {
protected:
    plat::SceneObject* WidgetOf(plat::ecs::Entity e) {
        // Null both when the entity has no PoolComponent and when the object it held is gone, so
        // callers assert before using it.
        const PoolComponent* pooled = run.world.pool<PoolComponent>().try_get(e);
        return pooled ? pooled->PooledObject.try_get() : nullptr;
    }
    std::vector<plat::ecs::Entity> With(const plat::ecs::Mask& mask) {
        // Copied out of the filter, so a test can go on using the list after frames have deleted
        // the entities in it.
        const auto entities = run.world.filter(mask).entities();
        return {entities.begin(), entities.end()};
    }
    std::vector<plat::ecs::Entity> ScoreFeedbacks() { return With(plat::ecs::Mask().inc<ScoreFeedbackComponent>()); }
    plat::ecs::Entity Feedback(ScoreFeedbackType type, float base, float additive, float multiplicative) {
        const plat::ecs::Entity e = run.world.new_entity();
        // IsTriggered marks the feedback as still waiting for a widget; the screen system clears
        // it when it spawns one. Building the entity here bypasses the score system and lets a
        // test choose the three numbers.
        run.world.pool<TriggerFeedbackComponent>().add(e).IsTriggered = true;
        run.world.pool<ScoreFeedbackComponent>().add(e) = ScoreFeedbackComponent{type, base, additive, multiplicative};
        return e;
    }
    plat::ecs::Entity PowerupFeedback(common::DataTag tag) {
        const plat::ecs::Entity e = run.world.new_entity();
        run.world.pool<TriggerFeedbackComponent>().add(e).IsTriggered = true;
        run.world.pool<PowerupFeedbackComponent>().add(e).PowerupTag = tag;
        return e;
    }
    // Frames until the predicate holds; false after two seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        // The predicate is asked before each frame and once more after the last, so a condition
        // that already holds costs no frame. 120 frames at 60 a second are the two seconds.
        for (int i = 0; i < 120; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    std::vector<UIScreenEvent> ScreenEvents() {
        std::vector<UIScreenEvent> out;
        auto& pool = run.world.pool<common::event::EventComponent<UIScreenEvent>>();
        // Reads the events without clearing them, so a test that asks more than once has to reset
        // the components itself.
        for (const plat::ecs::Entity e : With(plat::ecs::Mask().inc<common::event::EventComponent<UIScreenEvent>>()))
            for (const UIScreenEvent& event : pool.get(e).All()) out.push_back(event);
        return out;
    }
};

TEST_F(ScreenRunSystemTest, TheScreenShowsOnceForEachNewlyFoundPlayer) {
    EnterRun();
    Frame();
    EXPECT_FALSE(Screen().Active()) << "no player yet";
    plat::ecs::Entity player = NewPlayer();
    Frame();
    EXPECT_TRUE(Screen().Active());
    Screen().SetActive(false);
    Frame();
    EXPECT_FALSE(Screen().Active()) << "the same player does not show it again";
    run.world.del_entity(player);
    // Made before the next frame, so the system never runs without a player in between and has to
    // notice that the entity itself is another one.
    player = NewPlayer();
    Frame();
    EXPECT_TRUE(Screen().Active()) << "a replaced player is found on the next frame";
}

TEST_F(ScreenRunSystemTest, AScoreGainFliesFromAPooledWidgetIsCreditedAtItsEndAndTheNextReusesIt) {
    EnterRun();
    NewPlayer();
    Frame();
    // Taken once, ahead of both rounds: the check at the end of each expects before + value, then
    // before + 2 x value, so both sacks have to be worth the same.
    const float before = run.Stats().Score;
    for (int gain = 0; gain < 2; ++gain) {
        run.Push(CoinSackPickedUp{});
        // run() rather than Frame(), so the widget can be looked at before the engine moves it;
        // the rest of that frame is made up by hand further down.
        group->run();  // the score system makes the feedback, the run screen spawns its widget
        const std::vector<plat::ecs::Entity> feedback = ScoreFeedbacks();
        ASSERT_EQ(feedback.size(), 1u);
        const float value = run.world.pool<ScoreFeedbackComponent>().get(feedback[0]).Value();
        plat::SceneObject* widget = WidgetOf(feedback[0]);
        ASSERT_NE(widget, nullptr) << "the entity holds its widget";
        EXPECT_FALSE(run.world.pool<TriggerFeedbackComponent>().get(feedback[0]).IsTriggered);
        EXPECT_EQ(widget->transform().find("Label")->owner().get_component<plat::TextLabel>()->text(),
                  "+" + plat::to_text(value));
        EXPECT_FLOAT_EQ(widget->transform().local_position().y,
                        Screen().PlayerAnchor()->local_position().y + Screen().ScoreWidgetOffset())
            << "above the player anchor";
        EXPECT_EQ(widget->get_component<UIInterpolatedPosition>()->end.try_get(), Screen().ScoreAnchor().try_get());
        // Completes the frame begun with group->run(), in the order Frame() uses: the sack event
        // is cleared before the group runs again, so it is not counted twice.
        run.shared.Events.ResetAll();
        harness.frame();
        // The widget's end marks the feedback completed, and the score system then credits it and
        // deletes the entity, so a dead entity means the score is in.
        EXPECT_TRUE(FramesUntil([&] { return !run.world.is_alive(feedback[0]); })) << "the widget's timeline ends";
        EXPECT_FLOAT_EQ(run.Stats().Score, before + value * (gain + 1));
        EXPECT_EQ(LiveWidgets(Screen().ScoreFeedbackTemplate(), *screenRun->ScorePool()), 0) << "back in its pool";
        EXPECT_EQ(AllWidgets(Screen().ScoreFeedbackTemplate(), *screenRun->ScorePool()), 1)
            << "the next gain reuses it";
    }
}

TEST_F(ScreenRunSystemTest, AFeedbackTypeOutsideTheKnownOnesShowsTheMultiplierOnTheScoreTemplate) {
    EnterRun();
    // 5 lies outside the enumerators. The value shown is additive times multiplicative, 3 x 2 = 6;
    // the base of 10 plays no part, and the widget flies to the multiplier's anchor.
    const plat::ecs::Entity e = Feedback(static_cast<ScoreFeedbackType>(5), 10.0f, 3.0f, 2.0f);
    group->run();
    plat::SceneObject* widget = WidgetOf(e);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(LiveWidgets(Screen().ScoreFeedbackTemplate(), *screenRun->ScorePool()), 1);
    EXPECT_EQ(widget->transform().find("Label")->owner().get_component<plat::TextLabel>()->text(), "+6");
    EXPECT_EQ(widget->get_component<UIInterpolatedPosition>()->end.try_get(), Screen().MultiplierAnchor().try_get());
}

TEST_F(ScreenRunSystemTest, APowerupWithoutASlotStaysTriggeredAndOneWithASlotFliesIntoIt) {
    EnterRun();
    NewPlayer();  // the screen, and so its widgets, play once the player is there
    const plat::ecs::Entity magnet = PowerupFeedback(DataTags::Themed::PickupMagnet);
    // The run screen has no slot for this tag, so there is nowhere to fly to and the feedback is
    // not given a widget.
    const plat::ecs::Entity other = PowerupFeedback(DataTags::Themed::PickupCoin);
    Frame();
    Frame();
    auto& triggers = run.world.pool<TriggerFeedbackComponent>();
    ASSERT_NE(WidgetOf(magnet), nullptr);
    EXPECT_FALSE(triggers.get(magnet).IsTriggered);
    EXPECT_EQ(WidgetOf(magnet)->get_component<UIInterpolatedPosition>()->end.try_get(),
              &Screen().transform().find("PowerUps/MagnetSlot")->owner().transform());
    const auto& icon = WidgetOf(magnet)->transform().find("Icon")->owner().get_component<plat::Image>()->sprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "IconPowerupMagnet");
    EXPECT_TRUE(triggers.get(other).IsTriggered) << "looked at again every frame, never taken";
    EXPECT_EQ(WidgetOf(other), nullptr);
    EXPECT_TRUE(FramesUntil([&] { return !run.world.is_alive(magnet); })) << "completed and taken";
    EXPECT_TRUE(run.world.is_alive(other));
}

TEST_F(ScreenRunSystemTest, ExtraBoardsAndKeysGetAWidgetAndAnEntityPerEventUntilTheirEnd) {
    EnterRun();
    NewPlayer();
    Frame();
    // Two of the three board events carry true and get a widget; the one with false gets none.
    run.Push(AddExtraBoardEvent{true});
    run.Push(AddExtraBoardEvent{true});
    run.Push(AddExtraBoardEvent{false});
    run.Push(KeyPickedUp{3});
    group->run();
    EXPECT_EQ(LiveWidgets(Screen().BoardPerkFeedback(), *screenRun->ScorePool()), 0) << "a pool of their own";
    const std::vector<plat::ecs::Entity> pooled = With(plat::ecs::Mask().inc<PoolComponent>());
    EXPECT_EQ(pooled.size(), 3u) << "two boards and one key, whatever its amount";
    int boards = 0, keys = 0;
    for (const plat::ecs::Entity e : pooled) {
        const std::string name = WidgetOf(e)->name();
        // A comparison adds 0 or 1. The name is searched rather than compared, so a spawned
        // instance need not bear exactly its template's name.
        boards += name.find("BoardPerkFeedback") != std::string::npos;
        keys += name.find("KeyFeedback") != std::string::npos;
    }
    EXPECT_EQ(boards, 2);
    EXPECT_EQ(keys, 1);
    run.shared.Events.ResetAll();
    harness.frame();
    EXPECT_TRUE(FramesUntil([&] { return With(plat::ecs::Mask().inc<PoolComponent>()).empty(); }))
        << "each widget deletes its entity at its end";
}

TEST_F(ScreenRunSystemTest, SlotsAndAnchorFollowThePlayer) {
    EnterRun();
    const plat::ecs::Entity player = NewPlayer();
    plat::SceneObject& magnet = Screen().transform().find("PowerUps/MagnetSlot")->owner();
    plat::SceneObject& doubler = Screen().transform().find("PowerUps/CoinDoublerSlot")->owner();
    // Both slots are switched on by hand to show which one the system writes to: without
    // components the magnet's is hidden and the doubler's stays as it was.
    magnet.set_active(true);
    doubler.set_active(true);
    Frame();
    EXPECT_FALSE(magnet.active_self()) << "no magnet: zero time left";
    EXPECT_TRUE(doubler.active_self()) << "no doubler: its slot is left alone";
    // 4 left of 8, so the time is above zero and the slot is shown.
    run.world.pool<PlayerMagnetComponent>().add(player) = PlayerMagnetComponent{4.0f, 8.0f};
    Frame();
    EXPECT_TRUE(magnet.active_self());

    plat::Transform& body = run.world.pool<PlayerReferencesComponent>().get(player).Transform.get();
    body.set_position(plat::Vec3(1.5f, 0.5f, 12.0f));
    Frame();
    const plat::Vec2 expected = UIRoot::ProjectWorldCoordinate(body.position());
    const plat::Vec2 anchored = Screen().PlayerAnchor()->anchored_position();
    EXPECT_NEAR(anchored.x, expected.x, 1e-3f);
    EXPECT_NEAR(anchored.y, expected.y, 1e-3f);
    EXPECT_NE(expected, plat::Vec2(0.0f)) << "off the centre, so the test sees the projection";
}

TEST_F(ScreenRunSystemTest, ARideThatEndsBeforeItsFlightReturnsTheWidgetAtOnceAndCreditsNothing) {
    EnterRun();
    NewPlayer();
    Frame();
    // The baseline for both halves of the test: an interrupted flight has to leave it as it is, a
    // completed one adds 2.
    const float multiplier = run.Stats().AdditiveMultiplier;
    run.Ride();
    group->run();
    const std::vector<plat::ecs::Entity> feedback = ScoreFeedbacks();
    ASSERT_EQ(feedback.size(), 1u);
    plat::SceneObject* widget = WidgetOf(feedback[0]);
    ASSERT_NE(widget, nullptr);
    // Fetched while the widget is live. The widget goes back to its pool rather than being
    // destroyed, so the pointer can still be used after the ride's end.
    TriggerFeedbackWidget* completion = widget->get_component<TriggerFeedbackWidget>();
    run.shared.Events.ResetAll();
    harness.frame();
    // Far enough for the flight to be under way, too short for it to end.
    Frame(5);
    run.RideEnds(BoardStateChangeReason::EnergyEmpty);
    group->run();
    EXPECT_FALSE(run.world.is_alive(feedback[0])) << "the ride's end deletes its feedback";
    EXPECT_EQ(LiveWidgets(Screen().MultiplierFeedbackTemplate(), *screenRun->ScorePool()), 0) << "back at once";
    // The feedback entity is dead by now, so the call has to change nothing; the 40 frames after
    // it give a wrong credit time to show.
    completion->OnCompleted();  // its timeline's late end
    run.shared.Events.ResetAll();
    Frame(40);
    EXPECT_EQ(run.Stats().AdditiveMultiplier, multiplier) << "neither raised nor lowered";

    run.Ride();
    // 45 frames are longer than the multiplier's flight, so it completes before anything ends the
    // ride: the multiplier goes from the baseline to baseline + 2.
    Frame(45);
    EXPECT_EQ(run.Stats().AdditiveMultiplier, multiplier + 2.0f) << "a ride that outlasts its flight raises";
}

TEST_F(ScreenRunSystemTest, ThePerkStripIsFilledOnTheFirstFrameTheScreenIsActive) {
    // Overrides the level 2 set by the fixture, so that one of the two perks is still locked and
    // the strip has a lit and an unlit slot.
    RunDasherAt(run.shared, 1);
    EnterRun();
    Frame(3);
    EXPECT_FALSE(screenRun->PerkOverviewsTask().is_done()) << "waits for the screen";
    NewPlayer();
    Frame(2);
    ASSERT_TRUE(screenRun->PerkOverviewsTask().is_done());
    // In unlock order: the magnet perk (level 1) is lit, the board at start (level 2) is not yet.
    EXPECT_TRUE(Screen().transform().find("PerkStrip/Perk0/Active")->owner().active_self());
    // EnterRun names the board perk first; the strip goes by unlock level, so it comes second.
    EXPECT_FALSE(Screen().transform().find("PerkStrip/Perk1/Active")->owner().active_self());
    EXPECT_TRUE(Screen().PerkOverviewsUI()->IsPlaying()) << "until its intro ends";
    EXPECT_TRUE(FramesUntil([&] { return !Screen().PerkOverviewsUI()->IsPlaying(); })) << "the intro ends it";
}

// The run's clean-up lets go of the perk icons while the strip and a badge still in flight show
// them, and the screen goes only at the end of that frame: the frame still draws them whole.
TEST_F(ScreenRunSystemTest, TheIconsOfTheStripAndOfABadgeInFlightAreDrawnInTheFrameTheyAreLetGoOf) {
    // Moving the unique_ptr hands over ownership and leaves the object where it is, so drawn stays
    // valid as long as the engine keeps this backend.
    auto owned = std::make_unique<zarn::testing::RecordingBackend>();
    const zarn::testing::RecordingBackend& drawn = *owned;
    harness.engine().set_render_backend(std::move(owned));
    plat::LoadHandle<plat::Sprite> icon =
        harness.catalog().load<plat::Sprite>(plat::AssetKey("febd64e281e64c7a80119c32760e80ea"));
    ASSERT_NE(icon.wait_for_completion(), nullptr) << icon.error();
    const std::string name = icon.result()->name();
    // This handle does not keep the sprite alive: it turns false once the sprite is gone, which
    // the last line of the test reads.
    const plat::Handle<plat::Sprite> shown(icon.result());
    EnterRun();
    // EnterRun fills the map with empty handles. They are replaced before the player arrives,
    // because the strip takes its icons when the screen is first active.
    for (auto& [perk, sprite] : PerkContainer::PerkIconsMap()) sprite = shown;
    NewPlayer();
    Frame(2);
    run.Push(ShowPerkTriggerOnUIEvent{Ids::Ids_MagnetOnBoard, shown});
    Frame();
    const auto drawnIcons = [&] {
        const std::vector<std::string>& sprites = drawn.Frames().back().Sprites;
        return std::count(sprites.begin(), sprites.end(), name);
    };
    ASSERT_EQ(drawnIcons(), 3) << "the strip's two slots and the badge";

    // The map and the load handle are both let go of before LeaveRun, whose single engine frame is
    // the one counted below.
    PerkContainer::PerkIconsMap().clear();
    icon.release();
    LeaveRun();
    EXPECT_EQ(drawnIcons(), 3) << "the frame of the clean-up draws them";
    EXPECT_FALSE(shown) << "kept after the frame that let go of it";
}

TEST_F(ScreenRunSystemTest, TheWaitForTheStripEndsWithTheScreenQuietly) {
    plat::testing::LogCapture log;
    EnterRun();
    Frame(2);
    ASSERT_FALSE(screenRun->PerkOverviewsTask().is_done()) << "no player: the screen never showed";
    LeaveRun();
    harness.frames(2);
    EXPECT_TRUE(screenRun->PerkOverviewsTask().is_done()) << "ended at the tear-down, not left waiting";
    // Being ended by the tear-down is not to be reported as a failure: the same task logs this
    // line when filling the strip goes wrong.
    EXPECT_FALSE(log.contains("Error while setting the perk overviews"));
}

TEST_F(ScreenRunSystemTest, AStripThatCannotShowTheDashersPerksIsHiddenOrLeftUnfilled) {
    plat::testing::LogCapture log;
    // Set before EnterRun, which keeps an existing system. It logs to the game log rather than the
    // null one, so the capture can see the warnings.
    screenRun = std::make_shared<ScreenRunSystem>(common::Logs::Game(), Views::Default(),
                                                  UIScreenReference<ScreenRun>(kRunScreen), TestPerks(),
                                                  OneDasher({Ids::Ids_StartWithBoard, 0x1234}));
    // 0x1234 is no perk of the test set, so looking it up throws. EnterRun enters an icon for it
    // too, so the icon map is not what fails.
    EnterRun({Ids::Ids_StartWithBoard, 0x1234});
    NewPlayer();
    Frame(2);
    ASSERT_TRUE(screenRun->PerkOverviewsTask().is_done());
    EXPECT_TRUE(log.contains("ScreenRunSystem: Error while setting the perk overviews"));
    EXPECT_TRUE(log.contains(" - Type: plat::KeyNotFoundException"));
    EXPECT_TRUE(log.contains(" - Message: ")) << "the three warning lines of an unawaited failure";
    EXPECT_TRUE(Screen().PerkOverviewsUI()->owner().active_self()) << "unfilled, not hidden";
    LeaveRun();

    const std::vector<std::int32_t> three = {Ids::Ids_StartWithBoard, Ids::Ids_MagnetOnBoard,
                                             Ids::Ids_SecretStarDoubler};
    // The first system is replaced, as EnterRun would otherwise go on with it and its two perks.
    screenRun =
        std::make_shared<ScreenRunSystem>(common::Logs::Game(), Views::Default(),
                                          UIScreenReference<ScreenRun>(kRunScreen), TestPerks(), OneDasher(three));
    EnterRun(three);
    Frame();
    EXPECT_FALSE(Screen().PerkOverviewsUI()->owner().active_self()) << "three perks for two images hide the strip";
    EXPECT_FALSE(Screen().PerkOverviewsUI()->IsPlaying()) << "a hidden strip counts as ended";
    EXPECT_TRUE(log.contains("has 2 images for 3 perks"));
}

TEST_F(ScreenRunSystemTest, PauseRequestsThePauseScreenOnlyInTheRunWithALivingPlayer) {
    const struct {
        GameState state;
        bool player, dying;
        bool paused;
    } cases[] = {
        {GameState::Run, true, false, true},
        {GameState::Run, true, true, false},
        {GameState::HomeToRun, true, false, false},
        {GameState::Run, false, false, false},
    };
    EnterRun();
    for (const auto& c : cases) {
        plat::ecs::Entity player = plat::ecs::kNoEntity;
        if (c.player) player = NewPlayer();
        if (c.dying) run.world.pool<Dying>().add(player);
        run.shared.State.Current = c.state;
        run.shared.Run->Score = 77;
        // The profile is marked as unchanged just before the call, so a dirty profile afterwards
        // comes from Pause() recording the run with its score of 77.
        run.shared.Profile->SetIsDirty(false);
        screenRun->Pause(*group);
        const std::vector<UIScreenEvent> events = ScreenEvents();
        int paused = 0;
        for ([[maybe_unused]] const GamePausedEvent& e : run.shared.Events.All<GamePausedEvent>()) ++paused;
        const std::string label =
            std::to_string(static_cast<int>(c.state)) + (c.player ? " player" : "") + (c.dying ? " dying" : "");
        EXPECT_EQ(paused, c.paused ? 1 : 0) << label;
        EXPECT_EQ(run.shared.Profile->IsDirty(), c.paused) << label << ": the unfinished run is recorded";
        ASSERT_EQ(events.size(), c.paused ? 1u : 0u) << label;
        if (c.paused) {
            EXPECT_EQ(events[0].ScreenTag, DataTags::Screens::PauseScreen);
            EXPECT_TRUE(events[0].Open);
            ASSERT_NE(events[0].Context, nullptr);
            EXPECT_TRUE(events[0].Context->ActivateImmideatly);
        }
        // Each case has to start clean: both kinds of events and the player would otherwise be
        // counted in the next one. No group frame runs here to clear them.
        run.shared.Events.ResetAll();
        for (const plat::ecs::Entity e : With(plat::ecs::Mask().inc<common::event::EventComponent<UIScreenEvent>>()))
            run.world.pool<common::event::EventComponent<UIScreenEvent>>().get(e).Reset();
        if (player != plat::ecs::kNoEntity) run.world.del_entity(player);
    }
}

TEST_F(ScreenRunSystemTest, ThePauseButtonPausesAndTheMiddleOfTheScreenTakesNoTouch) {
    EnterRun();
    NewPlayer();
    run.Push(CoinSackPickedUp{});
    run.Push(KeyPickedUp{1});
    Frame(3);  // widgets in flight over the middle
    const plat::Screen& screen = harness.engine().screen();
    const plat::Vec2 middle(static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f);
    // A quarter, a half and three quarters of the height: 800, 1600 and 2400 on a screen 3200
    // high. An empty hit list means no graphic there takes the touch, the flying widgets included.
    for (const float dy : {-0.25f, 0.0f, 0.25f})
        EXPECT_TRUE(UIRoot::EventSystem()
                        .raycast_all(middle + plat::Vec2(0.0f, dy * static_cast<float>(screen.height())))
                        .empty())
            << "taps and swipes there reach the run, at " << dy;
    plat::testing::UiDriver driver(harness.engine());
    driver.press("ScreenRun/Pause");
    harness.frames(2);
    EXPECT_EQ(ScreenEvents().size(), 1u) << "the pause screen is asked for";
}

TEST_F(ScreenRunSystemTest, AScreenStillLoadedWhenItsSystemGoesLetsGoOfTheWorld) {
    EnterRun();
    NewPlayer();
    Frame();
    const auto slots = [&] { return run.world.filter(plat::ecs::Mask().inc<PowerUpDurationWidgetComponent>()).size(); };
    EXPECT_EQ(slots(), 2) << "one entity per slot";
    // The group is dropped without destroy(). It shares the system, so both resets are needed
    // before the system's destructor runs, and it is then that the slot entities have to be
    // removed.
    group.reset();
    screenRun.reset();
    EXPECT_EQ(slots(), 0) << "deleted while the world is there";
    harness.frames(2);  // the screen's objects go; they no longer reach into the world
    EXPECT_EQ(plat::Engine::current().find_object_of_type<ScreenRun>(true), nullptr);
}

TEST_F(ScreenRunSystemTest, LeavingTheRunTearsDownEveryPoolAndTheNextRunStartsClean) {
    // The second round goes through the same system, because EnterRun keeps it, so a pool entry
    // left by the first would show up here.
    for (int round = 0; round < 2; ++round) {
        EnterRun();
        NewPlayer();
        Frame();
        run.Push(MagnetPickedUp{});
        run.Push(ShowPerkTriggerOnUIEvent{Ids::Ids_MagnetOnBoard, {}});
        run.Push(KeyPickedUp{1});
        // Run without letting the widgets finish, so all three are in flight when the run is left.
        group->run();
        EXPECT_EQ(LiveWidgets(Screen().PowerUpTemplate(), *screenRun->ScorePool()), 1) << "round " << round;
        run.shared.Events.ResetAll();
        harness.frame();
        LeaveRun();
        EXPECT_EQ(screenRun->Screen(), nullptr) << "unloaded";
        EXPECT_TRUE(With(plat::ecs::Mask().inc<PowerupFeedbackComponent>()).empty())
            << "the magnet in flight goes with the run";
        EXPECT_TRUE(With(plat::ecs::Mask().inc<PoolComponent>()).empty()) << "the key's entity went with its widget";
        // The badges have a pool of their own; both have to end without instance records or
        // container objects.
        for (Pool* pool : {screenRun->ScorePool(), screenRun->PerkTriggerPool()}) {
            EXPECT_EQ(pool->InstanceRecordCount(), 0u) << "round " << round;
            EXPECT_EQ(pool->Root().transform().child_count(), 0u) << "no container left behind, badges' neither";
        }
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
