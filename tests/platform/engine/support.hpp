/*
 * Records lifecycle callbacks as text so that tests can compare their exact order. A component
 * writes each callback to one static sink, which the fixture points at its own trace while a test
 * runs. A test builds objects on the fixture's engine, drives it and takes the lines logged so
 * far. All tracers share the sink, so callbacks from different objects land in one sequence.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat::testing {

// Callback names in call order, taken in chunks by the tests.
struct Trace {
    std::vector<std::string> log;
    void add(std::string entry) { log.push_back(std::move(entry)); }
    // Hands over the entries and leaves the log empty, so the next call returns just what was
    // logged in between.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

// Logs "<tag>.<callback>" for every lifecycle callback (per-frame ones too).
class Tracer : public Component {
public:
    static inline Trace* sink = nullptr;

    Tracer() = default;
    explicit Tracer(std::string tag) : tag(std::move(tag)) {}

    std::string tag;
    bool log_frames = true;  // update / late_update / fixed_update

    static void reflect(TypeBuilder<Tracer>& t) {
        t.field("tag", &Tracer::tag).field("log_frames", &Tracer::log_frames);
    }

protected:
    void awake() override { log("awake"); }
    void on_enable() override { log("enable"); }
    void start() override { log("start"); }
    void update() override {
        if (log_frames) log("update");
    }
    void late_update() override {
        if (log_frames) log("late");
    }
    void fixed_update() override {
        if (log_frames) log("fixed");
    }
    void on_disable() override { log("disable"); }
    void on_destroy() override { log("destroy"); }
    void on_app_pause(bool paused) override { log(paused ? "pause(true)" : "pause(false)"); }
    void on_app_focus(bool focused) override { log(focused ? "focus(true)" : "focus(false)"); }
    void on_app_quit() override { log("quit"); }

private:
    void log(const char* what) {
        // An untagged tracer falls back to its object's name: on an object "A", awake logs
        // "A.awake". With no sink the call does nothing.
        if (sink) sink->add((tag.empty() ? owner().name() : tag) + "." + what);
    }
};

// An engine with Tracer registered and its trace installed.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Tracer::sink = &trace;
        engine.type_registry().component<Tracer>("Tracer");
    }
    // The sink is cleared before the members are destroyed, so callbacks fired while the engine is
    // torn down are not logged.
    ~EngineTest() override { Tracer::sink = nullptr; }

    // An object with a Tracer tagged with its name.
    SceneObject& traced(const std::string& name, Transform* parent = nullptr) {
        SceneObject& o = engine.create_object(name, parent);
        o.add_component<Tracer>(name);
        return o;
    }
    Tracer& quiet(Tracer& t) {
        t.log_frames = false;
        return t;
    }

    Trace trace;
    Engine engine;
};

}  // namespace plat::testing
