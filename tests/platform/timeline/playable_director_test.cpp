/*
 * Drives a PlayableDirector through an engine stepped by hand and checks what it notifies, mixes
 * and releases. Markers on the timeline reach components on the director's own object, while
 * markers on a track go to whatever that track is bound to. Play builds a graph of playables, each
 * evaluation moves its time and runs the track mixers, and stopping, ending, rebuilding or
 * destroying releases it. Recorders and a shared MixLog collect the calls for later comparison.
 * The last test builds the same arrangement from authored data.
 */
#include "platform/timeline/playable_director.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/timeline/clip_track.hpp"
#include "platform/timeline/notification_receiver.hpp"
#include "platform/timeline/register_types.hpp"
#include "platform/timeline/signal_receiver.hpp"
#include "platform/timeline/timeline_asset.hpp"

namespace plat::testing {
namespace {

// Writes down every notification it hears: the marker's time and the director's time then.
class Recorder final : public Component, public INotificationReceiver {
public:
    std::vector<double> heard;
    std::vector<double> at;
    // Optional hook, run after the notification has been written down. A hook that throws
    // therefore still leaves its marker in the lists.
    std::function<void()> then;
    void on_notify(const Playable& origin, const Marker& m, const NotificationContext&) override {
        heard.push_back(m.time);
        at.push_back(origin.local_time);
        if (then) then();
    }
};

std::unique_ptr<Marker> marker_at(double time) {
    auto m = std::make_unique<Marker>();
    m->time = time;
    return m;
}

// Keeps the markers in the order given, without sorting, so that a test can hand them over out of
// time order.
std::shared_ptr<TimelineAsset> timeline(double duration, std::initializer_list<double> markers) {
    auto t = std::make_shared<TimelineAsset>();
    t->duration = duration;
    for (double m : markers) t->markers.push_back(marker_at(m));
    return t;
}

class DirectorTest : public ::testing::Test {
protected:
    // Makes a new object on each call and points recorder at its Recorder, so after a second call
    // the fixture no longer reaches the first one. The caller binds tracks and starts playback
    // itself.
    PlayableDirector& director(std::shared_ptr<TimelineAsset> asset, DirectorUpdateMode mode,
                               DirectorWrapMode wrap = DirectorWrapMode::None) {
        SceneObject& object = engine.create_object("Director");
        recorder = &object.add_component<Recorder>();
        auto& d = object.add_component<PlayableDirector>();
        d.set_playable_asset(std::move(asset));
        d.set_time_update_mode(mode);
        d.set_extrapolation_mode(wrap);
        return d;
    }
    Engine engine;
    Recorder* recorder = nullptr;
};

// The play head's passage on each clock: what fired after how many frames of 0.1 s.
TEST_F(DirectorTest, MarkersFireOnceWhenTheClockPassesThem) {
    struct Case {
        const char* name;
        DirectorUpdateMode mode;
        float time_scale;
        int frames;
        std::vector<double> heard;
    };
    const Case cases[] = {
        {"before the game clock reaches it", DirectorUpdateMode::GameTime, 1.0f, 9, {0.0}},
        {"once when the game clock passes it", DirectorUpdateMode::GameTime, 1.0f, 11, {0.0, 1.0}},
        {"and never again while it holds", DirectorUpdateMode::GameTime, 1.0f, 40, {0.0, 1.0}},
        {"the game clock stands at time scale 0", DirectorUpdateMode::GameTime, 0.0f, 20, {0.0}},
        {"the unscaled clock runs at time scale 0", DirectorUpdateMode::UnscaledGameTime, 0.0f, 11, {0.0, 1.0}},
        {"the audio clock runs as unscaled time", DirectorUpdateMode::DSPClock, 0.0f, 11, {0.0, 1.0}},
        {"the manual clock stays", DirectorUpdateMode::Manual, 1.0f, 20, {}},
    };
    // Nine frames reach 0.9 s, short of the marker at 1.0, and eleven reach 1.1 s, which leaves a
    // margin for rounding. Forty frames would be 4 s and so run past the 3 s end, where Hold keeps
    // the time. The marker at 0.0 fires on the first evaluation even when time stands still; the
    // manual clock evaluates nothing, so it hears not even that one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.set_time_scale(c.time_scale);
        PlayableDirector& d = director(timeline(3.0, {0.0, 1.0}), c.mode, DirectorWrapMode::Hold);
        d.play();
        EXPECT_TRUE(recorder->heard.empty()) << "play itself notifies nothing";
        for (int i = 0; i < c.frames; ++i) engine.step(0.1f);
        EXPECT_EQ(recorder->heard, c.heard);
        // Destruction is deferred: the object is only marked here, and the step of zero length
        // carries it out without moving any clock. The next case then starts with the shared
        // engine free of this director.
        d.owner().destroy();
        engine.step(0.0f);
    }
}

TEST_F(DirectorTest, TheManualClockMovesOnlyBySetTimeAndEvaluate) {
    PlayableDirector& d = director(timeline(3.0, {1.0, 2.0}), DirectorUpdateMode::Manual);
    d.play();
    engine.step(1.5f);
    EXPECT_DOUBLE_EQ(d.time(), 0.0);
    // The marker lies exactly at the time set, and the following evaluate() counts it as passed.
    // The second evaluate() starts and ends at 1.0, and a marker already passed there does not
    // count again.
    d.set_time(1.0);
    d.evaluate();
    EXPECT_EQ(recorder->heard, std::vector<double>{1.0}) << "within the call";
    d.evaluate();
    EXPECT_EQ(recorder->heard, std::vector<double>{1.0}) << "the same time passes nothing again";
}

TEST_F(DirectorTest, OneLargeStepPassesEveryMarkerInTimeOrderAndAJumpBackRearmsThem) {
    // Given in reverse, with 2.0 added on a track below, so the expected 1, 2, 3 needs the asset's
    // and the track's markers merged and sorted by time.
    auto asset = timeline(10.0, {3.0, 1.0});
    auto track = std::make_unique<SignalTrack>();
    track->markers.push_back(marker_at(2.0));
    // Taken before the move. Moving a unique_ptr leaves the track where it is, so the reference
    // stays good for as long as the asset holds the track.
    const TrackAsset& signals = *track;
    asset->tracks.push_back(std::move(track));
    PlayableDirector& d = director(asset, DirectorUpdateMode::GameTime);
    // Binding the track to the director's own object sends its marker to the same Recorder as the
    // asset's markers, which lets one list show the order across both.
    d.set_binding(signals, Handle<Object>(&d.owner()));
    d.play();
    engine.step(5.0f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{1.0, 2.0, 3.0}));
    // The time is moved before anything is notified, so a receiver sees 5.0 for each marker and
    // must read the marker itself to learn when it was due.
    EXPECT_EQ(recorder->at, (std::vector<double>{5.0, 5.0, 5.0}));

    // From 1.5 the next step reaches 2.5 and passes 2.0 again, and the one after it reaches 3.5
    // and passes 3.0. The marker at 1.0 lies before the new time and stays silent.
    d.set_time(1.5);
    engine.step(1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{1.0, 2.0, 3.0, 2.0}));
    engine.step(1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{1.0, 2.0, 3.0, 2.0, 3.0}));
}

TEST_F(DirectorTest, WrapModesAtTheEnd) {
    {
        SCOPED_TRACE("none: stops at the end, keeping its time and asset, and releases the graph");
        PlayableDirector& d = director(timeline(1.0, {1.0}), DirectorUpdateMode::GameTime, DirectorWrapMode::None);
        d.play();
        // There are no tracks, so the single output is the one for the timeline's own markers. An
        // asset with neither has none, as the last block shows.
        EXPECT_EQ(d.output_count(), 1);
        engine.step(0.6f);
        // The sum of 1.2 s is cut to the duration of 1.0, and a marker exactly at the end still
        // fires. Reaching the end keeps that time, unlike stop(), which goes back to 0.
        engine.step(0.6f);
        EXPECT_EQ(d.state(), PlayState::Stopped);
        EXPECT_DOUBLE_EQ(d.time(), 1.0);
        EXPECT_EQ(recorder->heard, std::vector<double>{1.0}) << "the end is passed";
        EXPECT_EQ(d.output_count(), 0);
        EXPECT_NE(d.playable_asset(), nullptr);
        engine.step(0.6f);
        EXPECT_EQ(recorder->heard.size(), 1u);
    }
    {
        SCOPED_TRACE("loop: goes round and passes the markers again");
        PlayableDirector& d = director(timeline(1.0, {0.5}), DirectorUpdateMode::GameTime, DirectorWrapMode::Loop);
        d.play();
        // The times run 0.4, 0.8, 0.2, 0.6 and 0.0, so 0.5 is passed in the second and fourth
        // steps. The check on the time needs a tolerance because 0.4f is not exactly 0.4.
        for (int i = 0; i < 5; ++i) engine.step(0.4f);
        EXPECT_EQ(recorder->heard, (std::vector<double>{0.5, 0.5}));
        EXPECT_NEAR(d.time(), 0.0, 1e-6);
        EXPECT_EQ(d.state(), PlayState::Playing);
    }
    {
        SCOPED_TRACE("stop: back to the start, graph released");
        PlayableDirector& d = director(timeline(1.0, {}), DirectorUpdateMode::GameTime, DirectorWrapMode::Hold);
        d.play();
        // One step beyond the end: Hold pins the time at 1.0 and stays in the playing state, so
        // here only the explicit stop() releases the graph.
        engine.step(2.0f);
        EXPECT_EQ(d.state(), PlayState::Playing);
        EXPECT_DOUBLE_EQ(d.time(), 1.0);
        d.stop();
        EXPECT_DOUBLE_EQ(d.time(), 0.0);
        EXPECT_EQ(d.output_count(), 0);
        d.rebuild_graph();
        EXPECT_EQ(d.output_count(), 0) << "no tracks, no markers";
    }
}

TEST_F(DirectorTest, AFailingReceiverIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    PlayableDirector& d = director(timeline(2.0, {0.5, 1.0}), DirectorUpdateMode::GameTime);
    Recorder& second = d.owner().add_component<Recorder>();
    // Throws on both markers, in the Recorder that was added first. The second Recorder and the
    // later marker must each be reached in spite of it.
    recorder->then = [] { throw std::runtime_error("receiver broke"); };
    d.play();
    engine.step(1.5f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(second.heard, (std::vector<double>{0.5, 1.0}));
    EXPECT_TRUE(log.contains("receiver broke"));
}

TEST_F(DirectorTest, AnimationTrackClipsDriveWhatLiesBelowTheBoundAnimator) {
    auto clip = std::make_shared<AnimationClip>();
    clip->set_name("hide");
    clip->length = 1.0f;
    clip->loop = false;
    // "Buttons" is a path below the bound animator's object, so the child created further down
    // must carry exactly that name. The constant zero switches its active flag off.
    clip->curves.push_back({"Buttons", "SceneObject", "active", AnimationCurve::constant(0.0f, 1.0f, 0.0f)});
    auto asset = timeline(2.0, {});
    auto track = std::make_unique<AnimationTrack>();
    track->name = "HomeUI";
    track->clips.push_back({0.5, 1.0, 0.0, clip});
    track->markers.push_back(marker_at(0.2));
    const TrackAsset& home = *track;
    asset->tracks.push_back(std::move(track));

    SceneObject& screen = engine.create_object("Home");
    Animator& animator = screen.add_component<Animator>();
    Recorder& heard = screen.add_component<Recorder>();
    SceneObject& buttons = screen.create_child("Buttons");
    PlayableDirector& d = director(asset, DirectorUpdateMode::GameTime);
    EXPECT_EQ(d.binding(home), nullptr);
    d.play();
    // This passes both the marker at 0.2 and the clip's start at 0.5 while the track has no
    // binding, so neither may have an effect.
    engine.step(1.0f);
    EXPECT_TRUE(buttons.active_self()) << "an unbound track drives nothing";
    EXPECT_TRUE(heard.heard.empty());

    // Bound while already playing, and it takes effect without a new play(). Going back to 0.0
    // lets the marker at 0.2 be passed again, this time with someone to hear it.
    d.set_binding(home, Handle<Object>(&animator));
    EXPECT_EQ(d.binding(home), &animator);
    d.set_time(0.0);
    engine.step(0.3f);
    EXPECT_TRUE(buttons.active_self()) << "before the clip";
    EXPECT_EQ(heard.heard, std::vector<double>{0.2}) << "the track's markers reach the bound object";
    EXPECT_TRUE(recorder->heard.empty()) << "not the director's";
    // The time is now 0.6, inside the clip that starts at 0.5, so its curve applies for the first
    // time.
    engine.step(0.3f);
    EXPECT_FALSE(buttons.active_self());
}

// A clip track whose mixer writes down what it sees and whose playables count their lives.
struct MixLog {
    // One call of the mixer. The playables are stored as copies, so a test can look at them after
    // the step has returned.
    struct Frame {
        Playable self;
        std::vector<Playable> inputs;
        std::vector<const PlayableBehaviour*> behaviours;
        float delta = 0.0f;
        Object* bound = nullptr;
    };
    std::vector<Frame> frames;
    int made = 0;       // mixers and clip playables
    int destroyed = 0;  // their clean-ups
    std::function<void()> then;
};

class CountedPlayable : public PlayableBehaviour {
public:
    // Making is counted in the constructor, but the end is counted in on_playable_destroy, so the
    // tests check that this callback runs and not merely that the memory is freed. The log is held
    // by reference and must outlive the graph.
    explicit CountedPlayable(MixLog& log) : log_(log) { ++log_.made; }
    void on_playable_destroy() override { ++log_.destroyed; }

protected:
    MixLog& log_;
};

class RecordingMixer final : public CountedPlayable {
public:
    using CountedPlayable::CountedPlayable;
    void process_frame(const Playable& self, std::span<const PlayableInput> inputs, const FrameData& info,
                       Object* bound) override {
        MixLog::Frame f{self, {}, {}, info.delta_time, bound};
        for (const PlayableInput& in : inputs) {
            f.inputs.push_back(in.playable);
            f.behaviours.push_back(in.behaviour);
        }
        log_.frames.push_back(std::move(f));
        // Kept as the last statement because the hook may stop the director and so release the
        // graph this mixer belongs to. The frame is already stored, and nothing of the mixer is
        // used afterwards.
        if (log_.then) log_.then();
    }
};

class CountedShot final : public PlayableAsset {
public:
    // Must be set before the graph is built, since create_playable() dereferences it. The same
    // holds for the pointer in RecordingTrack.
    MixLog* log = nullptr;
    std::unique_ptr<PlayableBehaviour> create_playable() const override {
        return std::make_unique<CountedPlayable>(*log);
    }
};

class RecordingTrack final : public ClipTrack {
public:
    MixLog* log = nullptr;
    std::unique_ptr<PlayableBehaviour> create_track_mixer(int) const override {
        return std::make_unique<RecordingMixer>(*log);
    }
};

// Two clips: 0-2 s easing out over its last second, 1.5-3.5 s easing in over half a second;
// the second has no asset of its own.
std::shared_ptr<TimelineAsset> mixed_timeline(MixLog& log, double duration = 4.0) {
    auto asset = timeline(duration, {});
    auto track = std::make_unique<RecordingTrack>();
    track->log = &log;
    TimelineClip first{0.0, 2.0, 0.0, 1.0, std::make_unique<CountedShot>()};
    // The clip holds its asset as the base type, hence the cast to reach the log pointer. It has
    // to happen before the clip is moved into the track, which leaves first.asset null.
    static_cast<CountedShot&>(*first.asset).log = &log;
    track->clips.push_back(std::move(first));
    track->clips.push_back(TimelineClip{1.5, 2.0, 0.5, 0.0, nullptr});
    asset->tracks.push_back(std::move(track));
    return asset;
}

TEST_F(DirectorTest, AClipTracksMixerSeesEachInputsWeightLocalTimeDurationAndPlayingState) {
    MixLog log;
    PlayableDirector& d = director(mixed_timeline(log), DirectorUpdateMode::GameTime, DirectorWrapMode::Hold);
    SceneObject& target = engine.create_object("Target");
    d.set_binding(*d.playable_asset()->tracks[0], Handle<Object>(&target));
    d.play();
    EXPECT_EQ(log.made, 2) << "the mixer and the first clip's playable";
    struct Step {
        float dt;
        double time;
        Playable first;
        Playable second;
    };
    // At 1.75 the first clip has 0.25 s left of its 1 s ease-out, giving weight 0.25, and the
    // second is 0.25 s into its 0.5 s ease-in, giving 0.5; the weights are not scaled to add up to
    // 1. Clips not yet begun or already over remain as inputs with weight 0, their local time held
    // at 0 or at their duration. The last step would reach 4.75 and is held at 4.0.
    const Step steps[] = {
        {1.0f, 1.0, {true, 1.0f, 1.0, 2.0, true}, {true, 0.0f, 0.0, 2.0, false}},
        {0.75f, 1.75, {true, 0.25f, 1.75, 2.0, true}, {true, 0.5f, 0.25, 2.0, true}},
        {1.0f, 2.75, {true, 0.0f, 2.0, 2.0, false}, {true, 1.0f, 1.25, 2.0, true}},
        {2.0f, 4.0, {true, 0.0f, 2.0, 2.0, false}, {true, 0.0f, 2.0, 2.0, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        engine.step(step.dt);
        ASSERT_FALSE(log.frames.empty());
        const MixLog::Frame& f = log.frames.back();
        EXPECT_DOUBLE_EQ(f.self.local_time, step.time);
        EXPECT_TRUE(f.self.playing);
        // The mixer gets the length of the whole engine step. In the last row that is 2.0,
        // although the time moves only from 2.75 to 4.0.
        EXPECT_FLOAT_EQ(f.delta, step.dt);
        EXPECT_EQ(f.bound, &target);
        ASSERT_EQ(f.inputs.size(), 2u);
        const Playable* expected[] = {&step.first, &step.second};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(f.inputs[i].weight, expected[i]->weight, 1e-6);
            EXPECT_NEAR(f.inputs[i].local_time, expected[i]->local_time, 1e-9);
            EXPECT_DOUBLE_EQ(f.inputs[i].duration, expected[i]->duration);
            EXPECT_EQ(f.inputs[i].playing, expected[i]->playing);
        }
        EXPECT_NE(f.behaviours[0], nullptr);
        EXPECT_EQ(f.behaviours[1], nullptr) << "a clip without an asset has no behaviour";
    }
    d.pause();
    // A paused director can still be evaluated by hand. The mixer runs, but sees its own playable
    // as not playing.
    d.evaluate();
    EXPECT_FALSE(log.frames.back().self.playing) << "an evaluation while paused";
    EXPECT_FALSE(log.frames.back().inputs[0].playing);
    // The graph's clean-up writes to the log, which goes with this body, before the engine does.
    d.stop();
    EXPECT_EQ(log.destroyed, log.made);
}

// Every way a graph goes destroys its playables once, so that a mixer's clean-up runs.
TEST_F(DirectorTest, ReleasingTheGraphDestroysItsPlayables) {
    struct Case {
        const char* name;
        DirectorWrapMode wrap;
        std::function<void(PlayableDirector&)> release;
        int destroyed;
    };
    // Each number is the count right after the release: 2 stands for the mixer and the first
    // clip's playable, as the second clip has no asset to make one. With a 2 s timeline, 0.5 s
    // plus a step of 3 s runs past the end, which releases the graph under None and keeps it under
    // Hold.
    const Case cases[] = {
        {"the end of a timeline that does not wrap", DirectorWrapMode::None,
         [this](PlayableDirector&) { engine.step(3.0f); }, 2},
        {"hold keeps them at the end", DirectorWrapMode::Hold, [this](PlayableDirector&) { engine.step(3.0f); }, 0},
        {"stop", DirectorWrapMode::Hold, [](PlayableDirector& d) { d.stop(); }, 2},
        {"a rebuild", DirectorWrapMode::Hold, [](PlayableDirector& d) { d.rebuild_graph(); }, 2},
        {"destruction", DirectorWrapMode::Hold,
         [this](PlayableDirector& d) {
             d.owner().destroy();
             engine.step(0.0f);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixLog log;
        PlayableDirector& d = director(mixed_timeline(log, 2.0), DirectorUpdateMode::GameTime, c.wrap);
        // Once the object is destroyed, d refers to nothing, so the code after the release asks
        // this handle whether the director still exists.
        const Handle<PlayableDirector> alive(&d);  // the destruction case frees it
        d.play();
        engine.step(0.5f);
        c.release(d);
        EXPECT_EQ(log.destroyed, c.destroyed);
        const std::size_t frames = log.frames.size();
        // Selects only the case that reached its end without wrapping.
        if (c.destroyed && c.wrap == DirectorWrapMode::None) {
            engine.step(0.5f);
            EXPECT_EQ(log.frames.size(), frames) << "a stopped director processes nothing";
            d.play();
            engine.step(0.5f);
            EXPECT_EQ(log.made, 4) << "playing again builds new playables";
            // The time had been kept at the end, 2.0, yet playing again begins at the start: one
            // step of 0.5 gives 0.5.
            EXPECT_DOUBLE_EQ(log.frames.back().self.local_time, 0.5);
        }
        // The log ends with this pass of the loop while the engine lives on, so a remaining graph
        // has to go now, or its clean-up would write to a dead log. The null check comes first
        // because the destruction case has already freed the director.
        if (PlayableDirector* live = alive.try_get(); live && !live->owner().is_destroy_pending()) {
            live->owner().destroy();
            engine.step(0.0f);
        }
        // Compared with the number made, not with a fixed 2, because a case may build more than
        // one graph; the replay above brings it to 4.
        EXPECT_EQ(log.destroyed, log.made) << "each playable is destroyed exactly once";
    }
}

// A mixer that stops its own director mid-evaluation: the graph goes, nothing runs after it.
TEST_F(DirectorTest, AMixerMayStopItsDirectorWhileProcessed) {
    MixLog log;
    PlayableDirector& d = director(mixed_timeline(log), DirectorUpdateMode::GameTime, DirectorWrapMode::Hold);
    // Runs inside process_frame, so the graph is asked to go while its own mixer is still on the
    // call stack. Both clean-ups must have run by the time the step returns.
    log.then = [&] { d.stop(); };
    d.play();
    engine.step(0.5f);
    EXPECT_EQ(log.frames.size(), 1u);
    EXPECT_EQ(log.destroyed, 2);
    EXPECT_EQ(d.state(), PlayState::Stopped);
}

class Listener final : public Component {
public:
    std::vector<std::string> calls;
    void Say(std::string word) { calls.push_back(word); }
    void Fail() { throw std::runtime_error("reaction broke"); }
    // Registers the methods under the names by which the authored reactions call them. A reaction
    // whose "method" is not registered here could not reach its function by name.
    static void reflect(TypeBuilder<Listener>& t) { t.method("Say", &Listener::Say).method("Fail", &Listener::Fail); }
};

// A timeline asset and a signal receiver as data: the reactions of the signal at 1.0 s run once,
// in order, past a failing one.
TEST(AuthoredTimeline, SignalsCallTheReceiversReactions) {
    HarnessOptions options;
    options.register_types = [](TypeRegistry& r) {
        register_anim_types(r);
        register_timeline_types(r);
        r.component<Listener>("Listener");
    };
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    // The returned key is spliced into the JSON below, which ties the emitters and the receiver to
    // the same signal asset.
    const std::string go = content.asset("SignalAsset", "Go");
    const std::string other = content.asset("SignalAsset", "Other");
    const std::string asset = content.asset("TimelineAsset", "Intro",
                                            R"({"duration": 2,
        "tracks": [{"$type": "SignalTrack", "name": "Signals", "markers": [
            {"$type": "SignalEmitter", "time": 1.0, "asset": {"asset": ")" +
                                                go + R"("}},
            {"$type": "SignalEmitter", "time": 1.5, "asset": {"asset": ")" +
                                                other + R"("}}]}]})");
    // The 1 given to the Listener is the id that "ref": 1 points to. Fail is listed before Say, so
    // a recorded "run" proves that the failing reaction did not end the list. The signal at 1.5 s
    // has no reaction here and must add nothing.
    const std::string events = content.template_asset(
        ObjectNode("Events")
            .component("Listener", "{}", 1)
            .component("SignalReceiver", R"({"reactions": [{"signal": {"asset": ")" + go + R"("}, "reaction":
                {"listeners": [{"target": {"ref": 1}, "method": "Fail"},
                               {"target": {"ref": 1}, "method": "Say", "arg": "run"}]}}]})")
            .component("PlayableDirector",
                       R"({"playableAsset": {"asset": ")" + asset + R"("}, "timeUpdateMode": "UnscaledGameTime"})"));
    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(events));
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_EQ(handle.status(), LoadStatus::Succeeded) << handle.error();
    SceneObject& object = handle.result()->instantiate();
    auto* d = object.get_component<PlayableDirector>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->playable_asset(), nullptr);
    ASSERT_EQ(d->playable_asset()->tracks.size(), 1u);
    // The track is bound in code, to the receiver component itself and not to its object. It has
    // to be done before the frames run, as an unbound track would notify no one.
    d->set_binding(*d->playable_asset()->tracks[0], Handle<Object>(object.get_component<SignalReceiver>()));

    LogCapture log;
    d->play();
    // Three seconds in all, past the 2 s duration, so both emitters are passed and a reaction that
    // wrongly ran twice would show up as a second "run".
    harness.frames(30, 0.1f);
    EXPECT_EQ(object.get_component<Listener>()->calls, std::vector<std::string>{"run"});
    EXPECT_TRUE(log.contains("reaction broke"));
}

}  // namespace
}  // namespace plat::testing
