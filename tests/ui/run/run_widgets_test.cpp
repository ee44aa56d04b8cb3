// The run screen's small widgets on their own: value labels, completion halves, the duration
// slots and their perk marker, the perk badge's return to its pool, the perk strip, and the
// content rule over the shipped screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/model/pool/pool.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/timeline/playable_director.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/ui/text_label.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "run_screen_world.hpp"
#include "ui/screens/run/entity_feedback_widget.hpp"
#include "ui/screens/run/perk_trigger_ui.hpp"
#include "ui/screens/run/power_up_duration_widget_system.hpp"
#include "ui/screens/run/screen_run_content_rules.hpp"
#include "ui/screens/run/trigger_feedback_widget.hpp"
#include "ui/screens/run/value_feedback_widget.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTags;

class RunWidgetsTest : public RunScreenWorld {
protected:
    // Each test starts with the screen loaded and the run entered, but with no player and no frame
    // run by the group.
    void SetUp() override { EnterRun(); }
    plat::SceneObject& Spawn(const plat::Handle<plat::SceneObject>& prefab) {
        return screenRun->ScorePool()->Spawn(*prefab, &Screen().transform());
    }
    std::vector<TimelineEvent> Requests() {
        std::vector<TimelineEvent> out;
        for (const TimelineEvent& e : run.shared.TimelineEvents.All<TimelineEvent>()) out.push_back(e);
        return out;
    }
};

TEST_F(RunWidgetsTest, AValueShowsItsPlusTextAndAWidgetWithoutALabelStillStartsItsTimeline) {
    plat::SceneObject& widget = Spawn(Screen().ScoreFeedbackTemplate());
    auto& visual = *widget.get_component<ValueFeedbackWidget>();
    plat::TextLabel& label = *widget.transform().find("Label")->owner().get_component<plat::TextLabel>();
    // A whole number loses its decimals and a fraction keeps them: 100.0 gives "+100", 1.5 gives
    // "+1.5".
    for (const auto& [value, text] : {std::pair{1.5f, "+1.5"}, std::pair{100.0f, "+100"}, std::pair{2.0f, "+2"}}) {
        visual.InjectData(run.shared, {}, value);
        EXPECT_EQ(label.text(), text);
    }
    // Drops the requests of the three calls above, so the single one found below comes from the
    // widget without its label.
    run.shared.TimelineEvents.ResetAll();
    widget.transform().find("Label")->owner().destroy();
    harness.frame();
    // The entity is made up: nothing is created for it in the world, and the request just has to
    // carry the same two numbers on.
    visual.InjectData(run.shared, plat::ecs::PackedEntity{3, 1}, 7.0f);
    const std::vector<TimelineEvent> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Director.try_get(), widget.get_component<plat::PlayableDirector>());
    EXPECT_EQ(requests[0].Entity, (plat::ecs::PackedEntity{3, 1}));
    EXPECT_FALSE(requests[0].DontBind);
}

TEST_F(RunWidgetsTest, CompletionHalvesActOnlyOnALiveEntityAndOnlyOnce) {
    plat::SceneObject& score = Spawn(Screen().ScoreFeedbackTemplate());
    const plat::ecs::Entity e = run.world.new_entity();
    run.world.pool<TriggerFeedbackComponent>().add(e);
    auto& trigger = *score.get_component<TriggerFeedbackWidget>();
    trigger.InjectData(run.world, run.shared, e);
    // This half only sets IsCompleted and leaves the entity alive, so the test deletes it by hand
    // to try the dead case.
    trigger.OnCompleted();
    EXPECT_TRUE(run.world.pool<TriggerFeedbackComponent>().get(e).IsCompleted);
    run.world.del_entity(e);
    trigger.OnCompleted();  // dead: nothing

    plat::SceneObject& key = screenRun->ScorePool()->Spawn(*Screen().KeyFeedback(), &Screen().transform());
    auto& completion = *key.get_component<KeyFeedbackWidget>();
    const plat::ecs::Entity mine = run.world.new_entity();
    run.world.pool<TriggerFeedbackComponent>().add(mine);
    completion.InjectData(*group, run.shared, mine);
    // Unlike the score half, this one deletes its entity itself; nothing else here would.
    completion.OnCompleted();
    EXPECT_FALSE(run.world.is_alive(mine));
    // Made right after the deletion, so that a widget comparing nothing but the id could hit this
    // new entity.
    const plat::ecs::Entity reused = run.world.new_entity();  // may take the freed id
    run.world.pool<TriggerFeedbackComponent>().add(reused);
    completion.OnCompleted();
    EXPECT_TRUE(run.world.is_alive(reused)) << "the second call finds its own entity dead and deletes nothing";
}

TEST_F(RunWidgetsTest, ASlotMarksItsActivationOnceAndTheMarkerWaitsForTheDurationPerk) {
    PowerupDurationWidget& slot = *Screen().PowerupWidgets()[0].Widget;
    plat::SceneObject& icon = slot.transform().find("PerkUpgradeIcon")->owner();
    // A group of its own over the same world, so the marker is taken exactly when the test calls
    // run(), not as part of the fixture's frames.
    plat::ecs::Systems perkGroup(run.world, &run.shared);
    perkGroup.add(std::make_shared<PowerUpDurationWidgetSystem>());
    perkGroup.inject();
    perkGroup.init();
    const auto markerCount = [&] {
        return run.world.filter(plat::ecs::Mask().inc<PowerUpDurationWidgetActivatedComponent>()).size();
    };

    // The first argument is the time left: 5 shows the hidden slot and leaves a marker entity, 4
    // finds it visible and just updates it.
    slot.UpdateWidget(5.0f, 10.0f);
    slot.UpdateWidget(4.0f, 10.0f);
    EXPECT_EQ(markerCount(), 1) << "a visible slot adds no second marker";
    perkGroup.run();
    EXPECT_EQ(markerCount(), 1) << "no perk: the marker waits";
    EXPECT_FALSE(icon.active_self());
    // The perk sits on an entity of its own, not on a player; it is enough that the component
    // exists in the world.
    run.world.pool<PowerUpDurationDoublerComponent>().add(run.world.new_entity());
    perkGroup.run();
    EXPECT_TRUE(icon.active_self()) << "the perk shows the icon";
    EXPECT_EQ(markerCount(), 0);
    // Zero time left hides the slot, so the next positive time is a new showing: the marker count
    // goes from 0 to 1 again.
    slot.UpdateWidget(0.0f, 10.0f);
    slot.UpdateWidget(3.0f, 10.0f);
    EXPECT_EQ(markerCount(), 1) << "shown again: a new marker";
    perkGroup.destroy();
}

TEST_F(RunWidgetsTest, APerkBadgeReturnsToItsPoolAfterItsFirstClipInGameTime) {
    const auto pool = std::make_shared<Pool>();
    const float clip = 1.0f;  // the shipped "Perks_Trigger"
    plat::SceneObject& badge = pool->Spawn(*Screen().PerkTriggerTemplate(), &Screen().transform());
    badge.get_component<PerkTriggerUI>()->Setup({}, pool);
    // Dereferences the container without a check, so it may be called only once the pool has
    // spawned a badge.
    const auto live = [&] { return pool->FindContainer(*Screen().PerkTriggerTemplate())->ActiveInstances.size(); };
    harness.engine().set_time_scale(0.0f);
    // Ninety frames are longer than the clip, so a delay counted in unscaled time would have
    // returned the badge by now.
    harness.frames(90);
    EXPECT_EQ(live(), 1u) << "stands still at time scale 0";
    harness.engine().set_time_scale(1.0f);
    // At 60 frames a second this is 60 - 5 = 55 frames, just short of the clip; the 10 that follow
    // bring it to 65, just past it.
    harness.frames(static_cast<int>(clip * 60.0f) - 5);
    EXPECT_EQ(live(), 1u);
    harness.frames(10);
    EXPECT_EQ(live(), 0u) << "back after the clip's length";

    plat::SceneObject& gone = pool->Spawn(*Screen().PerkTriggerTemplate(), &Screen().transform());
    gone.get_component<PerkTriggerUI>()->Setup({}, pool);
    // The pool is torn down while the badge's delay is still running; the 90 frames then carry the
    // delay past its end.
    pool->TearDown();
    harness.frames(90);  // its delay finds it gone and leaves it alone

    plat::testing::LogCapture log;
    plat::SceneObject& bare = pool->Spawn(*Screen().PerkTriggerTemplate(), &Screen().transform());
    // Without a controller there is no clip to take a length from: Setup warns at once, and the
    // badge does not wait for a clip's length.
    bare.get_component<plat::Animator>()->set_controller(nullptr);
    bare.get_component<PerkTriggerUI>()->Setup({}, pool);
    EXPECT_TRUE(log.contains("has no animation clip"));
    harness.frame();
    harness.frame();
    EXPECT_EQ(live(), 0u) << "a badge without clips goes on the next frame";
}

TEST_F(RunWidgetsTest, TheStripShowsItsOverviewsAndPlaysUntilItsIntroEnds) {
    PerkOverviewsUI& strip = *Screen().PerkOverviewsUI();
    EXPECT_TRUE(strip.IsPlaying());
    const std::vector<PerkOverviewsUI::Overview> two = {{true, plat::Handle<plat::Sprite>()},
                                                        {false, plat::Handle<plat::Sprite>()}};
    strip.SetPerkSprites(two);
    EXPECT_TRUE(strip.owner().active_self());
    EXPECT_TRUE(strip.transform().find("Perk0/Active")->owner().active_self());
    EXPECT_FALSE(strip.transform().find("Perk1/Active")->owner().active_self());
    EXPECT_TRUE(strip.IsPlaying());
    strip.OnAnimationEnded();
    EXPECT_FALSE(strip.IsPlaying());
    // The strip has two images, so one and three are the mismatches on either side. Each round
    // takes a fresh screen, because the strip above has been filled and has ended already.
    for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
        PerkOverviewsUI& fresh = *LoadScreen()->PerkOverviewsUI();
        plat::testing::LogCapture log;
        fresh.SetPerkSprites(std::vector<PerkOverviewsUI::Overview>(count));
        EXPECT_FALSE(fresh.owner().active_self()) << count;
        EXPECT_FALSE(fresh.IsPlaying()) << count << ": hidden counts as ended";
        EXPECT_EQ(log.count(plat::LogSeverity::Warning), 1u);
    }
}

TEST_F(RunWidgetsTest, TheFinderSeesTheLoadedStripUntilItGoes) {
    const std::shared_ptr<const IPerkOverviewsUI> found = PerkOverviewsUI::FindWithRunScreen();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsPlaying());
    Screen().PerkOverviewsUI()->OnAnimationEnded();
    EXPECT_FALSE(found->IsPlaying());
    // The finder's object is still held across the tear-down: it does not keep the strip alive and
    // has to answer without it.
    LeaveRun();
    harness.frame();
    EXPECT_FALSE(found->IsPlaying()) << "a strip gone counts as ended";
    EXPECT_EQ(PerkOverviewsUI::FindWithRunScreen(), nullptr);
}

// The content rule on the shipped screen, and on copies each broken in one way.
TEST_F(RunWidgetsTest, TheContentRuleAcceptsTheShippedScreenAndNamesEachBreak) {
    const auto problems = [](const ScreenRun& screen) {
        std::vector<std::string> found, warnings;
        // The warnings are collected and dropped; the cases below look at the problems alone.
        CheckScreenRunContent(screen, found, warnings);
        return found;
    };
    EXPECT_EQ(problems(Screen()), std::vector<std::string>{});
    const struct {
        const char* name;
        std::function<void(ScreenRun&)> breakIt;
        // Only a part of the message, matched with find().
        const char* problem;
    } cases[] = {
        {"no completion half",
         [](ScreenRun& s) { s.ScoreFeedbackTemplate()->get_component<TriggerFeedbackWidget>()->destroy(); },
         "score feedback template 'ScoreFeedback' lacks one of its halves"},
        {"no OnCompleted signal",
         [](ScreenRun& s) { s.KeyFeedback()->get_component<plat::SignalReceiver>()->reactions.clear(); },
         "key feedback template 'KeyFeedback' has no signal that calls OnCompleted"},
        {"a badge without clips",
         [](ScreenRun& s) { s.PerkTriggerTemplate()->get_component<plat::Animator>()->set_controller(nullptr); },
         "has no animation clip"},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps the breaks apart. The count of 1 below also depends on
        // each copy having its own templates, as a shared one would carry the break of the case
        // before.
        ScreenRun& copy = *LoadScreen();
        c.breakIt(copy);
        // Lets the destroy() of the first case take effect before the rule looks at the copy.
        harness.frame();
        const std::vector<std::string> found = problems(copy);
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_NE(found[0].find(c.problem), std::string::npos) << c.name << ": " << found[0];
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
