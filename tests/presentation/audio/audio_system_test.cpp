/*
 * Drives AudioSystem frame by frame through AudioWorld and reads the outcome from the middleware's
 * play log, its live instances and its buses. A test pushes events or changes shared state, calls
 * Frame(), and then checks. Frame() runs the system first, then clears the events, then advances
 * the engine, so a request lasts one frame and a sound that ends during a frame is noticed by the
 * system in the next. The AudioEmitterMono tests run no frame and look straight at the event
 * store, since a frame would empty it.
 */
#include "presentation/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bootstrap/model/state_change_event.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "player/model/events/death_event.hpp"
#include "presentation/audio/audio_world.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"
#include "ui/model/events/end_run_event.hpp"
#include "ui/model/events/game_paused_event.hpp"
#include "ui/model/events/game_unpaused_event.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Kind = plat::audio::PlayLogEntry::Kind;
using AudioTags = common::DataTags::Audio;

TEST(AudioSystem, WithSoundOffNoRequestIsHandledTheLadderStandsStillAndTheWorldAndPauseBusesStillWork) {
    AudioWorld w(/*sfx=*/false);
    w.Player();
    // No frame has run yet, so these mutes come from the system's init, which the AudioWorld
    // constructor calls after setting the switch.
    EXPECT_TRUE(w.Bus("bus:/sfx").muted());
    EXPECT_TRUE(w.Bus("bus:/sfx-unpause").muted());
    w.Push(w.Sound(kCoin, {AudioTags::Parameters_CoinLinePitch}));
    w.Frame();
    EXPECT_EQ(w.Count(Kind::Start, kCoin), 0);
    EXPECT_FLOAT_EQ(w.system->CoinPitchTimer(), 0.0f) << "the coin timer does not run";

    w.Push(GamePausedEvent{});
    w.Frame();
    EXPECT_FLOAT_EQ(w.Bus("bus:/music").volume(), 0.3f) << "the pause handling works";
    // Muted by hand to see the system undo it: no full-screen screen is active, so the next frame
    // must open the bus again.
    w.Bus("bus:/sfx/world-sfx").set_mute(true);
    w.Frame();
    EXPECT_FALSE(w.Bus("bus:/sfx/world-sfx").muted()) << "the world bus is still looked after";
}

TEST(AudioSystem, TurningSoundOffWhilePlayingMutesOnlyTheSfxBusAndStopsHandlingStops) {
    AudioWorld w;
    w.Player();
    const AudioEvent hover = w.Sound(kHover);
    w.Push(hover);
    w.Frame();
    ASSERT_EQ(w.Playing(kHover), 1);
    w.shared.Debug->SfxEnabled = false;
    // A stop request is a copy of the start event with IsStop set, so its reference and emitter
    // type match the sound that is playing.
    AudioEvent stop = hover;
    stop.IsStop = true;
    w.Push(stop);
    w.Frame();
    EXPECT_TRUE(w.Bus("bus:/sfx").muted());
    EXPECT_FALSE(w.Bus("bus:/sfx-unpause").muted()) << "kept until the next pause or unpause";
    EXPECT_EQ(w.Playing(kHover), 1) << "the stop request is not handled";
    w.shared.Debug->SfxEnabled = true;
    // Pushed again because the frame that ignored the first request also cleared it from the event
    // store.
    w.Push(stop);
    w.Frame();
    EXPECT_FALSE(w.Bus("bus:/sfx").muted());
    // One 0.1 s frame is shorter than the loop's 0.3 s fade, so this would fail if a stop request
    // let the loop fade out.
    EXPECT_EQ(w.Playing(kHover), 0);
}

TEST(AudioSystem, ThemeBanksAndMusicFollowTheThemeTheStateAndTheMusicSwitch) {
    AudioWorld w;
    const plat::ecs::Entity a = w.Theme("A", true);
    w.Frame();
    EXPECT_TRUE(w.Middleware().bank_loaded("A"));
    EXPECT_EQ(w.Playing(kHomeA), 1) << "the background music plays at home";

    w.Push(StateChangeEvent(GameState::HomeToRun));
    w.Frame();
    EXPECT_EQ(w.Playing(kRunA), 1) << "the in-run music starts with the intro";
    EXPECT_EQ(w.Count(Kind::Stop, kHomeA), 1);
    // The event alone does not change the stored state in this set-up, so the test writes it by
    // hand. The music switch below is then turned back on with the state at Run.
    w.shared.State.Current = GameState::Run;

    w.shared.Debug->MusicEnabled = false;
    w.Frame();
    EXPECT_TRUE(w.Bus("bus:/music").muted());
    // Two seconds outlast the 1 s fade of the test music. Playing() counts an instance until it
    // has stopped, so a shorter frame could still find it.
    w.Frame(2.0f);
    EXPECT_EQ(w.Playing(kRunA), 0);
    w.shared.Debug->MusicEnabled = true;
    w.Frame();
    EXPECT_EQ(w.Playing(kHomeA), 1) << "music turned on in a run plays the background music";
    EXPECT_EQ(w.Playing(kRunA), 0);

    // The home music of "A" was already stopped once when the run began. Searching from this
    // position skips that entry and finds the stop caused by the theme switch.
    const std::size_t logBefore = w.Middleware().play_log().size();
    const plat::ecs::Entity b = w.Theme("B", false);
    // Both changes fall between two frames, so the system sees one switch from "A" to "B" and no
    // frame without an active theme.
    w.Activate(a, false);
    w.Activate(b, true);
    w.Frame();
    const auto& log = w.Middleware().play_log();
    auto firstStop = std::find_if(log.begin() + static_cast<std::ptrdiff_t>(logBefore), log.end(), [](const auto& e) {
        return e.kind == Kind::Stop && e.event == *plat::audio::parse_guid(kHomeA);
    });
    // Ends the test if no stop was logged, since the next line reads through the iterator.
    ASSERT_NE(firstStop, log.end());
    EXPECT_FALSE(firstStop->immediate) << "the old music is stopped with fade-out";
    EXPECT_TRUE(w.Middleware().bank_loaded("B"));
    EXPECT_FALSE(w.Middleware().bank_loaded("A"));
    EXPECT_EQ(w.Playing(kHomeB), 1) << "a switch in a run starts the background music";

    w.Middleware().unload_bank("B");  // banks come back on every state change home
    w.Push(StateChangeEvent(GameState::Home));
    w.Frame();
    EXPECT_TRUE(w.Middleware().bank_loaded("B"));
    // One start came from the theme switch and the second from the return home, so the home music
    // is started anew even though it was already playing.
    EXPECT_EQ(w.Count(Kind::Start, kHomeB), 2);
}

TEST(AudioSystem, AirborneCoinsClimbTheLadderAGroundedCoinPlaysAtOneAndTheLadderFallsBackAfterItsTimer) {
    AudioWorld w;
    w.Player();
    const common::DataTag pitch = AudioTags::Parameters_CoinLinePitch;
    // The coins come 0.1 s apart, well inside the 0.5 s timer, so the ladder does not fall back
    // between them. Eighteen coins go two past the top step of 16 and so test the cap.
    for (int i = 0; i < 18; ++i) {
        w.Push(w.Sound(kCoin, {pitch}));
        w.Frame(0.1f);
    }
    std::vector<float> pitches = w.Pitches(kCoin);
    ASSERT_EQ(pitches.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        const int step = std::min(i + 1, 16);
        // The formula reduces to 2^(step/12), one semitone a step. The first coin gives 2^(13/12)
        // * 0.5 = 1.0595, and from the sixteenth on it stays at 2^(16/12) = 2.5198.
        EXPECT_FLOAT_EQ(pitches[i], std::pow(2.0f, static_cast<float>(12 + step) / 12.0f) * 0.5f) << i;
    }
    EXPECT_NEAR(pitches[17], 2.5198f, 1e-4f) << "2^(16/12), and it stays there";

    w.Push(w.Sound(kCoin, {pitch}, /*grounded=*/true));
    w.Frame(0.1f);
    EXPECT_FLOAT_EQ(w.Pitches(kCoin).back(), 1.0f) << "grounded";
    w.Push(w.Sound(kCoin, {pitch}));
    w.Frame(0.1f);
    EXPECT_FLOAT_EQ(w.Pitches(kCoin).back(), std::pow(2.0f, 1.0f / 12.0f)) << "one up from the ground";

    // Together the two frames make 0.6 s, past the 0.5 s timer. Had the ladder kept its place, the
    // next coin would be on step 2 with a pitch of about 1.122 and not 1.059.
    w.Frame(0.3f);
    w.Frame(0.3f);  // 0.5 s and more without an airborne coin
    w.Push(w.Sound(kCoin, {pitch}));
    w.Frame(0.1f);
    EXPECT_FLOAT_EQ(w.Pitches(kCoin).back(), std::pow(2.0f, 1.0f / 12.0f)) << "the ladder started again";
}

TEST(AudioSystem, AnOnFootOnlySoundIsSkippedWhileRidingAndTheOtherSoundsOfTheFramePlay) {
    AudioWorld w;
    w.Player(/*withBoard=*/true);
    w.Ride(true);
    w.Push(w.Sound(kCoin, {AudioTags::Parameters_OnFootOnly}));
    // Pushed after the coin in the same frame, so it would stay silent if skipping the coin ended
    // the handling of requests.
    w.Push(w.Sound(kClick));
    w.Frame();
    EXPECT_EQ(w.Count(Kind::Start, kCoin), 0);
    EXPECT_EQ(w.Count(Kind::Start, kClick), 1);
    w.Ride(false);
    w.Push(w.Sound(kCoin, {AudioTags::Parameters_OnFootOnly}));
    w.Frame();
    EXPECT_EQ(w.Count(Kind::Start, kCoin), 1);
}

TEST(AudioSystem, EachInstanceOfASoundWithAStopRuleIsStoppedByItsRuleEvenAfterAnEarlierOneWasStoppedByHand) {
    struct Rule {
        const char* name;
        common::DataTag tag;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // get the world as an argument.
        void (*fire)(AudioWorld&);
    };
    const Rule rules[] = {
        {"board exit", AudioTags::StopEvents_HoverboardExit, [](AudioWorld& w) { w.Ride(false); }},
        {"death", AudioTags::StopEvents_RunOver, [](AudioWorld& w) { w.Push(DeathEvent{}); }},
        {"home", AudioTags::StopEvents_SwitchedToMainScreen,
         [](AudioWorld& w) { w.Push(StateChangeEvent(GameState::Home)); }},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        AudioWorld w;
        w.Player(/*withBoard=*/true);
        w.Ride(true);
        const AudioEvent hover = w.Sound(kHover, {}, false, rule.tag);
        const AudioEvent other = w.Sound(kClick);
        // The same event pushed twice starts two instances, and both carry the rule. Stopping just
        // the first or the last would leave one playing below.
        w.Push(hover);
        w.Push(hover);
        w.Frame();
        ASSERT_EQ(w.Playing(kHover), 2) << "two entries";
        // A sound without a rule is started and stopped by hand in between, to show that an
        // ordinary stop request leaves the two hover loops alone.
        AudioEvent stopOther = other;
        stopOther.IsStop = true;
        w.Push(other);
        w.Frame();
        w.Push(stopOther);
        w.Frame();
        EXPECT_EQ(w.Playing(kHover), 2) << "nothing fired yet";
        rule.fire(w);
        w.Frame();
        EXPECT_EQ(w.Playing(kHover), 0);
        // Two stop entries in the log show that both instances were stopped, not merely that none
        // is left.
        EXPECT_EQ(w.Count(Kind::Stop, kHover), 2);
    }

    // The mend: an entry whose entity went by a stop event no longer blocks the pass.
    AudioWorld w;
    w.Player(/*withBoard=*/true);
    w.Ride(true);
    // The coin waits for a death that does not come in this test, so its rule cannot fire. It is
    // pushed ahead of the hover loop and stopped by hand after 0.1 s, before its own end at 0.35
    // s, and the hover loop's rule must still work afterwards.
    const AudioEvent byHand = w.Sound(kCoin, {}, false, AudioTags::StopEvents_RunOver);
    const AudioEvent hover = w.Sound(kHover, {}, false, AudioTags::StopEvents_HoverboardExit);
    w.Push(byHand);
    w.Push(hover);
    w.Frame();
    AudioEvent stop = byHand;
    stop.IsStop = true;
    w.Push(stop);
    w.Frame();
    w.Ride(false);
    w.Frame();
    EXPECT_EQ(w.Playing(kHover), 0) << "the hover loop is stopped by its rule";
}

TEST(AudioSystem, FinishedSoundsAreRecycledAndReleasedAndTheDestroyStepStopsTheRest) {
    AudioWorld w;
    w.Player();
    for (int i = 0; i < 10; ++i) w.Push(w.Sound(kCoin));
    w.Push(w.Sound(kHover));
    w.Frame(0.1f);
    // Ten coins and one hover loop. After 0.1 s the 0.35 s coins are all still sounding.
    EXPECT_EQ(w.Middleware().instances().size(), 11u);
    w.Frame(0.5f);
    // The coins end in the engine part of the previous frame, after the system has run, so it
    // takes one more frame for the system to see this and release them.
    w.Frame(0.1f);
    ASSERT_EQ(w.Middleware().instances().size(), 1u) << "no stopped coin is kept by the middleware";
    EXPECT_EQ(w.Count(Kind::Released, kCoin), 10);
    w.group->destroy();
    // An empty group takes the place of the destroyed one, because Frame() still runs w.group and
    // the AudioWorld destructor calls destroy() on it.
    w.group = std::make_unique<plat::ecs::Systems>(w.world, &w.shared);
    w.Frame();
    EXPECT_TRUE(w.Middleware().instances().empty());
}

TEST(AudioSystem, PauseDucksUnpausePlaysItsSoundAloneAndEachUnpauseRestoresWhenItsOwnSoundEnds) {
    AudioWorld w;
    w.Player();
    w.Push(GamePausedEvent{});
    w.Frame();
    EXPECT_TRUE(w.Bus("bus:/sfx").muted());
    EXPECT_TRUE(w.Bus("bus:/sfx-unpause").muted());
    EXPECT_FLOAT_EQ(w.Bus("bus:/music").volume(), 0.3f);

    w.Push(GameUnpausedEvent{});
    // The unpause sound lasts 0.5 s, so it is half over after this frame and the sfx bus has to
    // stay muted.
    w.Frame(0.25f);
    EXPECT_FALSE(w.Bus("bus:/sfx-unpause").muted());
    EXPECT_EQ(w.Count(Kind::Start, kUnpause), 1);
    EXPECT_TRUE(w.Bus("bus:/sfx").muted()) << "the unpause sound plays alone";
    w.Push(GamePausedEvent{});
    w.Frame(0.0f);
    w.Push(GameUnpausedEvent{});
    // The first sound reaches 0.5 s here while the second, started in this same frame, reaches
    // 0.25 s. The zero-length frame after it gives the system a turn to notice the end without
    // moving the second sound on.
    w.Frame(0.25f);  // the first sound ends
    w.Frame(0.0f);
    EXPECT_FALSE(w.Bus("bus:/sfx").muted()) << "the first unpause restored when its sound ended";
    EXPECT_FLOAT_EQ(w.Bus("bus:/music").volume(), 1.0f);
    // The first restore has already opened the bus, so it is muted by hand. Otherwise the check
    // below would pass even if the second unpause restored nothing.
    w.Bus("bus:/sfx").set_mute(true);
    w.Frame(0.25f);
    w.Frame(0.0f);
    EXPECT_FALSE(w.Bus("bus:/sfx").muted()) << "the second restored when its own ended";

    w.Push(GamePausedEvent{});
    w.Frame();
    w.Push(EndRunEvent{});
    // No time passes and no unpause sound is played, so the restore must come from the event
    // itself.
    w.Frame(0.0f);
    EXPECT_FALSE(w.Bus("bus:/sfx").muted()) << "the end of a run restores at once";
    EXPECT_FLOAT_EQ(w.Bus("bus:/music").volume(), 1.0f);
}

TEST(AudioSystem, AnActiveFullScreenScreenMutesTheWorldSoundsUntilTheFirstFrameWithoutOne) {
    AudioWorld w;
    const std::string screens = w.content.template_asset(
        plat::testing::ObjectNode("Screens")
            .child(plat::testing::ObjectNode("Full").component("UIScreen", R"({"_isFullScreen": true})"))
            .child(plat::testing::ObjectNode("Hud").component("UIScreen", R"({"_isFullScreen": false})")));
    auto handle = w.harness.catalog().load<plat::Template>(plat::AssetKey(screens));
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    plat::SceneObject& root = handle.result()->instantiate();
    // The child indices follow the order in the template above: "Full" is 0 and "Hud" is 1.
    auto* full = root.transform().child(0).owner().get_component<UIScreen>();
    auto* hud = root.transform().child(1).owner().get_component<UIScreen>();
    UIComponent& ui = w.world.pool<UIComponent>().add(w.world.new_entity());
    ui.DatatagToScreen[common::DataTag(1)] = full;
    ui.DatatagToScreen[common::DataTag(2)] = hud;

    // "Hud" stays active throughout, so the checks tell a full-screen screen from one that is
    // merely showing.
    full->SetActive(false);
    w.Frame();
    EXPECT_FALSE(w.Bus("bus:/sfx/world-sfx").muted()) << "only a non-full-screen screen shows";
    full->SetActive(true);
    w.Frame();
    EXPECT_TRUE(w.Bus("bus:/sfx/world-sfx").muted());
    // The mute belongs to the world bus alone, and sounds placed directly on the sfx bus, such as
    // the click, stay audible.
    EXPECT_FALSE(w.Bus("bus:/sfx").muted());
    full->SetActive(false);
    w.Frame();
    EXPECT_FALSE(w.Bus("bus:/sfx/world-sfx").muted());
}

TEST(AudioEmitterMono, EmitsItsSoundOnlyOnceItsScreenHasSetItUp) {
    AudioWorld w;
    FxEventObject click;
    click.AudioEvent = AudioEventReference::Parse(kClick);
    auto& emitter = w.harness.engine().create_object("Button").add_component<AudioEmitterMono>();
    emitter._fxEventObject = &click;
    // Without a set-up the emitter has no event store to push to, and the call must simply do
    // nothing.
    emitter.Emit();
    EXPECT_EQ(w.shared.Events.All<AudioEvent>().Count(), 0);
    emitter.Setup(w.shared);
    emitter.Emit();
    ASSERT_EQ(w.shared.Events.All<AudioEvent>().Count(), 1);
    EXPECT_EQ((*w.shared.Events.All<AudioEvent>().begin()).Reference, click.AudioEvent);
}

TEST(AudioEmitterMono, AScreensSetUpReachesTheEmittersBelowItInactiveOnesIncluded) {
    AudioWorld w;
    FxEventObject click;
    click.AudioEvent = AudioEventReference::Parse(kClick);
    plat::SceneObject& screen = w.harness.engine().create_object("Screen");
    plat::SceneObject& panel = w.harness.engine().create_object("Panel");
    panel.transform().set_parent(&screen.transform());
    // Switched off before the set-up, so a search limited to active objects would miss this
    // emitter and its Emit() would push nothing.
    panel.set_active(false);
    auto& emitter = panel.add_component<AudioEmitterMono>();
    emitter._fxEventObject = &click;
    SetupAudioEmitters(screen, w.shared);
    emitter.Emit();
    EXPECT_EQ(w.shared.Events.All<AudioEvent>().Count(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
