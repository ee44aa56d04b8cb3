/*
 * Drives a scene object engine through small hierarchies and compares what it does with exact
 * expectations. The lifecycle tests act on objects that carry a Tracer, step the engine, and
 * compare the callback log taken since the last look, so order and extra calls both count. The
 * transform tests check poses, sibling order, component lookup and change stamps against values
 * worked out by hand or by a plain recomputation. Most tests run a table of cases in which lambdas
 * mutate the same objects one after another, so the rows depend on those before them. Destruction
 * of live objects takes effect in a later engine step, which is why tables that rebuild their
 * objects end each round with a zero-length step.
 */
#include "platform/engine/scene_object.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/console.hpp"
#include "platform/base/math.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

using Log = std::vector<std::string>;

// One action and the callbacks it must run, in order.
struct Step {
    const char* name;
    std::function<void()> act;
    // Compared as a whole list, so a missing, extra or reordered callback fails the step; an empty
    // list demands silence.
    Log expected;
};

// The first take throws away what the setup logged. Each later take empties the log again, so a
// step is judged by its own callbacks alone, while the state of the objects carries over from step
// to step.
void run_steps(Trace& trace, const std::vector<Step>& steps) {
    trace.take();
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(trace.take(), s.expected) << s.name;
    }
}

// A detached template A > B > C, each with a Tracer tagged with its letter.
std::unique_ptr<SceneObject> three_level_template(bool b_active = true) {
    // Names and tags are the same letters, so a log entry such as "B.awake" points straight at the
    // object. B's flag is set before C exists, which makes no difference here because a detached
    // tree runs no callbacks.
    auto a = SceneObject::create_detached("A");
    a->add_component<Tracer>("A");
    SceneObject& b = a->create_child("B");
    b.add_component<Tracer>("B");
    b.set_active(b_active);
    b.create_child("C").add_component<Tracer>("C");
    return a;
}

class LifecycleTest : public EngineTest {};

// Each case gets a fresh template and holder. Waking is checked twice: right after the copy is
// made, and again after the holder has been switched on.
TEST_F(LifecycleTest, InstantiateWakesAndEnablesWhatIsActiveInTheHierarchy) {
    struct Case {
        const char* name;
        bool b_active;
        bool parent_active;
        Log on_instantiate;
        // Empty both when the copy is already awake and when its own inactive B holds the rest of
        // the tree back.
        Log on_parent_activated;
    };
    const Case cases[] = {
        {"active tree at the root",
         true,
         true,
         {"A.awake", "A.enable", "B.awake", "B.enable", "C.awake", "C.enable"},
         {}},
        {"under an inactive parent: nothing until it is active",
         true,
         false,
         {},
         {"A.awake", "A.enable", "B.awake", "B.enable", "C.awake", "C.enable"}},
        {"inactive middle object keeps its subtree asleep", false, true, {"A.awake", "A.enable"}, {}},
    };
    for (const Case& c : cases) {
        auto tmpl = three_level_template(c.b_active);
        // Building the template should log nothing, but this test only asserts that at the very
        // end; here the log is just emptied so the case starts clean.
        trace.take();
        SceneObject& holder = engine.create_object("Holder");
        holder.set_active(c.parent_active);
        // A null parent puts the copy at the root, so the holder matters only in the case where it
        // is inactive.
        SceneObject& copy = engine.instantiate(*tmpl, c.parent_active ? nullptr : &holder.transform());
        EXPECT_EQ(trace.take(), c.on_instantiate) << c.name;
        EXPECT_EQ(copy.name(), "A(Clone)") << c.name;
        EXPECT_TRUE(tmpl->get_component<Tracer>()) << c.name << ": the template is untouched";
        // For the two cases with an active holder this writes the value it already has, and the
        // expected log is empty.
        holder.set_active(true);
        EXPECT_EQ(trace.take(), c.on_parent_activated) << c.name;
        copy.destroy();
        holder.destroy();
        // Destruction is carried out by the step, so a zero-length one removes both objects before
        // the next case. The take after it drops their disable and destroy entries.
        engine.step(0.0f);
        trace.take();
    }
    // The last template was freed at the end of the loop body, after the final take, so a callback
    // run by its destruction would show up here.
    EXPECT_TRUE(trace.log.empty()) << "detached templates never get callbacks";
}

// One long sequence on a chain P > Q > R with S as a second child of P. A callback is expected
// only where an object's effective state flips, not where a flag is merely written.
TEST_F(LifecycleTest, ActivationCascadesThroughObjectsWhoseStateChanges) {
    SceneObject& p = traced("P");
    SceneObject& q = traced("Q", &p.transform());
    SceneObject& r = traced("R", &q.transform());
    SceneObject& s = engine.create_object("S", &p.transform());
    // S is switched off before it gets its Tracer, so the component has not been woken when the
    // sequence starts. That is what lets a later step see awake and enable together.
    s.set_active(false);
    s.add_component<Tracer>("S");
    Tracer& rt = *r.get_component<Tracer>();

    // The steps must stay in this order. For example, Q's own flag is cleared while P is off, so
    // turning P on gives P.enable alone; Q and R follow only when Q's flag is set again.
    run_steps(trace, {
                         {"deactivate the top", [&] { p.set_active(false); }, {"P.disable", "Q.disable", "R.disable"}},
                         {"write the same value", [&] { p.set_active(false); }, {}},
                         {"deactivate a child of an inactive parent", [&] { q.set_active(false); }, {}},
                         {"activate the top: the inactive child stays off", [&] { p.set_active(true); }, {"P.enable"}},
                         {"activate the child", [&] { q.set_active(true); }, {"Q.enable", "R.enable"}},
                         {"first activation wakes", [&] { s.set_active(true); }, {"S.awake", "S.enable"}},
                         {"disable a component", [&] { rt.set_enabled(false); }, {"R.disable"}},
                         {"disable it again", [&] { rt.set_enabled(false); }, {}},
                         {"deactivate with a disabled component",
                          [&] { p.set_active(false); },
                          {"P.disable", "Q.disable", "S.disable"}},
                         {"enable a component of an inactive object", [&] { rt.set_enabled(true); }, {}},
                         {"reactivate", [&] { p.set_active(true); }, {"P.enable", "Q.enable", "R.enable", "S.enable"}},
                         {"reparent under an inactive object",
                          [&] {
                              // S goes off first and logs S.disable; R is still on under the
                              // active Q at that point, so moving it below S is what logs
                              // R.disable.
                              s.set_active(false);
                              r.transform().set_parent(&s.transform());
                          },
                          {"S.disable", "R.disable"}},
                     });
    // R's own flag and its component's enabled flag are both still set; only the inactive parent S
    // makes the combined answers false.
    EXPECT_FALSE(r.active_in_hierarchy());
    EXPECT_TRUE(r.active_self());
    EXPECT_FALSE(rt.is_active_and_enabled());
}

// The answer of active_in_hierarchy is kept between changes: every change of an active flag or
// a parent anywhere up the chain must show at once, in the query and in the frame's update pass.
TEST_F(LifecycleTest, ActiveInTheHierarchyFollowsEveryChangeUpTheChain) {
    SceneObject& a = traced("A");
    SceneObject& b = traced("B", &a.transform());
    SceneObject& c = traced("C", &b.transform());
    SceneObject& off = traced("Off");
    off.set_active(false);
    auto tmpl = SceneObject::create_detached("T");
    // Both stay null until the cases that fill them have run, and the comparison loop skips them
    // until then.
    SceneObject* attached = nullptr;
    SceneObject* made = nullptr;
    struct Case {
        const char* name;
        std::function<void()> act;
        // The state expected of C after the change. In the last two rows C is back under an active
        // B, so it stays true while other objects are added under Off.
        bool c_active;
    };
    const Case cases[] = {
        {"grandparent off", [&] { a.set_active(false); }, false},
        {"grandparent on", [&] { a.set_active(true); }, true},
        {"parent off", [&] { b.set_active(false); }, false},
        {"middle object moved to the root while off", [&] { c.transform().set_parent(nullptr); }, true},
        {"moved under an inactive object", [&] { c.transform().set_parent(&off.transform()); }, false},
        {"that object turned on", [&] { off.set_active(true); }, true},
        {"that object turned off", [&] { off.set_active(false); }, false},
        {"moved back under the inactive parent", [&] { c.transform().set_parent(&b.transform()); }, false},
        {"the parent on again", [&] { b.set_active(true); }, true},
        {"a child made under an inactive object", [&] { made = &off.create_child("M"); }, true},
        {"a tree attached under an inactive object",
         [&] { attached = &engine.attach(std::move(tmpl), &off.transform()); }, true},
    };
    // The uncached answer: an object is active when its own flag and that of each ancestor are
    // set. The engine's reply must agree with this walk for every object, not just for C.
    const auto reference = [](const SceneObject& o) {
        for (const SceneObject* p = &o; p; p = p->parent())
            if (!p->active_self()) return false;
        return true;
    };
    Tracer& ct = *c.get_component<Tracer>();
    for (const Case& k : cases) {
        // Asked before each change, so that a kept answer would be stale after it.
        for (SceneObject* o : {&a, &b, &c, &off}) (void)o->active_in_hierarchy();
        k.act();
        EXPECT_EQ(c.active_in_hierarchy(), k.c_active) << k.name;
        EXPECT_EQ(ct.is_active_and_enabled(), k.c_active) << k.name;
        for (SceneObject* o : {&a, &b, &c, &off, made, attached})
            if (o) {
                EXPECT_EQ(o->active_in_hierarchy(), reference(*o)) << k.name << ": " << o->name();
            }
        // Drops the enable and disable entries caused by the change, so the log taken after the
        // step holds that frame alone.
        trace.take();
        engine.step(0.001f);
        const Log frame = trace.take();
        // The update pass must agree with the query: exactly one C.update in a frame where C is
        // active and none otherwise. A count is used because the other objects' entries vary from
        // row to row.
        EXPECT_EQ(std::count(frame.begin(), frame.end(), "C.update"), k.c_active ? 1 : 0) << k.name;
    }
    // Off was last turned off by a row above, so both late arrivals are inactive through it
    // although their own flags are set. Turning Off on must reach them as well.
    EXPECT_FALSE(made->active_in_hierarchy());
    EXPECT_FALSE(attached->active_in_hierarchy());
    off.set_active(true);
    EXPECT_TRUE(made->active_in_hierarchy());
    EXPECT_TRUE(attached->active_in_hierarchy());

    auto detached = SceneObject::create_detached("D");
    SceneObject& d1 = detached->create_child("D1");
    EXPECT_TRUE(d1.active_in_hierarchy());
    detached->set_active(false);
    EXPECT_FALSE(d1.active_in_hierarchy()) << "detached trees follow the flags too";
}

// Adds a traced component to its own object in the first frame's update or late update.
class Spawner : public Component {
public:
    // The flag picks which of the two passes does the spawning, and also the tag of what is
    // spawned: "L" from late update, "N" from update.
    explicit Spawner(bool in_late) : in_late_(in_late) {}

protected:
    void update() override {
        if (!in_late_ && !done_) spawn();
    }
    void late_update() override {
        if (in_late_ && !done_) spawn();
    }

private:
    void spawn() {
        // Set before the component is added, so the spawn happens once even though the callbacks
        // run every frame.
        done_ = true;
        owner().add_component<Tracer>(in_late_ ? "L" : "N");
    }
    bool in_late_;
    bool done_ = false;
};

// Follows components that appear in the middle of a frame. Awake and enable come at once when a
// component is added, while start waits for the next start pass, and update and late update wait
// for start.
TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateInTheNextStartPass) {
    // Short frames: no fixed step falls in this test.
    SceneObject& a = traced("A");
    // The two spawners write nothing to the log themselves; they show only through the Tracers
    // they add to A.
    a.add_component<Spawner>(false);
    a.add_component<Spawner>(true);
    EXPECT_EQ(trace.take(), (Log{"A.awake", "A.enable"}));

    engine.step(0.001f);
    // N arrives during update and is started before the late pass, so it gets N.late but no
    // N.update in this frame. L arrives during the late pass with no start pass left, so it gets
    // neither start nor late until the next frame.
    EXPECT_EQ(trace.take(), (Log{"A.start", "A.update", "N.awake", "N.enable",  // added during the update pass
                                 "N.start",                                     // phase 9 of the same frame
                                 "A.late", "L.awake", "L.enable",               // added during late update
                                 "N.late"}));
    engine.step(0.001f);
    EXPECT_EQ(trace.take(), (Log{"L.start", "A.update", "N.update", "L.update", "A.late", "N.late", "L.late"}));

    // Components are returned in the order they were added: A's own Tracer at 0, N at 1, L at 2.
    Tracer& n = *a.get_components<Tracer>()[1];
    n.set_enabled(false);
    n.set_enabled(true);
    engine.step(0.001f);
    EXPECT_EQ(trace.take(),
              (Log{"N.disable", "N.enable", "A.update", "N.update", "L.update", "A.late", "N.late", "L.late"}))
        << "start never runs twice";

    SceneObject& d = traced("D");
    // Disabled before any frame has run for it, so its start is still owed. The step that follows
    // must not start it; the one after it is enabled must, ahead of that frame's updates.
    d.get_component<Tracer>()->set_enabled(false);
    engine.step(0.001f);
    trace.take();
    d.get_component<Tracer>()->set_enabled(true);
    engine.step(0.001f);
    EXPECT_EQ(trace.take(), (Log{"D.enable", "D.start", "A.update", "N.update", "L.update", "D.update", "A.late",
                                 "N.late", "L.late", "D.late"}))
        << "a component disabled before its start pass starts once it is enabled";
}

// Has late_update only, and attaches a detached tree from it once, if given one.
class LateAttacher : public Component {
public:
    // Takes ownership of the tree; passing null gives a component that only logs.
    LateAttacher(std::string tag, std::unique_ptr<SceneObject> tree) : tag_(std::move(tag)), tree_(std::move(tree)) {}

protected:
    void late_update() override {
        Tracer::sink->add(tag_ + ".late");
        // The tag is logged first, so "X.late" comes before the attached tree's awake. Moving from
        // the pointer leaves it null, which keeps later frames from attaching again.
        if (tree_) engine()->attach(std::move(tree_));
    }

private:
    std::string tag_;
    std::unique_ptr<SceneObject> tree_;
};

// The per-frame passes go only to the components whose class has the callback, and in creation
// order: a tree made before others but attached after them (here from inside a pass, so from the
// next pass on) takes its place ahead of them.
TEST_F(LifecycleTest, PerFrameCallbacksGoInCreationOrderToTheComponentsThatHaveThem) {
    // Created before A and B but attached from inside the first late pass. That separates creation
    // order from attachment order, and the later frames show that creation order decides.
    auto old = SceneObject::create_detached("Old");
    old->add_component<Tracer>("Old");
    SceneObject& a = traced("A");
    a.add_component<LateAttacher>("X", std::move(old));
    traced("B");
    trace.take();

    // Stepping by exactly the fixed interval gives one fixed step per frame, so each log can list
    // every pass.
    const float fixed = engine.time().fixed_delta;
    engine.step(fixed);  // its fixed step comes before anything has started
    EXPECT_EQ(trace.take(), (Log{"A.start", "B.start", "A.update", "B.update", "A.late", "X.late", "Old.awake",
                                 "Old.enable", "B.late"}))
        << "the tree attached during the late pass is not in it";
    engine.step(fixed);
    // Old is attached but not yet started when this frame's fixed step runs, so it has no fixed
    // entry. It starts afterwards and then goes ahead of A in update and late update. X has
    // neither a fixed nor an update entry, as its class has only the late callback.
    EXPECT_EQ(trace.take(), (Log{"A.fixed", "B.fixed", "Old.start", "Old.update", "A.update", "B.update", "Old.late",
                                 "A.late", "X.late", "B.late"}));
    engine.step(fixed);
    // Now that Old has started, it leads the fixed step too.
    EXPECT_EQ(trace.take(), (Log{"Old.fixed", "A.fixed", "B.fixed", "Old.update", "A.update", "B.update", "Old.late",
                                 "A.late", "X.late", "B.late"}));
}

// The tree is P > Q > R plus an inactive child whose Tracer Z is never woken. The test looks at it
// while destruction is pending and again after the frame that carries it out.
TEST_F(LifecycleTest, DestroyedObjectsExistUntilTheEndOfTheFrame) {
    SceneObject& p = traced("P");
    SceneObject& q = traced("Q", &p.transform());
    traced("R", &q.transform());
    SceneObject& asleep = engine.create_object("Asleep", &p.transform());
    asleep.set_active(false);
    asleep.add_component<Tracer>("Z");
    // Passing true includes inactive objects, so Z is reached too. Quieted Tracers leave update
    // and late entries out of the log, so the destruction sequence stands alone in it.
    for (Tracer* t : p.get_components_in_children<Tracer>(true)) quiet(*t);
    const Handle<SceneObject> hq(q);
    // R is reached as Q's first child. The two handles cover an object and a component, neither of
    // which is itself the target of the destroy call.
    const Handle<Tracer> hr(q.transform().child(0).owner().get_component<Tracer>());
    engine.step(0.01f);
    trace.take();

    p.destroy();
    EXPECT_TRUE(p.is_destroy_pending());
    EXPECT_TRUE(q.is_destroy_pending()) << "pending through its parent";
    EXPECT_TRUE(hq && hr) << "still alive until the end of the frame";
    EXPECT_TRUE(Handle<Object>(q) == hq) << "handles compare by identity";
    EXPECT_FALSE(Handle<Object>(p) == hq);
    EXPECT_EQ(trace.take(), Log{});

    engine.step(0.01f);
    // The disables for the whole tree come first and the destroys after them, parents before
    // children in both. A component is therefore disabled while the rest of its tree still exists.
    EXPECT_EQ(trace.take(), (Log{"P.disable", "Q.disable", "R.disable", "P.destroy", "Q.destroy", "R.destroy"}))
        << "the never-woken component gets neither callback";
    EXPECT_FALSE(hq);
    EXPECT_FALSE(hr);
    // A handle whose target has gone differs from one that was never set: both convert to false
    // and throw on get, but is_set tells them apart, and try_get gives null instead of throwing.
    EXPECT_TRUE(hq.is_set()) << "gone, not none";
    EXPECT_EQ(hr.try_get(), nullptr);
    EXPECT_THROW(hq.get(), MissingObjectException);
    EXPECT_THROW(Handle<SceneObject>().get(), MissingObjectException);
    EXPECT_TRUE(engine.scenes().roots().empty());
}

// Destroying one component follows the same end-of-frame rule as destroying an object, and the
// object and its other Tracer stay.
TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    SceneObject& o = traced("O");
    quiet(*o.get_component<Tracer>());
    Tracer& extra = quiet(o.add_component<Tracer>("X"));
    const Handle<Tracer> hx(extra);
    trace.take();

    extra.destroy();
    extra.destroy();  // asking twice changes nothing
    EXPECT_EQ(o.get_components<Tracer>().size(), 2u) << "still there until the end of the frame";
    engine.step(0.01f);
    // X still gets its start in the frame where its destruction is pending, and is then disabled
    // and destroyed at the end of that frame.
    EXPECT_EQ(trace.take(), (Log{"O.start", "X.start", "X.disable", "X.destroy"}));
    EXPECT_FALSE(hx);
    EXPECT_EQ(o.get_components<Tracer>().size(), 1u);
    EXPECT_TRUE(Handle<SceneObject>(o));
    // The transform is the one component that an object cannot lose or switch off: both requests
    // throw instead of being ignored.
    EXPECT_THROW(o.transform().destroy(), InvalidOperationException);
    EXPECT_THROW(o.transform().set_enabled(false), InvalidOperationException);
}

TEST_F(LifecycleTest, AThrowingCallbackIsReportedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void update() override { throw InvalidOperationException("boom"); }
    };
    ConsoleCapture console;
    // Created before After, so it throws earlier in the same update pass. After.update in the log
    // shows that the pass went on, and After.late that the later passes ran too.
    engine.create_object("T").add_component<Thrower>();
    traced("After");
    trace.take();
    engine.step(0.01f);
    EXPECT_EQ(trace.take(), (Log{"After.start", "After.update", "After.late"}));
    ASSERT_FALSE(console.lines().empty());
    EXPECT_NE(console.texts()[0].find("boom"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Hierarchy and transforms

void expect_near(const Vec3& a, const Vec3& b, float tol, const std::string& what) {
    // Compared axis by axis, so a failure names the coordinate that is off and not just the
    // vector.
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class TransformTest : public EngineTest {};

// Each case places a child at the root, moves it under a posed parent, checks the result, and then
// moves it back out.
TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    struct Pose {
        Vec3 position, euler, scale;
    };
    struct Case {
        const char* name;
        Pose parent;
        Pose child_world;  // the child starts at the root with this pose
        bool keep_world;
        Vec3 expected_local_scale;  // checked when non-zero
    };
    // When the world pose is kept, the local scale makes up for the parent's: scale 1 under (2, 1,
    // 0.5) becomes (0.5, 1, 2), and scale 3 under 2 becomes 1.5. When the local pose is kept, the
    // numbers stay and the child moves in the world.
    const Case cases[] = {
        {"moved and turned parent",
         {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
         {{5, 0, 0}, {10, 20, 30}, {1, 1, 1}},
         true,
         {1, 1, 1}},
        {"non-uniform parent scale",
         {{0, 1, 0}, {0, 0, 0}, {2, 1, 0.5f}},
         {{4, 4, 4}, {0, 0, 0}, {1, 1, 1}},
         true,
         {0.5f, 1, 2}},
        {"turned, scaled parent and a turned child",
         {{-3, 0, 2}, {0, 45, 0}, {2, 2, 2}},
         {{1, 1, 1}, {30, 0, 0}, {3, 3, 3}},
         true,
         {1.5f, 1.5f, 1.5f}},
        {"keep local", {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}}, {{5, 0, 0}, {10, 20, 30}, {1, 1, 1}}, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = engine.create_object("Parent");
        parent.transform().set_local_position(c.parent.position);
        parent.transform().set_local_euler_angles(c.parent.euler);
        parent.transform().set_local_scale(c.parent.scale);
        SceneObject& child = engine.create_object("Child");
        Transform& t = child.transform();
        // The child has no parent yet, so its world pose and local pose are the same and setting
        // the local scale sets the world scale.
        t.set_position(c.child_world.position);
        t.set_euler_angles(c.child_world.euler);
        t.set_local_scale(c.child_world.scale);
        // Read back before the move, so the comparison is with what the transform reported and not
        // with the Euler angles it was given.
        const Vec3 world_position = t.position();
        const Quat world_rotation = t.rotation();

        t.set_parent(&parent.transform(), c.keep_world);
        EXPECT_EQ(t.parent(), &parent.transform()) << c.name;
        if (c.keep_world) {
            expect_near(t.position(), world_position, 1e-4f, std::string(c.name) + ": position");
            EXPECT_LT(angle_between(t.rotation(), world_rotation), 0.01f) << c.name;
            expect_near(t.lossy_scale(), c.child_world.scale, 1e-3f, std::string(c.name) + ": lossy scale");
        } else {
            expect_near(t.local_position(), c.child_world.position, 1e-5f, std::string(c.name) + ": local position");
            // In the keep-local case the local point (5, 0, 0) is doubled to (10, 0, 0), turned by
            // yaw 90 to (0, 0, -10) and shifted by (1, 2, 3), so the child ends up at (1, 2, -7).
            expect_near(t.position(),
                        plat::transform_point(parent.transform().local_to_world(), c.child_world.position), 1e-4f,
                        std::string(c.name) + ": moves with the parent");
        }
        expect_near(t.local_scale(), c.expected_local_scale, 1e-4f, std::string(c.name) + ": local scale");

        // Back to the root keeping the world pose: local becomes world.
        const Vec3 before = t.position();
        // The second argument is left out, and the check below relies on its default being to keep
        // the world pose.
        t.set_parent(nullptr);
        expect_near(t.local_position(), before, 1e-4f, std::string(c.name) + ": back at the root");
        parent.destroy();
        child.destroy();
        engine.step(0.0f);
    }
}

TEST_F(TransformTest, EulerAnglesTurnZThenXThenY) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 forward, up;
    };
    const Case cases[] = {
        {"yaw 90 turns forward to the right", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {"pitch 90 turns forward down", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        {"roll 90 turns up to the left", {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        // Z first (up -> left), then X (no effect on a vector along -x), then Y (-x -> +z).
        {"roll then yaw", {0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SceneObject& o = engine.create_object(c.name);
        o.transform().set_euler_angles(c.euler);
        expect_near(o.transform().forward(), c.forward, 1e-5f, std::string(c.name) + ": forward");
        expect_near(o.transform().up(), c.up, 1e-5f, std::string(c.name) + ": up");
        // At pitch 90 yaw and roll turn about the same axis, so many triples describe one
        // rotation. The test expects the reading with roll zero, which is the form in which these
        // cases are written.
        expect_near(o.transform().euler_angles(), c.euler, 1e-3f, std::string(c.name) + ": reads back");
    }

    // A child's world rotation is the parent's then its own.
    SceneObject& parent = engine.create_object("Parent");
    parent.transform().set_euler_angles({0, 90, 0});
    SceneObject& child = engine.create_object("Child", &parent.transform());
    child.transform().set_local_euler_angles({90, 0, 0});
    // The child's own pitch points forward straight down, and the parent's yaw about the vertical
    // axis leaves that direction as it is. The yaw still shows in the Euler angles as the 90 in
    // the middle.
    expect_near(child.transform().forward(), {0, -1, 0}, 1e-5f, "child forward");
    expect_near(child.transform().euler_angles(), {90, 90, 0}, 1e-3f, "child euler");
    const Vec3 p(1, 2, 3);
    // The parent's turn takes part in both directions, so this fails if one of them leaves out a
    // link of the chain.
    expect_near(child.transform().inverse_transform_point(child.transform().transform_point(p)), p, 1e-5f,
                "round trip");
    expect_near(child.transform().transform_direction({0, 0, 1}), child.transform().forward(), 1e-6f, "direction");
}

TEST_F(TransformTest, HierarchyOrderAndSearch) {
    SceneObject& root = engine.create_object("Root");
    SceneObject& a = engine.create_object("a", &root.transform());
    SceneObject& b = engine.create_object("b", &root.transform());
    SceneObject& c = engine.create_object("c", &root.transform());
    SceneObject& deep = engine.create_object("deep", &b.transform());

    // A slash steps down one level per name. A bare name is matched against direct children, and a
    // path that breaks off gives null instead of throwing.
    EXPECT_EQ(root.transform().find("b/deep"), &deep.transform());
    EXPECT_EQ(root.transform().find("deep"), nullptr) << "direct children only";
    EXPECT_EQ(root.transform().find("b/missing"), nullptr);
    EXPECT_EQ(&deep.transform().root(), &root.transform());

    c.transform().set_as_first_sibling();
    // An index past the end is clamped to the last place. The order goes from a, b, c to c, a, b
    // by the line above, and then to c, b, a, which puts a at index 2.
    a.transform().set_sibling_index(99);
    std::vector<std::string> order;
    for (Transform* t : root.transform().children()) order.push_back(t->owner().name());
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(a.transform().sibling_index(), 2u);
    EXPECT_THROW(root.transform().child(3), IndexOutOfRangeException);
    // Deep sits below b, which sits below root, so this would make root its own ancestor.
    EXPECT_THROW(root.transform().set_parent(&deep.transform()), InvalidOperationException) << "no cycles";
    EXPECT_THROW(root.set_layer(32), ArgumentOutOfRangeException);

    auto detached = SceneObject::create_detached("Template");
    // A live object cannot be moved into a detached tree by reparenting.
    EXPECT_THROW(a.transform().set_parent(&detached->transform()), InvalidOperationException);
    EXPECT_THROW(detached->destroy(), InvalidOperationException) << "its unique_ptr owns it";
    // With no frame to wait for, destroying an object inside a detached tree removes it within the
    // call, so the child count is already zero on the next line.
    detached->create_child("gone").destroy();
    EXPECT_EQ(detached->transform().child_count(), 0u) << "a detached child goes at once";
}

TEST_F(TransformTest, ComponentSearchFollowsEngineOrder) {
    SceneObject& root = traced("root");
    SceneObject& a = traced("a", &root.transform());
    traced("a1", &a.transform());
    SceneObject& b = traced("b", &root.transform());
    traced("b1", &b.transform());
    SceneObject& c = traced("c", &root.transform());
    // Switching b off also takes b1 out of the searches that skip inactive objects, although b1's
    // own flag stays set.
    b.set_active(false);

    auto tags = [](const std::vector<Tracer*>& list) {
        std::vector<std::string> out;
        for (Tracer* t : list) out.push_back(t->tag);
        return out;
    };
    // The search is depth first, a parent before its children and siblings in order: a1 comes
    // before b, which a level-by-level walk would list first.
    EXPECT_EQ(tags(root.get_components_in_children<Tracer>(false)), (std::vector<std::string>{"root", "a", "a1", "c"}));
    EXPECT_EQ(tags(root.get_components_in_children<Tracer>(true)),
              (std::vector<std::string>{"root", "a", "a1", "b", "b1", "c"}));
    EXPECT_EQ(b.get_component_in_children<Tracer>(false), nullptr);
    EXPECT_EQ(b.get_component_in_children<Tracer>(true)->tag, "b");
    // The search starts at b1 itself, which is inactive through b. It passes over b1 and b and
    // ends at the root's Tracer.
    EXPECT_EQ(b.transform().child(0).owner().get_component_in_parent<Tracer>(false), root.get_component<Tracer>())
        << "inactive objects are passed over on the way up";
    EXPECT_EQ(c.get_component<Component>(), &c.transform()) << "base classes match, in component order";
    EXPECT_EQ(c.get_component<Tracer>()->get_component<Transform>(), &c.transform());
}

// Lookups by type are answered per class after the first time: every later answer must still be
// what a dynamic_cast gives, for exact classes, bases, interfaces and classes that are none of them.
TEST_F(TransformTest, ComponentLookupsAnswerAsTheClassesAreWhateverWasAskedBefore) {
    // Not a Component, but polymorphic through its virtual destructor, so a lookup can still reach
    // it by a cross cast.
    struct Marked {
        virtual ~Marked() = default;
    };
    struct Base : Component {};
    // The Marked part need not lie at the same address as the Base part, so a remembered answer
    // has to keep the pointer adjustment as well as the yes or no. The static_cast in the
    // expectation below makes the same adjustment.
    struct Derived : Base, Marked {};
    struct Other : Component {};
    SceneObject& x = engine.create_object("x");
    Derived& xd = x.add_component<Derived>();
    Other& xo = x.add_component<Other>();
    SceneObject& y = engine.create_object("y");
    // Y holds Other before Base, so looking for Base must pass over a component that does not
    // match, and the full list shows the order of adding after the transform.
    Other& yo = y.add_component<Other>();
    Base& yb = y.add_component<Base>();
    // Has no component besides its transform, so it tests the empty answer and must add nothing to
    // the search across the engine.
    SceneObject& z = engine.create_object("z");
    // The first round asks about each class anew and the second repeats the questions, so a wrong
    // remembered answer shows up as "asked again".
    for (int round = 0; round < 2; ++round) {
        const std::string when = round == 0 ? "first asked" : "asked again";
        EXPECT_EQ(x.get_component<Base>(), static_cast<Base*>(&xd)) << when;
        EXPECT_EQ(x.get_component<Derived>(), &xd) << when;
        EXPECT_EQ(x.get_component<Marked>(), static_cast<Marked*>(&xd)) << when;
        EXPECT_EQ(x.get_component<Other>(), &xo) << when;
        EXPECT_EQ(y.get_component<Base>(), &yb) << when;
        EXPECT_EQ(y.get_component<Derived>(), nullptr) << when;
        EXPECT_EQ(y.get_component<Marked>(), nullptr) << when;
        EXPECT_EQ(y.get_component<Other>(), &yo) << when;
        EXPECT_EQ(z.get_component<Base>(), nullptr) << when;
        EXPECT_EQ(y.get_components<Component>(), (std::vector<Component*>{&y.transform(), &yo, &yb})) << when;
        EXPECT_EQ(engine.find_objects_of_type<Base>(), (std::vector<Base*>{&xd, &yb})) << when;
    }
}

// A cached world pose (a collider's shape) asks its transform's world stamp whether it still
// holds: every change of its own pose or of an ancestor's, or of which ancestors it has, must
// show, and nothing else.
TEST_F(TransformTest, TheWorldStampSeesEveryChangeUpTheChainAndNothingElse) {
    SceneObject& root = engine.create_object("root");
    SceneObject& mid = root.create_child("mid");
    SceneObject& leaf = mid.create_child("leaf");
    SceneObject& sibling = mid.create_child("sibling");
    SceneObject& other = engine.create_object("other");
    struct Case {
        const char* name;
        std::function<void()> change;
        // True demands a larger stamp and false an unchanged one, so a stamp that rises too often
        // fails as surely as one that misses a change.
        bool leaf_sees;
    };
    // The rows build on each other. Once mid hangs below other, moves of root must no longer count
    // and moves of other must; once leaf is at the root, mid no longer counts either.
    const std::vector<Case> cases = {
        {"it moves", [&] { leaf.transform().set_local_position(Vec3(1, 0, 0)); }, true},
        {"its parent turns", [&] { mid.transform().set_local_euler_angles(Vec3(0, 90, 0)); }, true},
        {"the root scales", [&] { root.transform().set_local_scale(Vec3(2.0f)); }, true},
        {"a sibling moves", [&] { sibling.transform().set_position(Vec3(0, 3, 0)); }, false},
        {"an object elsewhere moves", [&] { other.transform().set_position(Vec3(5, 0, 0)); }, false},
        {"a child of it comes", [&] { leaf.create_child("below"); }, false},
        {"its parent moves under another object", [&] { mid.transform().set_parent(&other.transform(), false); }, true},
        {"the new grandparent moves", [&] { other.transform().set_position(Vec3(6, 0, 0)); }, true},
        {"the old grandparent moves", [&] { root.transform().set_position(Vec3(0, 0, 1)); }, false},
        {"it moves to the root", [&] { leaf.transform().set_parent(nullptr); }, true},
        {"its old parent moves", [&] { mid.transform().set_position(Vec3(0, 0, 2)); }, false},
    };
    for (const Case& c : cases) {
        // Leaf and mid are both asked before the change, so stamps kept at either level are
        // current and would be stale afterwards if the change did not reach them.
        const std::uint64_t before = leaf.transform().world_change_stamp();
        (void)mid.transform().world_change_stamp();
        c.change();
        EXPECT_EQ(leaf.transform().world_change_stamp() > before, c.leaf_sees) << c.name;
        // The global stamp is an upper bound: a transform cannot report a change newer than the
        // last one made anywhere.
        EXPECT_LE(leaf.transform().world_change_stamp(), Transform::last_change_stamp()) << c.name;
    }
}

// A transform placing itself by an input outside the hierarchy's change stamps, as a UI
// rectangle follows its layout.
class OffsetTransform : public Transform {
public:
    // Shared by every instance and written without telling any transform, so no change stamp rises
    // with it. The test sets it back to zero at both ends so that the value does not leak.
    static inline Vec3 offset{0.0f};
    // Opts in to the override below. The kept pose of such a transform, and of anything under it,
    // cannot be trusted on stamps alone.
    OffsetTransform() { derive_local_position(); }

protected:
    Vec3 derived_local_position() const override { return stored_local_position() + offset; }
};

// The world pose is kept between asks: after every kind of change, what a transform answers is
// exactly what composing its chain's local poses gives.
TEST_F(TransformTest, TheKeptWorldPoseFollowsEveryChangeOfItsChain) {
    OffsetTransform::offset = Vec3(0.0f);
    SceneObject& root = engine.create_object("root");
    SceneObject& mid = root.create_child("mid");
    SceneObject& leaf = mid.create_child("leaf");
    SceneObject& other = engine.create_object("other");
    // The last argument is a factory for the object's transform, which is how the derived class
    // gets in. Its child has an ordinary transform and must still follow the offset.
    SceneObject& placed = engine.create_object("placed", nullptr, [] { return std::make_unique<OffsetTransform>(); });
    SceneObject& under_placed = placed.create_child("under placed");
    root.transform().set_local_position(Vec3(1, 2, 3));
    mid.transform().set_local_euler_angles(Vec3(10, 20, 30));
    leaf.transform().set_local_scale(Vec3(1, 2, 1));
    auto detached = SceneObject::create_detached("detached");
    SceneObject& detached_leaf = detached->create_child("detached leaf");
    detached->transform().set_local_position(Vec3(0, 4, 0));

    // Recomputes the pose from scratch, starting at the transform and multiplying each ancestor in
    // from the left. The rotation is normalized at every link because the results are compared
    // exactly, and floating-point rounding depends on the order and number of operations.
    auto composed = [](const Transform& t) {
        Mat4 world = trs(t.local_position(), t.local_rotation(), t.local_scale());
        Quat rotation = t.local_rotation();
        for (const Transform* p = t.parent(); p; p = p->parent()) {
            world = trs(p->local_position(), p->local_rotation(), p->local_scale()) * world;
            rotation = glm::normalize(p->local_rotation() * rotation);
        }
        return std::pair{world, rotation};
    };
    auto expect_composed = [&](const Transform& t, const std::string& what) {
        const auto [world, rotation] = composed(t);
        EXPECT_EQ(t.local_to_world(), world) << what;
        EXPECT_EQ(t.world_to_local(), glm::inverse(world)) << what;
        // The fourth column of the matrix holds the translation.
        EXPECT_EQ(t.position(), Vec3(world[3])) << what;
        EXPECT_EQ(t.rotation(), rotation) << what;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        // The transform whose pose is checked around the change. It is mostly leaf, but the last
        // two rows ask one that came from a detached tree and one below a derived position.
        Transform* asked;
    };
    const std::vector<Case> cases = {
        {"it moves", [&] { leaf.transform().set_local_position(Vec3(1, 0, 0)); }, &leaf.transform()},
        {"its parent turns", [&] { mid.transform().set_local_euler_angles(Vec3(0, 90, 0)); }, &leaf.transform()},
        {"the root scales", [&] { root.transform().set_local_scale(Vec3(2.0f)); }, &leaf.transform()},
        {"the root moves by world position", [&] { root.transform().set_position(Vec3(0, 1, 0)); }, &leaf.transform()},
        {"its parent turns by world rotation", [&] { mid.transform().set_rotation(quat_from_euler(Vec3(0, 0, 45))); },
         &leaf.transform()},
        {"an object elsewhere moves", [&] { other.transform().set_position(Vec3(5, 0, 0)); }, &leaf.transform()},
        {"its parent moves under another object", [&] { mid.transform().set_parent(&other.transform(), false); },
         &leaf.transform()},
        {"the new grandparent moves", [&] { other.transform().set_position(Vec3(6, 0, 0)); }, &leaf.transform()},
        {"it moves to the root keeping its pose", [&] { leaf.transform().set_parent(nullptr); }, &leaf.transform()},
        {"a tree asked while detached is attached under a moved object",
         [&] {
             (void)detached_leaf.transform().position();
             (void)detached_leaf.transform().rotation();
             // Only ownership moves here. The objects stay where they are, so the reference to the
             // detached leaf is still good, and the poses asked for just before must now take in
             // the new parent.
             engine.attach(std::move(detached), &other.transform());
         },
         &detached_leaf.transform()},
        {"a derived position's own input changes", [&] { OffsetTransform::offset = Vec3(0, 0, 7); },
         &under_placed.transform()},
    };
    for (const Case& c : cases) {
        // Asking first fills the kept poses along these chains, so an answer that fails to notice
        // the change would be a stale one and not a first computation.
        for (Transform* t : {&leaf.transform(), &mid.transform(), &under_placed.transform()}) (void)t->local_to_world();
        expect_composed(*c.asked, std::string(c.name) + ": before");
        c.change();
        expect_composed(*c.asked, c.name);
        // The second ask reads what the first one stored, which catches a pose that was returned
        // correctly but kept wrongly.
        expect_composed(*c.asked, std::string(c.name) + ": asked again");
        if (c.asked->parent()) expect_composed(*c.asked->parent(), std::string(c.name) + ": its parent");
    }
    OffsetTransform::offset = Vec3(0.0f);
}

// A cache of a whole subtree (a canvas's hit list) asks its root's subtree stamp whether
// anything below moved or changed order; a change elsewhere leaves it alone.
TEST_F(TransformTest, TheSubtreeStampSeesEveryChangeBelowAndNothingElse) {
    SceneObject& root = engine.create_object("root");
    SceneObject& a = root.create_child("a");
    SceneObject& a1 = a.create_child("a1");
    SceneObject& b = root.create_child("b");
    SceneObject& other = engine.create_object("other");
    struct Case {
        const char* name;
        std::function<void()> change;
        // Root is above everything but other, while a sees only its own subtree. The two flags
        // part when the change is inside b.
        bool root_sees, a_sees;
    };
    // Order matters here: a2 has to exist before a1 can change places with it, and a1 moves to b
    // before b is destroyed, so that last change no longer touches a's subtree.
    const std::vector<Case> cases = {
        {"a grandchild moves", [&] { a1.transform().set_local_position(Vec3(1, 0, 0)); }, true, true},
        {"a sibling subtree turns", [&] { b.transform().set_local_euler_angles(Vec3(0, 90, 0)); }, true, false},
        {"an object elsewhere moves", [&] { other.transform().set_position(Vec3(5, 0, 0)); }, false, false},
        {"a child comes", [&] { a.create_child("a2"); }, true, true},
        {"children change order", [&] { a1.transform().set_as_last_sibling(); }, true, true},
        {"a child moves to another parent", [&] { a1.transform().set_parent(&b.transform(), false); }, true, true},
        {"a child goes",
         [&] {
             b.destroy();
             // The child leaves its parent only when the frame ends, so the step belongs to the
             // change; without it nothing would have been removed by the time the stamps are
             // compared.
             engine.step(0.0f);
         },
         true, false},
    };
    for (const Case& c : cases) {
        // Both stamps are read before each change, so every row is judged by its own effect and
        // not by what earlier rows did.
        const std::uint64_t root_before = root.transform().subtree_change_stamp();
        const std::uint64_t a_before = a.transform().subtree_change_stamp();
        c.change();
        EXPECT_EQ(root.transform().subtree_change_stamp() > root_before, c.root_sees) << c.name;
        EXPECT_EQ(a.transform().subtree_change_stamp() > a_before, c.a_sees) << c.name;
    }
}

}  // namespace
}  // namespace plat::testing
