/*
 * Invokes events and compares a log of the calls with the expected one, covering listener order,
 * edits during an invoke, destroyed targets and failures. Persistent listeners reach a component
 * method by its name, while code listeners are plain functions; both write to the fixture's log.
 * The fixture registers Receiver and points its static log at that log before a test body runs.
 */
#include "platform/engine/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/console.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

using Log = std::vector<std::string>;

class Receiver : public Component {
public:
    // Shared by all receivers and set again for each test, since the log it points to lives in the
    // fixture.
    static inline Log* log = nullptr;
    void Hit(int n) { log->push_back(owner().name() + ".Hit(" + std::to_string(n) + ")"); }
    // This string is the name that add_persistent must use to reach the method.
    static void reflect(TypeBuilder<Receiver>& t) { t.method("Hit", &Receiver::Hit); }
};

class EventTest : public EngineTest {
protected:
    EventTest() {
        Receiver::log = &log;
        engine.type_registry().component<Receiver>("Receiver");
    }
    Receiver& receiver(const std::string& name) { return engine.create_object(name).add_component<Receiver>(); }
    std::function<void(int)> code(const std::string& name) {
        return [this, name](int n) { log.push_back(name + "(" + std::to_string(n) + ")"); };
    }
    Log log;
};

TEST_F(EventTest, AuthoredListenersRunFirstThenCodeListenersInOrder) {
    EngineEvent<int> event;
    event.add_listener(code("first"));
    event.add_persistent(Handle<Object>(receiver("R1")), "Hit", 7);  // its own argument
    event.add_persistent(Handle<Object>(receiver("R2")), "Hit");     // the event's argument
    event.add_listener(code("second"));
    // R1 keeps its stored 7 while R2 gets the 3 passed here; both run before "first", although
    // that was added earlier.
    event.invoke(3);
    EXPECT_EQ(log, (Log{"R1.Hit(7)", "R2.Hit(3)", "first(3)", "second(3)"}));
}

TEST_F(EventTest, ChangesDuringAnInvokeFollowTheRules) {
    struct Case {
        const char* name;
        std::function<void(EngineEvent<int>&, Log&)> build;
        Log first_invoke, second_invoke;
    };
    const Case cases[] = {
        {"a listener added during an invoke runs from the next one",
         [this](EngineEvent<int>& e, Log&) {
             e.add_listener([this, &e](int) {
                 log.push_back("adder");
                 // Only code listeners added so far are counted: 1 in the first invoke, so one is
                 // added, and 2 in the second, so no more are.
                 if (e.listener_count() == 1) e.add_listener(code("added"));
             });
         },
         {"adder"},
         {"adder", "added(2)"}},
        {"a listener removed during an invoke is not called after",
         [this](EngineEvent<int>& e, Log&) {
             // The remover must be added before its victim, whose id is not known yet. The shared
             // value is filled in below, before any invoke reads it.
             auto victim = std::make_shared<ListenerId>(0);
             e.add_listener([this, &e, victim](int) {
                 log.push_back("remover");
                 e.remove_listener(*victim);
             });
             *victim = e.add_listener(code("victim"));
         },
         {"remover"},
         {"remover"}},
        {"remove_all_listeners keeps the authored ones",
         [this](EngineEvent<int>& e, Log&) {
             e.add_persistent(Handle<Object>(receiver("R")), "Hit");
             // The authored listener has already run by now; "gone" comes later in the same invoke
             // and must be skipped.
             e.add_listener([&e](int) { e.remove_all_listeners(); });
             e.add_listener(code("gone"));
         },
         {"R.Hit(1)"},
         {"R.Hit(2)"}},
    };
    for (const Case& c : cases) {
        // A new event for each row; it outlives both invokes, as the listeners hold references to
        // it.
        EngineEvent<int> event;
        log.clear();
        c.build(event, log);
        event.invoke(1);
        EXPECT_EQ(log, c.first_invoke) << c.name;
        log.clear();
        event.invoke(2);
        EXPECT_EQ(log, c.second_invoke) << c.name;
    }
}

TEST_F(EventTest, GoneTargetsAreSkippedAndFailuresPropagate) {
    EngineEvent<int> event;
    Receiver& doomed = receiver("Doomed");
    event.add_persistent(Handle<Object>(doomed), "Hit");
    event.add_persistent(Handle<Object>(receiver("Kept")), "Hit");
    // An id that was never given out is reported as false, without throwing.
    EXPECT_FALSE(event.remove_listener(12345));

    doomed.owner().destroy();
    event.invoke(1);
    EXPECT_EQ(log, (Log{"Doomed.Hit(1)", "Kept.Hit(1)"})) << "still there until the end of the frame";
    // Ends a frame, which is when the destroyed object really goes; from then on its listener is
    // skipped.
    engine.step(0.0f);
    log.clear();
    event.invoke(2);
    EXPECT_EQ(log, (Log{"Kept.Hit(2)"}));

    ConsoleCapture console;
    EngineEvent<> bad;
    bad.add_persistent(Handle<Object>(receiver("NoSuch")), "Missing");
    // A missing method does not throw; it leaves one console line that names the method.
    bad.invoke();
    ASSERT_EQ(console.lines().size(), 1u) << "a listener calling a method that does not exist is reported";
    EXPECT_NE(console.texts()[0].find("Missing"), std::string::npos);

    EngineEvent<int> failing;
    failing.add_listener([](int) { throw InvalidOperationException("listener failed"); });
    failing.add_listener(code("after"));
    log.clear();
    // The exception leaves invoke() at once, so the listener after it does not run.
    EXPECT_THROW(failing.invoke(1), InvalidOperationException);
    EXPECT_TRUE(log.empty());

    EngineEvent<int> copy = event;
    // Added to the copy only, so invoking the original must not log it.
    copy.add_listener(code("copy only"));
    log.clear();
    event.invoke(3);
    EXPECT_EQ(log, (Log{"Kept.Hit(3)"})) << "a copy is independent";
}

}  // namespace
}  // namespace plat::testing
