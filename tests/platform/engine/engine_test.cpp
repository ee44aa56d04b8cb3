/*
 * Steps an engine frame by frame and compares what happened with expected phases, logs, counts and
 * times. Most tests use the engine and trace of the EngineTest fixture, and hook in small modules
 * or components that record when they are called. The tests at the end build their own Engine in
 * an inner block, because only one can exist at a time and some of their checks must follow its
 * destruction. Several tables carry state from row to row, so the order of their rows matters.
 */
#include "platform/engine/engine.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/console.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

using Log = std::vector<std::string>;

// Call it only while a phase is running: current_phase() is empty between frames and is
// dereferenced here. A result reads like "Update@1".
std::string where(Engine& e) {
    return std::string(enum_name(*e.current_phase())) + "@" + std::to_string(e.time().frame_count);
}

// Runs actions at given (phase, frame) points, after the engine's own work of that phase.
class Probe : public EngineModule {
public:
    // Actions given for the same phase and frame run in the order they were added.
    void at(Phase phase, std::int64_t frame, std::function<void()> fn) {
        actions_[{phase, frame}].push_back(std::move(fn));
    }
    void on_phase(Phase phase, Engine& engine) override {
        const auto it = actions_.find({phase, engine.time().frame_count});
        if (it == actions_.end()) return;
        // The actions are moved out and their entry erased before any of them runs, so an action
        // may itself call at() without disturbing this loop, and each one runs once.
        auto fns = std::move(it->second);
        actions_.erase(it);
        for (auto& fn : fns) fn();
    }

private:
    std::map<std::pair<Phase, std::int64_t>, std::vector<std::function<void()>>> actions_;
};

class StartProbe : public Component {
public:
    // The string must outlive the component until start() has run, since only its address is kept.
    explicit StartProbe(std::string* seen) : seen_(seen) {}

protected:
    void start() override { *seen_ = where(*engine()); }

private:
    std::string* seen_;
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, WorkPostedInAPhaseIsSeenWhereTheTableSays) {
    using namespace std::chrono_literals;
    Probe& probe = engine.add_module(std::make_unique<Probe>());
    struct Case {
        const char* name;
        Phase posted_in;  // BeginFrame with frame 0: before the first frame
        std::int64_t frame;
        // Starts the work and returns; the slot is filled later, when the work itself runs.
        std::function<void(std::string& seen)> post;
        const char* seen_at;
    };
    // Keeps the started tasks until the test ends, past the frames in which they resume.
    std::vector<async::Task<>> tasks;
    auto post = [&](std::string& seen) { engine.dispatcher().post([&] { seen = where(engine); }); };
    auto after = [&](std::function<async::Task<>()> wait) {
        return [&, wait](std::string& seen) {
            // The coroutine lambda captures nothing and takes what it needs as parameters. The
            // closure is a temporary that is gone after this statement, while parameters are
            // copied into the coroutine frame and stay valid after the co_await.
            tasks.push_back([](std::function<async::Task<>()> w, std::string* out, Engine* e) -> async::Task<> {
                co_await w();
                *out = where(*e);
            }(wait, &seen, &engine));
        };
    };
    // The expected places follow from the phase order within a frame. The pump comes after Update
    // but before LateUpdate, so a post from Update runs in frame 1 and one from LateUpdate waits
    // for frame 2. An item posted while the pump is running also waits for the next pump. Timers
    // come before Update, so a 50 ms timer started in Update of frame 1 can fire in frame 2 at the
    // earliest.
    const Case cases[] = {
        {"post before the first frame", Phase::BeginFrame, 0, post, "MainThreadPump@1"},
        {"post during update", Phase::Update, 1, post, "MainThreadPump@1"},
        {"post from a posted item", Phase::BeginFrame, 0,
         [&](std::string& seen) { engine.dispatcher().post([&] { post(seen); }); }, "MainThreadPump@2"},
        {"post during late update", Phase::LateUpdate, 1, post, "MainThreadPump@2"},
        {"next frame awaited in update", Phase::Update, 1, after([] { return async::next_frame(); }),
         "FrameAwaiters@2"},
        {"next frame awaited in late update", Phase::LateUpdate, 1, after([] { return async::next_frame(); }),
         "FrameAwaiters@2"},
        {"two frames awaited in update", Phase::Update, 1, after([] { return async::delay_frames(2); }),
         "FrameAwaiters@3"},
        {"50 ms timer before a 100 ms frame", Phase::BeginFrame, 0, after([] { return async::delay(50ms); }),
         "Timers@1"},
        {"50 ms timer started in update", Phase::Update, 1, after([] { return async::delay(50ms); }), "Timers@2"},
        {"pool job started in update", Phase::Update, 1, after([] { return async::run([] {}); }), "MainThreadPump@2"},
        {"component added by a posted item", Phase::Update, 1,
         [&](std::string& seen) {
             // The pump lies between Start and LateStart, so a component added here still starts
             // in the same frame. One added in LateUpdate has missed both and starts in frame 2.
             engine.dispatcher().post([&] { engine.create_object("late").add_component<StartProbe>(&seen); });
         },
         "LateStart@1"},
        {"component added in late update", Phase::LateUpdate, 1,
         [&](std::string& seen) { engine.create_object("later").add_component<StartProbe>(&seen); }, "Start@2"},
    };
    // Sized once and never grown, because the callbacks keep references and pointers to its
    // elements.
    std::vector<std::string> seen(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Frame 0 rows post right away, before the first step; the probe runs the others from
        // inside their phase.
        if (c.frame == 0) c.post(seen[i]);
        else probe.at(c.posted_in, c.frame, [&, i] { cases[i].post(seen[i]); });
    }
    // The latest expected result comes in frame 3, so four frames cover every row.
    for (int f = 0; f < 4; ++f) engine.step(0.1f);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(seen[i], cases[i].seen_at) << cases[i].name;
}

TEST_F(FrameLoopTest, PhasesRunInOrderAndRenderHandsTheSnapshotOver) {
    struct Recorder : EngineModule {
        // Phases and the snapshot call share one log, which is what shows that the snapshot is
        // filled after the Render phase is announced.
        Log phases;
        void on_phase(Phase phase, Engine&) override { phases.emplace_back(enum_name(phase)); }
        void fill_snapshot(FrameSnapshot& s, Engine&) override {
            phases.emplace_back("fill_snapshot");
            s.quads.push_back(SnapshotQuad{Rect{0, 0, 10, 10}, Color{}, "dot", 1});
        }
    };
    struct Backend : IRenderBackend {
        FrameSnapshot last;
        // Copies the snapshot, as the checks read it after step() has returned.
        void present(const FrameSnapshot& s) override { last = s; }
    };
    Recorder& recorder = engine.add_module(std::make_unique<Recorder>());
    auto backend = std::make_unique<Backend>();
    // Taken before the move; moving a unique_ptr passes on ownership but leaves the object at the
    // same address.
    Backend& b = *backend;
    engine.set_render_backend(std::move(backend));
    EXPECT_EQ(engine.module<Recorder>(), &recorder);
    // No Probe was added to this test's engine, so the lookup finds none.
    EXPECT_EQ(engine.module<Probe>(), nullptr);

    engine.step(0.02f);  // exactly one fixed step
    EXPECT_EQ(recorder.phases, (Log{"BeginFrame", "Input", "Timers", "FixedStep", "Start", "Update", "MainThreadPump",
                                    "FrameAwaiters", "Animation", "LateStart", "LateUpdate", "Camera", "Audio",
                                    "Render", "fill_snapshot", "EndOfFrame"}));
    EXPECT_EQ(b.last.frame, 1);
    EXPECT_EQ(b.last.screen_width, 1440);
    EXPECT_EQ(b.last.screen_height, 3200);
    ASSERT_EQ(b.last.quads.size(), 1u);
    EXPECT_EQ(b.last.quads[0].sprite, "dot");
    // Outside step() there is no current phase.
    EXPECT_EQ(engine.current_phase(), std::nullopt);

    struct Reentrant : Component {
        bool threw = false;
        void update() override {
            // The exception is caught inside update(), so the outer frame can finish and the flag
            // can be checked afterwards.
            try {
                engine()->step(0.1f);
            } catch (const InvalidOperationException&) {
                threw = true;
            }
        }
    };
    Reentrant& r = engine.create_object("r").add_component<Reentrant>();
    engine.step(0.01f);
    EXPECT_TRUE(r.threw) << "a frame cannot run inside a frame";
    EXPECT_THROW(engine.step(-0.1f), ArgumentOutOfRangeException);
    EXPECT_THROW(engine.step(std::numeric_limits<float>::infinity()), ArgumentOutOfRangeException);
    // NaN needs its own check, since every ordering comparison with it is false and a plain test
    // for negative values would let it pass. Zero is a valid step and is used by other tests.
    EXPECT_THROW(engine.step(std::nanf("")), ArgumentOutOfRangeException);
}

TEST_F(FrameLoopTest, OnlyABackEndThatDrawsGetsASnapshotBuilt) {
    struct Filler : EngineModule {
        // Counts the requests for a snapshot, so it shows whether modules are asked at all when
        // nothing is drawn.
        int fills = 0;
        void fill_snapshot(FrameSnapshot& s, Engine&) override {
            ++fills;
            s.quads.push_back(SnapshotQuad{Rect{0, 0, 1, 1}, Color{}, "dot", fills});
        }
    };
    struct Backend : IRenderBackend {
        std::vector<std::size_t> quads_seen;
        void present(const FrameSnapshot& s) override { quads_seen.push_back(s.quads.size()); }
    };
    Filler& filler = engine.add_module(std::make_unique<Filler>());

    for (int f = 0; f < 3; ++f) engine.step(0.02f);
    EXPECT_EQ(engine.snapshots_built(), 0) << "headless, the NullBackend gets none";
    EXPECT_EQ(filler.fills, 0);

    auto backend = std::make_unique<Backend>();
    Backend& b = *backend;
    engine.set_render_backend(std::move(backend));
    for (int f = 0; f < 2; ++f) engine.step(0.02f);
    EXPECT_EQ(engine.snapshots_built(), 2);
    // Each fill adds one quad; a snapshot carried over from the frame before would make the second
    // count 2.
    EXPECT_EQ(b.quads_seen, (std::vector<std::size_t>{1, 1})) << "each frame's snapshot starts empty";

    engine.set_render_backend(nullptr);  // back to headless
    engine.step(0.02f);
    // Both counters must stay at 2: passing null stops the building of snapshots again.
    EXPECT_EQ(engine.snapshots_built(), 2);
    EXPECT_EQ(filler.fills, 2);
}

TEST_F(FrameLoopTest, TimeScaleZeroStopsScaledTimeOnly) {
    struct FixedCounter : Component {
        int steps = 0;
        float delta_seen = 0.0f;
        void fixed_update() override {
            ++steps;
            // Read inside the fixed step, where time().delta differs from the frame's delta.
            delta_seen = engine()->time().delta;
        }
    };
    FixedCounter& counter = engine.create_object("counter").add_component<FixedCounter>();
    engine.step(0.0f);  // starts it: fixed steps run only for started components
    struct Frame {
        float dt, scale;
        float delta, unscaled_delta, time, unscaled_time;
        int fixed_steps;
    };
    // The fixed step is 0.02, and the unused scaled time carries over. Frame one: 0.05 gives 2
    // steps and leaves 0.01. Frame two: 0.06 gives 3 and leaves nothing. At scale 0 no scaled time
    // is added, so there are no steps. In the last frame 0.02 * 0.5 = 0.01 is too little for one.
    // Scaled time thus ends at 0.11 and unscaled time at 0.22.
    const Frame frames[] = {
        {0.05f, 1.0f, 0.05f, 0.05f, 0.05f, 0.05f, 2},
        {0.05f, 1.0f, 0.05f, 0.05f, 0.10f, 0.10f, 3},  // 0.01 left over + 0.05
        {0.10f, 0.0f, 0.00f, 0.10f, 0.10f, 0.20f, 0},  // paused
        {0.02f, 0.5f, 0.01f, 0.02f, 0.11f, 0.22f, 0},
    };
    // The step that started the counter was frame 1, so the table begins at frame 2.
    std::int64_t n = 1;
    for (const Frame& f : frames) {
        ++n;
        engine.set_time_scale(f.scale);
        // The counter runs on through the whole table, so each row checks the difference.
        const int before = counter.steps;
        engine.step(f.dt);
        const Time& t = engine.time();
        EXPECT_EQ(t.frame_count, n);
        EXPECT_FLOAT_EQ(t.delta, f.delta) << "frame " << n;
        EXPECT_FLOAT_EQ(t.unscaled_delta, f.unscaled_delta) << "frame " << n;
        // The totals are sums of rounded floats, so they are compared with a tolerance.
        EXPECT_NEAR(t.time, f.time, 1e-6f) << "frame " << n;
        EXPECT_NEAR(t.unscaled_time, f.unscaled_time, 1e-6f) << "frame " << n;
        // Realtime follows the sum of the steps passed in, not a wall clock, which keeps the
        // result repeatable.
        EXPECT_NEAR(t.realtime_since_startup, f.unscaled_time, 1e-6) << "frame " << n;
        EXPECT_EQ(counter.steps - before, f.fixed_steps) << "frame " << n;
    }
    EXPECT_EQ(counter.delta_seen, 0.02f) << "delta inside a fixed step is the fixed delta";
    // Zero is allowed and pauses scaled time; a negative scale is refused.
    EXPECT_THROW(engine.set_time_scale(-1.0f), ArgumentOutOfRangeException);
}

TEST_F(FrameLoopTest, OperatingSystemNoticesArriveInTheNextFrame) {
    quiet(*traced("A").get_component<Tracer>());
    // Never appears in the expected logs below: an inactive object gets no notices.
    SceneObject& off = traced("Off");
    off.set_active(false);
    std::vector<std::string> links;
    engine.application().on_deep_link.add_listener([&](std::string url) { links.push_back(url); });
    // Empties the log, so that entries from the setup do not count towards the first row.
    trace.take();

    Application& app = engine.application();
    // Each row starts from the state the row before it left. The first shows that a notice reaches
    // a component even before its start(). In the second, the repeated pause and the focus loss
    // change nothing, so a single pause notice arrives.
    const struct {
        const char* name;
        std::function<void()> inject;
        Log expected;
    } frames[] = {
        {"focus lost", [&] { app.inject_focus(false); }, {"A.focus(false)", "A.start"}},
        {"pause twice, focus lost again",
         [&] {
             app.inject_pause(true);
             app.inject_pause(true);
             app.inject_focus(false);
         },
         {"A.pause(true)"}},
        {"resume and focus",
         [&] {
             app.inject_pause(false);
             app.inject_focus(true);
         },
         {"A.pause(false)", "A.focus(true)"}},
        {"quit", [&] { app.quit(); }, {"A.quit"}},
        {"quit handled once", [] {}, {}},
    };
    for (const auto& f : frames) {
        f.inject();
        // Injecting only queues a notice; nothing may reach a component until the engine steps.
        EXPECT_EQ(trace.log, Log{}) << f.name << ": nothing before the frame";
        engine.step(0.001f);
        EXPECT_EQ(trace.take(), f.expected) << f.name;
    }
    EXPECT_TRUE(app.quit_requested());
    EXPECT_TRUE(app.has_focus());

    app.inject_deep_link("dasher://shop");
    // A deep link waits for the next frame like the other notices.
    EXPECT_TRUE(links.empty());
    engine.step(0.001f);
    EXPECT_EQ(links, (std::vector<std::string>{"dasher://shop"}));
    EXPECT_EQ(app.launch_url(), "dasher://shop");
}

TEST_F(FrameLoopTest, FindObjectsOfTypeSkipsInactiveObjects) {
    SceneObject& a = traced("A");
    SceneObject& b = traced("B");
    // D sits below A and C below B, so turning B off must hide C as well.
    traced("D", &a.transform());
    traced("C", &b.transform());
    b.set_active(false);
    auto tags = [](const std::vector<Tracer*>& list) {
        std::vector<std::string> out;
        for (Tracer* t : list) out.push_back(t->tag);
        return out;
    };
    EXPECT_EQ(tags(engine.find_objects_of_type<Tracer>()), (std::vector<std::string>{"A", "D"}));
    // The order is each root followed by its children, not the order of creation, which was A, B,
    // D, C.
    EXPECT_EQ(tags(engine.find_objects_of_type<Tracer>(true)), (std::vector<std::string>{"A", "D", "B", "C"}));
    a.set_active(false);
    // With both roots off nothing is active, so the default search gives null and only the one
    // including inactive objects finds A.
    EXPECT_EQ(engine.find_object_of_type<Tracer>(), nullptr);
    EXPECT_EQ(engine.find_object_of_type<Tracer>(true)->tag, "A");
}

TEST_F(FrameLoopTest, UnloadingTheSceneKeepsPersistentRoots) {
    SceneObject& kept = traced("Kept");
    SceneObject& child = traced("Child", &kept.transform());
    traced("Level");
    for (Tracer* t : engine.find_objects_of_type<Tracer>()) quiet(*t);
    ConsoleCapture console;
    engine.scenes().dont_destroy_on_load(kept);
    // Refused with one console line, because the child is not a root. It is still kept, through
    // its parent.
    engine.scenes().dont_destroy_on_load(child);
    EXPECT_EQ(console.lines().size(), 1u) << "only roots can be kept";
    // Only Level is left; a kept root moves from roots() to persistent_roots().
    EXPECT_EQ(engine.scenes().roots().size(), 1u);
    EXPECT_EQ(engine.scenes().persistent_roots(), (std::vector<SceneObject*>{&kept}));
    trace.take();

    // The objects do not go at once: in the next step Level still gets its start before it is
    // disabled and destroyed.
    engine.scenes().unload_scene();
    engine.step(0.001f);
    EXPECT_EQ(trace.take(), (Log{"Kept.start", "Child.start", "Level.start", "Level.disable", "Level.destroy"}));
    EXPECT_TRUE(engine.scenes().roots().empty());
    EXPECT_TRUE(engine.scenes().is_persistent(child));

    int ran = 0;
    // The first mark runs this hook, the second mark does not run it again, and the hook added
    // afterwards runs on being added: 1 + 0 + 1 = 2.
    engine.scenes().add_after_first_scene_loaded([&](Engine&) { ++ran; });
    engine.scenes().mark_first_scene_loaded();
    engine.scenes().mark_first_scene_loaded();
    engine.scenes().add_after_first_scene_loaded([&](Engine&) { ++ran; });
    EXPECT_EQ(ran, 2) << "once each; a late hook runs at once";
}

// The engine keeps each type's module lookup: a module added after a lookup, and one gone in the
// engine's teardown (last added first), must show in the next one.
TEST(EngineModuleTest, LookupsFollowTheModulesAddedAndRemoved) {
    // First and Second both derive from Base, so a lookup of Base can match either.
    struct Base : EngineModule {};
    struct First : Base {};
    struct Second : Base {};
    struct Seen {
        // Both begin as true, so the final checks fail if the destructor below never writes them.
        bool second = true, base = true;
    };
    // Added first, so destroyed last: it looks the others up once they are gone.
    struct Watcher : EngineModule {
        Watcher(Engine& e, Seen& s) : engine(e), seen(s) {}
        ~Watcher() override {
            // Runs while the engine is being destroyed, so module() must still work then and must
            // not return a module that is already gone.
            seen.second = engine.module<Second>() != nullptr;
            seen.base = engine.module<Base>() != nullptr;
        }
        Engine& engine;
        Seen& seen;
    };
    // Declared outside the block because the watcher writes to it during the engine's destruction.
    Seen seen;
    {
        Engine engine;
        // These lookups come first on purpose: an empty result that was kept must not hide the
        // modules added below.
        EXPECT_EQ(engine.module<First>(), nullptr);
        EXPECT_EQ(engine.module<Base>(), nullptr);
        engine.add_module(std::make_unique<Watcher>(engine, seen));
        First& first = engine.add_module(std::make_unique<First>());
        EXPECT_EQ(engine.module<First>(), &first) << "added after a lookup that found none";
        EXPECT_EQ(engine.module<Base>(), &first);
        Second& second = engine.add_module(std::make_unique<Second>());
        EXPECT_EQ(engine.module<Second>(), &second);
        EXPECT_EQ(engine.module<Base>(), &first) << "the first module that is one";
        EXPECT_EQ(engine.module<First>(), &first);
    }
    EXPECT_FALSE(seen.second) << "a module destroyed before the lookup";
    EXPECT_FALSE(seen.base);
}

// A teardown callback may move a root that has not gone yet below one that goes before it (a
// pool taking back its copies): the moved root goes with its new parent, once.
TEST(EngineTeardownTest, ARootMovedBelowAnEarlierOneByACallbackGoesOnce) {
    struct Mover : Component {
        Transform* moved = nullptr;
        Transform* under = nullptr;
        void on_destroy() override { moved->set_parent(under); }
    };
    struct Counted : Component {
        int* destroyed = nullptr;
        void on_destroy() override { ++*destroyed; }
    };
    // Outlives the engine, whose teardown raises it.
    int destroyed = 0;
    {
        Engine engine;
        SceneObject& first = engine.create_object("First");
        SceneObject& second = engine.create_object("Second");
        SceneObject& third = engine.create_object("Third");
        auto& mover = first.add_component<Mover>();
        // When First goes, its callback puts Third below Second. Second then takes Third with it,
        // so Third must not be destroyed again as a root of its own. A count of 2 would mean it
        // went twice, 0 that it was lost.
        mover.moved = &third.transform();
        mover.under = &second.transform();
        third.add_component<Counted>().destroyed = &destroyed;
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(EngineInstallTest, OneEngineAtATimeWithItsRuntime) {
    // Holds only if earlier tests in the same process have destroyed their engines.
    EXPECT_EQ(Engine::try_current(), nullptr);
    EXPECT_THROW(Engine::current(), InvalidOperationException);
    {
        EngineConfig config;
        config.seed = 42;
        config.screen_width = 720;
        Engine engine(config);
        EXPECT_EQ(&Engine::current(), &engine);
        EXPECT_EQ(async::Runtime::try_current(), &engine.runtime());
        // The constructor throws, and that failure must not uninstall the running engine.
        EXPECT_THROW(Engine{}, InvalidOperationException);
        EXPECT_EQ(&Engine::current(), &engine) << "a refused engine leaves the installed one";
        EXPECT_EQ(engine.screen().width(), 720);
        // The same seed gives the same first number as a separate generator, so the engine must
        // not draw from its own before this point.
        EXPECT_EQ(engine.random().next_uint(), GlobalRandom(42).next_uint());

        Layers& layers = engine.layers();
        EXPECT_EQ(layers.name_to_layer("Ramp"), 10);
        EXPECT_EQ(layers.name_to_layer("Nope"), -1);
        EXPECT_EQ(layers.layer_to_name(3), "");
        // An unknown name adds no bit: UI is layer 5 and Ground layer 9, so the mask is 32 + 512 =
        // 544.
        EXPECT_EQ(layers.mask({"UI", "Ground", "Nope"}), (1u << 5) | (1u << 9));
        EXPECT_THROW(engine.quality().set_level(99), ArgumentOutOfRangeException);
        EXPECT_TRUE(engine.application().is_playing());
    }
    // Destroying the engine uninstalls both it and its runtime, which lets another one be created.
    EXPECT_EQ(Engine::try_current(), nullptr);
    EXPECT_EQ(async::Runtime::try_current(), nullptr);
}

}  // namespace
}  // namespace plat::testing
