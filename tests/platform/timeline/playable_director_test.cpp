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

std::shared_ptr<TimelineAsset> timeline(double duration, std::initializer_list<double> markers) {
    auto t = std::make_shared<TimelineAsset>();
    t->duration = duration;
    for (double m : markers) t->markers.push_back(marker_at(m));
    return t;
}

class DirectorTest : public ::testing::Test {
protected:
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.set_time_scale(c.time_scale);
        PlayableDirector& d = director(timeline(3.0, {0.0, 1.0}), c.mode, DirectorWrapMode::Hold);
        d.play();
        EXPECT_TRUE(recorder->heard.empty()) << "play itself notifies nothing";
        for (int i = 0; i < c.frames; ++i) engine.step(0.1f);
        EXPECT_EQ(recorder->heard, c.heard);
        d.owner().destroy();
        engine.step(0.0f);
    }
}

TEST_F(DirectorTest, TheManualClockMovesOnlyBySetTimeAndEvaluate) {
    PlayableDirector& d = director(timeline(3.0, {1.0, 2.0}), DirectorUpdateMode::Manual);
    d.play();
    engine.step(1.5f);
    EXPECT_DOUBLE_EQ(d.time(), 0.0);
    d.set_time(1.0);
    d.evaluate();
    EXPECT_EQ(recorder->heard, std::vector<double>{1.0}) << "within the call";
    d.evaluate();
    EXPECT_EQ(recorder->heard, std::vector<double>{1.0}) << "the same time passes nothing again";
}

TEST_F(DirectorTest, OneLargeStepPassesEveryMarkerInTimeOrderAndAJumpBackRearmsThem) {
    auto asset = timeline(10.0, {3.0, 1.0});
    auto track = std::make_unique<SignalTrack>();
    track->markers.push_back(marker_at(2.0));
    const TrackAsset& signals = *track;
    asset->tracks.push_back(std::move(track));
    PlayableDirector& d = director(asset, DirectorUpdateMode::GameTime);
    d.set_binding(signals, Handle<Object>(&d.owner()));
    d.play();
    engine.step(5.0f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(recorder->at, (std::vector<double>{5.0, 5.0, 5.0}));

    d.set_time(1.5);
    engine.step(1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{1.0, 2.0, 3.0, 2.0}));
    engine.step(1.0f);
    EXPECT_EQ(recorder->heard, (std::vector<double>{1.0, 2.0, 3.0, 2.0, 3.0}));
}

TEST_F(DirectorTest, WrapModesAtTheEnd) {
    {
        SCOPED_TRACE("none: stops at the end and removes nothing");
        PlayableDirector& d = director(timeline(1.0, {1.0}), DirectorUpdateMode::GameTime, DirectorWrapMode::None);
        d.play();
        EXPECT_EQ(d.output_count(), 1);
        engine.step(0.6f);
        engine.step(0.6f);
        EXPECT_EQ(d.state(), PlayState::Stopped);
        EXPECT_DOUBLE_EQ(d.time(), 1.0);
        EXPECT_EQ(recorder->heard, std::vector<double>{1.0}) << "the end is passed";
        EXPECT_EQ(d.output_count(), 1);
        EXPECT_NE(d.playable_asset(), nullptr);
        engine.step(0.6f);
        EXPECT_EQ(recorder->heard.size(), 1u);
    }
    {
        SCOPED_TRACE("loop: goes round and passes the markers again");
        PlayableDirector& d = director(timeline(1.0, {0.5}), DirectorUpdateMode::GameTime, DirectorWrapMode::Loop);
        d.play();
        for (int i = 0; i < 5; ++i) engine.step(0.4f);
        EXPECT_EQ(recorder->heard, (std::vector<double>{0.5, 0.5}));
        EXPECT_NEAR(d.time(), 0.0, 1e-6);
        EXPECT_EQ(d.state(), PlayState::Playing);
    }
    {
        SCOPED_TRACE("stop: back to the start, graph released");
        PlayableDirector& d = director(timeline(1.0, {}), DirectorUpdateMode::GameTime, DirectorWrapMode::Hold);
        d.play();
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
    engine.step(1.0f);
    EXPECT_TRUE(buttons.active_self()) << "an unbound track drives nothing";
    EXPECT_TRUE(heard.heard.empty());

    d.set_binding(home, Handle<Object>(&animator));
    EXPECT_EQ(d.binding(home), &animator);
    d.set_time(0.0);
    engine.step(0.3f);
    EXPECT_TRUE(buttons.active_self()) << "before the clip";
    EXPECT_EQ(heard.heard, std::vector<double>{0.2}) << "the track's markers reach the bound object";
    EXPECT_TRUE(recorder->heard.empty()) << "not the director's";
    engine.step(0.3f);
    EXPECT_FALSE(buttons.active_self());
}

class Listener final : public Component {
public:
    std::vector<std::string> calls;
    void Say(std::string word) { calls.push_back(word); }
    void Fail() { throw std::runtime_error("reaction broke"); }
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
    const std::string go = content.asset("SignalAsset", "Go");
    const std::string other = content.asset("SignalAsset", "Other");
    const std::string asset = content.asset("TimelineAsset", "Intro",
                                            R"({"duration": 2,
        "tracks": [{"$type": "SignalTrack", "name": "Signals", "markers": [
            {"$type": "SignalEmitter", "time": 1.0, "asset": {"asset": ")" +
                                                go + R"("}},
            {"$type": "SignalEmitter", "time": 1.5, "asset": {"asset": ")" +
                                                other + R"("}}]}]})");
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
    d->set_binding(*d->playable_asset()->tracks[0], Handle<Object>(object.get_component<SignalReceiver>()));

    LogCapture log;
    d->play();
    harness.frames(30, 0.1f);
    EXPECT_EQ(object.get_component<Listener>()->calls, std::vector<std::string>{"run"});
    EXPECT_TRUE(log.contains("reaction broke"));
}

}  // namespace
}  // namespace plat::testing
