/*
 * Checks how registered types are loaded from JSON, cloned, called by method name and validated.
 * The sample types cover the field kinds, and the fixture registers them on its engine's registry
 * before each test. A load parses JSON text, resolves references through a LoadContext, writes the
 * fields and leaves its problems in that context, where the test reads them. Cloning works the
 * same way with a CloneContext, which maps sources to copies and collects problems. Tests that
 * need exact type lists, or that register conflicting types or load rules, build a registry of
 * their own.
 */
#include "platform/engine/type_registry.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/math.hpp"
#include "support.hpp"

namespace plat::testing {

enum class Lane { Left, Middle, Right };
inline constexpr EnumEntry<Lane> kLaneEntries[] = {
    {Lane::Left, "Left"}, {Lane::Middle, "Middle"}, {Lane::Right, "Right"}};
// Lane is not passed to enumeration() below, unlike Mood; its member names come from this
// overload. The argument's value is ignored, its type alone picks the table.
constexpr std::span<const EnumEntry<Lane>> enum_entries(Lane) { return kLaneEntries; }

namespace {

// The values have a gap and do not start at 0, so a loader that took a member's position for its
// value would fail: "Angry" must give 5, not 1.
enum class Mood { Calm = 1, Angry = 5 };

// A higher layer's scalar: an integer or a "0x.." string, never negative.
struct Tag {
    int id = 0;
    friend bool operator==(const Tag&, const Tag&) = default;
};

// Sits in Everything both directly and in a vector, so error paths and handle remapping have to
// reach through a nested record.
struct Inner {
    int count = 0;
    Handle<Transform> where;
    static void reflect(TypeBuilder<Inner>& t) { t.field("count", &Inner::count).field("where", &Inner::where); }
};

// Base of the types chosen by "$type". The virtual destructor is required because Everything owns
// them through unique_ptr<Condition>, and dynamic_cast needs a virtual function.
struct Condition {
    virtual ~Condition() = default;
    std::string label;
    static void reflect(TypeBuilder<Condition>& t) { t.field("label", &Condition::label); }
};
struct HasCoins : Condition {
    int coins = 0;
    // Lists just its own field; label reaches it through the base named in polymorphic<Condition,
    // HasCoins>.
    static void reflect(TypeBuilder<HasCoins>& t) { t.field("coins", &HasCoins::coins); }
};
struct IsRunning : Condition {
    bool running = false;
    static void reflect(TypeBuilder<IsRunning>& t) { t.field("running", &IsRunning::running); }
};

// One component with a field of many kinds. The defaults matter: the bad-data test expects i to be
// still 0 after a failed load, and the clone test expects the template's i to stay 0.
class Everything : public Component {
public:
    bool b = false;
    int i = 0;
    std::uint8_t u8 = 0;
    std::int64_t i64 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string s;
    Lane lane = Lane::Left;
    Mood mood = Mood::Calm;
    Tag tag;
    Vec2 v2{0.0f};
    Vec3 v3{0.0f};
    Vec4 v4{0.0f};
    Quat q{1.0f, 0.0f, 0.0f, 0.0f};
    Color color;
    AnimationCurve curve;
    Inner inner;
    std::vector<int> list;
    std::vector<bool> flags;
    std::vector<Inner> records;
    std::unordered_map<std::string, float> weights;
    std::map<std::string, int> by_name;
    std::map<int, std::string> by_number;
    std::optional<float> maybe;
    Handle<SceneObject> other;
    Handle<Everything> self_ref;
    Handle<Component> any;
    std::unique_ptr<Condition> condition;
    std::vector<std::unique_ptr<Condition>> conditions;
    EngineEvent<> clicked;
    // Registered as NotAuthored: JSON may not set it, yet a clone copies it.
    int runtime_state = 0;
    float speed = 1.0f;

    // These two are not reflected; they exist so that a test can see that Play or Aim really ran
    // on this instance.
    bool played = false;
    SceneObject* aimed = nullptr;
    void Play() { played = true; }
    void Add(int n) { i += n; }
    void Say(const std::string& text) { s = text; }
    void Aim(SceneObject* target) { aimed = target; }

    static void reflect(TypeBuilder<Everything>& t);
};

// The strings here are the JSON keys and the names used for calls, so renaming one means changing
// the JSON in the tests. Of the numbers, speed alone is Animatable; the float access test relies
// on i lacking that flag.
void Everything::reflect(TypeBuilder<Everything>& t) {
    t.field("b", &Everything::b)
        .field("i", &Everything::i)
        .field("u8", &Everything::u8)
        .field("i64", &Everything::i64)
        .field("f", &Everything::f)
        .field("d", &Everything::d)
        .field("s", &Everything::s)
        .field("lane", &Everything::lane)
        .field("mood", &Everything::mood)
        .field("tag", &Everything::tag)
        .field("v2", &Everything::v2)
        .field("v3", &Everything::v3)
        .field("v4", &Everything::v4)
        .field("q", &Everything::q)
        .field("color", &Everything::color)
        .field("curve", &Everything::curve)
        .field("inner", &Everything::inner)
        .field("list", &Everything::list)
        .field("flags", &Everything::flags)
        .field("records", &Everything::records)
        .field("weights", &Everything::weights)
        .field("by_name", &Everything::by_name)
        .field("by_number", &Everything::by_number)
        .field("maybe", &Everything::maybe)
        .field("other", &Everything::other)
        .field("self_ref", &Everything::self_ref)
        .field("any", &Everything::any)
        .field("condition", &Everything::condition)
        .field("conditions", &Everything::conditions)
        .field("clicked", &Everything::clicked)
        .field("runtime_state", &Everything::runtime_state, NotAuthored)
        .field("speed", &Everything::speed, Animatable | Hidden)
        .method("Play", &Everything::Play)
        .method("Add", &Everything::Add)
        .method("Say", &Everything::Say)
        .method("Aim", &Everything::Aim);
}

// A transform type of a higher layer (like a UI rectangle).
class Rectish : public Transform {
public:
    // Registered with Transform as its base. The clone test sets it to show that a copied child
    // keeps both its transform's type and the extra field.
    Vec2 size{0.0f};
    static void reflect(TypeBuilder<Rectish>& t) { t.field("size", &Rectish::size); }
};

// Must stay out of register_test_types: the clone test expects one problem for it, and a cleared
// handle where it was referred to.
class Unregistered : public Component {};

class Config : public Asset {
public:
    int level = 0;
    static void reflect(TypeBuilder<Config>& t) { t.field("level", &Config::level); }
};

// Takes the registry as a parameter because it serves both the fixture's engine and a registry
// local to a test.
void register_test_types(TypeRegistry& r) {
    r.enumeration<Mood>("Mood", {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
    r.value_type<Tag>({[](const sys::JsonValue& v) {
                           // Base 16 accepts the "0x" prefix, so "0x10" becomes 16.
                           if (v.is_string())
                               return Tag{static_cast<int>(std::stol(v.get<std::string>(), nullptr, 16))};
                           // A negative integer converts here and is refused afterwards by the
                           // check lambda, which returns a message for a bad value. JSON true is
                           // not an integer, so it falls through to the throw.
                           if (v.is_number_integer()) return Tag{v.get<int>()};
                           throw FormatException("a tag is an integer or a hex string");
                       },
                       [](const Tag& t) { return t.id < 0 ? std::string("a tag is never negative") : std::string(); }},
                      "Tag");
    r.record<Inner>("Inner");
    r.record<Condition>("Condition");
    r.polymorphic<Condition, HasCoins>("HasCoins");
    r.polymorphic<Condition, IsRunning>("IsRunning");
    r.component<Everything>("Everything");
    r.component<Rectish, Transform>("Rectish");
    r.asset<Config>("Config");
}

class TypeRegistryTest : public EngineTest {
protected:
    // The base constructor has run by now, so the engine exists and Tracer is already registered
    // on it.
    TypeRegistryTest() { register_test_types(registry()); }
    TypeRegistry& registry() { return engine.type_registry(); }
    // Problems do not surface as a return value: they gather in ctx, which the caller has to
    // inspect after the load.
    Everything& load(Everything& target, const char* json, LoadContext& ctx) {
        registry().load_object(target, sys::parse_json(json), ctx);
        return target;
    }
};

// Loads a single JSON object that sets nearly all the fields and expects no error, then compares
// them one by one. Most values differ from the defaults, so a field that was skipped would show
// up.
TEST_F(TypeRegistryTest, LoadsEveryFieldKind) {
    auto root = SceneObject::create_detached("Root");
    Everything& e = root->add_component<Everything>();
    LoadContext ctx(registry(), "Root/components[1]");
    // Ties the numbers in {"ref": n} to live objects: 1 is the scene object, 2 the component being
    // loaded. The JSON's own "id" and "type" keys must not count as unknown fields.
    ctx.add_ref(1, *root);
    ctx.add_ref(2, e);
    load(e, R"({
        "id": 2, "type": "Everything", "enabled": false,
        "b": true, "i": -5, "u8": 200, "i64": 9000000000, "f": 1.5, "d": 2.25, "s": "hi",
        "lane": "Right", "mood": "Angry", "tag": "0x10",
        "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "q": {"euler": [0, 90, 0]}, "color": "#FF000080",
        "curve": {"keys": [[0, 0], [1, 2, 0.5, 0.5]]},
        "inner": {"count": 3, "where": {"ref": 1}},
        "list": [1, 2, 3], "flags": [true, false], "records": [{"count": 1}, {"count": 2}], "weights": {"x": 0.5},
        "by_name": {"a": 1}, "by_number": [[3, "three"]],
        "maybe": 0.5, "other": {"ref": 1}, "self_ref": {"ref": 2}, "any": {"ref": 2},
        "condition": {"$type": "HasCoins", "coins": 10, "label": "rich"},
        "conditions": [{"$type": "IsRunning", "running": true}, null],
        "clicked": {"listeners": [{"target": {"ref": 2}, "method": "Add", "arg": 4}]}
    })",
         ctx);
    // Reports the full list of errors instead of stopping at the first, which makes a broken
    // loader easier to trace.
    for (const LoadError& err : ctx.errors()) ADD_FAILURE() << err.to_string();

    EXPECT_FALSE(e.enabled());
    EXPECT_TRUE(e.b);
    EXPECT_EQ(e.i, -5);
    EXPECT_EQ(e.u8, 200);
    // Larger than 32 bits can hold, so a loader that went through int would fail here.
    EXPECT_EQ(e.i64, 9000000000LL);
    EXPECT_EQ(e.f, 1.5f);
    EXPECT_EQ(e.d, 2.25);
    EXPECT_EQ(e.s, "hi");
    EXPECT_EQ(e.lane, Lane::Right);
    EXPECT_EQ(e.mood, Mood::Angry);
    EXPECT_EQ(e.tag, Tag{16});
    EXPECT_EQ(e.v2, Vec2(1, 2));
    EXPECT_EQ(e.v3, Vec3(1, 2, 3));
    EXPECT_EQ(e.v4, Vec4(1, 2, 3, 4));
    // Compared by angle with a tolerance, since turning Euler degrees into a quaternion involves
    // rounding.
    EXPECT_LT(angle_between(e.q, quat_from_euler({0, 90, 0})), 1e-3f);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(e.color, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    ASSERT_EQ(e.curve.length(), 2u);
    EXPECT_EQ(e.curve.keys()[1], (Keyframe{1, 2, 0.5f, 0.5f}));
    EXPECT_EQ(e.inner.count, 3);
    EXPECT_EQ(e.inner.where.try_get(), &root->transform()) << "an object reference where a component is wanted";
    EXPECT_EQ(e.list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(e.weights.at("x"), 0.5f);
    ASSERT_EQ(e.records.size(), 2u);
    EXPECT_EQ(e.records[1].count, 2);
    EXPECT_EQ(e.by_name, (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(e.by_number, (std::map<int, std::string>{{3, "three"}}));
    EXPECT_EQ(e.maybe, 0.5f);
    EXPECT_EQ(e.other.try_get(), root.get());
    EXPECT_EQ(e.self_ref.try_get(), &e);
    EXPECT_EQ(e.any.try_get(), &e);
    // The cast succeeds only if "$type" made the derived class and not a plain Condition.
    auto* coins = dynamic_cast<HasCoins*>(e.condition.get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->coins, 10);
    EXPECT_EQ(coins->label, "rich") << "a field of the registered base";
    ASSERT_EQ(e.conditions.size(), 2u);
    EXPECT_TRUE(dynamic_cast<IsRunning*>(e.conditions[0].get())->running);
    // A null element keeps its place as an empty pointer, so the list still has two entries.
    EXPECT_EQ(e.conditions[1], nullptr);
    ASSERT_EQ(e.clicked.persistent_listeners().size(), 1u);
    // Runs the listener loaded from JSON against ref 2, this same component: i was -5, and Add(4)
    // makes it -1.
    e.clicked.invoke();
    EXPECT_EQ(e.i, -1) << "the authored listener called Add(4)";

    std::unique_ptr<Asset> asset = registry().create_asset("Config");
    ASSERT_NE(asset, nullptr);
    LoadContext asset_ctx(registry());
    registry().load_object(*asset, sys::parse_json(R"({"level": 3})"), asset_ctx);
    EXPECT_EQ(static_cast<Config&>(*asset).level, 3);
    EXPECT_LT(asset->instance_id(), 0) << "assets have negative ids";
    // Everything is registered, but as a component, so asking for it as an asset gives null.
    EXPECT_EQ(registry().create_asset("Everything"), nullptr);
}

// Keys in any order reach their fields, and an unknown one is named wherever it stands.
TEST_F(TypeRegistryTest, LoadsFieldsInAnyKeyOrder) {
    // The same four values in different orders. In the last text the unknown key stands second, so
    // the three fields behind it prove that loading goes on past it.
    const char* orders[] = {
        R"({"b": true, "i": 7, "f": 1.5, "s": "x"})",
        R"({"s": "x", "f": 1.5, "i": 7, "b": true})",
        R"({"f": 1.5, "s": "x", "b": true, "i": 7})",
        R"({"i": 7, "nope": 1, "b": true, "s": "x", "f": 1.5})",
    };
    for (const char* json : orders) {
        auto root = SceneObject::create_detached("Root");
        Everything& e = root->add_component<Everything>();
        LoadContext ctx(registry());
        load(e, json, ctx);
        EXPECT_TRUE(e.b) << json;
        EXPECT_EQ(e.i, 7) << json;
        EXPECT_EQ(e.f, 1.5f) << json;
        EXPECT_EQ(e.s, "x") << json;
        // The expected error count follows from the text itself: one if it holds "nope", otherwise
        // none.
        const bool unknown = std::string_view(json).find("nope") != std::string_view::npos;
        ASSERT_EQ(ctx.errors().size(), unknown ? 1u : 0u) << json;
        if (unknown) {
            // The context was made without a starting path, so the reported path is just the key.
            EXPECT_EQ(ctx.errors()[0].to_string(), "nope: unknown field 'nope' of Everything");
        }
    }
}

// Each case holds one mistake and must yield one error. The path is compared in full because it is
// how an author finds the spot, while the message need only contain the given words.
TEST_F(TypeRegistryTest, ReportsBadDataWithPathsAndKeepsGoing) {
    struct Case {
        const char* name;
        const char* json;
        const char* path;
        const char* message;
    };
    // The paths start with the text given to LoadContext and grow with nesting: the second
    // record's bad key becomes "records[1].cnt". For u8, 300 fails because the type ends at 255.
    const Case cases[] = {
        {"unknown field", R"({"Amount": 1})", "Coin/components[3].Amount", "unknown field 'Amount' of Everything"},
        {"wrong kind", R"({"i": "x"})", "Coin/components[3].i", "expected an integer"},
        {"out of range", R"({"u8": 300})", "Coin/components[3].u8", "out of range"},
        {"unknown enum member", R"({"lane": "Up"})", "Coin/components[3].lane", "'Up' is not a member"},
        {"short vector", R"({"v3": [1, 2]})", "Coin/components[3].v3", "expected an array of 3 numbers"},
        {"zero rotation", R"({"q": [0, 0, 0, 0]})", "Coin/components[3].q", "cannot be zero"},
        {"nested unknown field", R"({"records": [{"count": 1}, {"cnt": 2}]})", "Coin/components[3].records[1].cnt",
         "unknown field 'cnt' of Inner"},
        {"unknown $type", R"({"condition": {"$type": "Nope"}})", "Coin/components[3].condition", "unknown type 'Nope'"},
        {"$type of the wrong kind", R"({"condition": {"$type": "Inner"}})", "Coin/components[3].condition",
         "not registered as a kind of"},
        {"dangling reference", R"({"other": {"ref": 99}})", "Coin/components[3].other", "dangling reference"},
        {"reference of the wrong type", R"({"self_ref": {"ref": 3}})", "Coin/components[3].self_ref", "not a"},
        {"run-time field", R"({"runtime_state": 3})", "Coin/components[3].runtime_state", "run-time state"},
        {"value type check", R"({"tag": -1})", "Coin/components[3].tag", "never negative"},
        {"value type failure", R"({"tag": true})", "Coin/components[3].tag", "integer or a hex string"},
        {"listener method missing", R"({"clicked": {"listeners": [{"target": {"ref": 2}, "method": "Nope"}]}})",
         "Coin/components[3].clicked.listeners[0]", "no method 'Nope'"},
        {"listener argument of the wrong kind",
         R"({"clicked": {"listeners": [{"target": {"ref": 2}, "method": "Add", "arg": "x"}]}})",
         "Coin/components[3].clicked.listeners[0]", "does not take a String"},
    };
    for (const Case& c : cases) {
        // A fresh object per case keeps one case's values and errors out of the next.
        auto root = SceneObject::create_detached("Coin");
        Everything& e = root->add_component<Everything>();
        LoadContext ctx(registry(), "Coin/components[3]");
        ctx.add_ref(1, *root);
        ctx.add_ref(2, e);
        // Ref 3 exists but is a scene object without an Everything, which gives the wrong-type
        // case its target. Ref 99 is left unregistered to be the dangling one.
        ctx.add_ref(3, root->create_child("Empty"));
        load(e, c.json, ctx);
        ASSERT_EQ(ctx.errors().size(), 1u) << c.name;
        EXPECT_EQ(ctx.errors()[0].path, c.path) << c.name;
        EXPECT_NE(ctx.errors()[0].message.find(c.message), std::string::npos)
            << c.name << ": " << ctx.errors()[0].message;
        EXPECT_EQ(e.i, 0) << c.name << ": a bad value leaves the field as it was";
    }

    auto root = SceneObject::create_detached("Coin");
    Everything& e = root->add_component<Everything>();
    LoadContext ctx(registry());
    // Three mistakes, i, Nope and s, are mixed with two good values. The integer 2 is accepted for
    // a float, and b, the last key, still loads after the errors before it.
    load(e, R"({"i": "x", "f": 2, "Nope": 1, "s": 3, "b": true})", ctx);
    EXPECT_EQ(ctx.errors().size(), 3u) << "every problem in one pass";
    EXPECT_EQ(e.f, 2.0f);
    EXPECT_TRUE(e.b);
}

// Builds a detached template whose handles point inside the tree, outside it and at a component
// that cannot be copied, then checks what each becomes in the clone.
TEST_F(TypeRegistryTest, InstantiateDeepCopiesAndRemapsHandlesInsideTheTree) {
    SceneObject& outside = engine.create_object("Outside");
    auto tmpl = SceneObject::create_detached("Root");
    Everything& e1 = tmpl->add_component<Everything>();
    // The factory gives the child a Rectish in place of the plain Transform, so the cast to
    // Rectish& below is valid.
    SceneObject& child = tmpl->create_child("Child", [] { return std::make_unique<Rectish>(); });
    Everything& e2 = child.add_component<Everything>();
    Unregistered& unregistered = child.add_component<Unregistered>();
    static_cast<Rectish&>(child.transform()).size = Vec2(3, 4);
    // Non-default state on the child, so the copy can match only if it was really carried over.
    child.set_active(false);
    child.set_layer(5);
    child.transform().set_local_position({1, 2, 3});
    e1.other = Handle<SceneObject>(child);
    e1.self_ref = Handle<Everything>(e1);
    e1.inner.where = Handle<Transform>(child.transform());
    e1.condition = std::make_unique<HasCoins>();
    static_cast<HasCoins&>(*e1.condition).coins = 7;
    e1.clicked.add_persistent(Handle<Object>(e1), "Add", 1);
    // The persistent listener is data and must be cloned with its target remapped; the lambda on
    // the next statement is run-time wiring and must be left behind.
    e1.clicked.add_listener([] {});
    e1.runtime_state = 9;
    e2.other = Handle<SceneObject>(outside);
    // Points at a component inside the tree, but one that gets no copy. Keeping the handle would
    // tie the clone to the template.
    e2.any = Handle<Component>(unregistered);
    e2.set_enabled(false);

    // Passing a context of our own lets the test read the problems after the copy.
    CloneContext ctx(registry());
    SceneObject& copy = engine.instantiate(*tmpl, nullptr, ctx);
    ASSERT_EQ(ctx.problems().size(), 1u);
    EXPECT_NE(ctx.problems()[0].find("not registered"), std::string::npos);

    Everything& c1 = *copy.get_component<Everything>();
    SceneObject& copy_child = copy.transform().child(0).owner();
    Everything& c2 = *copy_child.get_component<Everything>();
    // Only the root's name gets the suffix; the child below keeps its own.
    EXPECT_EQ(copy.name(), "Root(Clone)");
    EXPECT_EQ(copy_child.name(), "Child");
    EXPECT_EQ(c1.other.try_get(), &copy_child) << "a handle into the tree points into the copy";
    EXPECT_EQ(c1.self_ref.try_get(), &c1);
    EXPECT_EQ(c1.inner.where.try_get(), &copy_child.transform());
    EXPECT_EQ(c2.other.try_get(), &outside) << "a handle out of the tree stays";
    EXPECT_FALSE(c2.any.is_set()) << "a handle to what could not be copied is cleared";
    ASSERT_NE(c1.condition, nullptr);
    // Different addresses show that the owned object was duplicated, not shared; the next check
    // shows that its content came along.
    EXPECT_NE(c1.condition.get(), e1.condition.get());
    EXPECT_EQ(static_cast<HasCoins&>(*c1.condition).coins, 7);
    EXPECT_EQ(c1.runtime_state, 9) << "run-time fields are copied too";
    EXPECT_EQ(c1.clicked.listener_count(), 0u) << "listeners added by code are not copied";
    // The count of 0 above leaves out persistent listeners: the copied one still fires and calls
    // Add(1) on c1, while e1.i stays 0.
    c1.clicked.invoke();
    EXPECT_EQ(c1.i, 1);
    EXPECT_EQ(e1.i, 0) << "the copy's authored listener targets the copy";
    EXPECT_FALSE(copy_child.active_self());
    EXPECT_EQ(copy_child.layer(), 5);
    EXPECT_EQ(copy_child.transform().local_position(), Vec3(1, 2, 3));
    EXPECT_FALSE(c2.enabled());
    EXPECT_EQ(copy_child.get_component<Unregistered>(), nullptr);
    auto* rect = dynamic_cast<Rectish*>(&copy_child.transform());
    ASSERT_NE(rect, nullptr) << "the transform keeps its type";
    EXPECT_EQ(rect->size, Vec2(3, 4));
    EXPECT_TRUE(copy.is_in_scene());
    EXPECT_FALSE(tmpl->is_in_scene());

    // Instantiating a component copies the object that owns it and returns the matching component
    // of the copy. The owner is "Child", hence "Child(Clone)".
    Everything& from_component = engine.instantiate(c2);
    EXPECT_EQ(from_component.owner().name(), "Child(Clone)");
    EXPECT_NE(&from_component, &c2);
}

// A copy's map is read between mappings too (a component copied as its own instance asks for
// its owner's copy): a lookup sees every mapping made before it, and the latest one of a source.
TEST_F(TypeRegistryTest, ACloneMapAnswersWithTheLatestMappingAtEveryLookup) {
    // The objects are made by hand and mapped directly, with no real cloning, so lookups and
    // mappings can be interleaved freely.
    SceneObject& a = engine.create_object("A");
    SceneObject& b = engine.create_object("B");
    SceneObject& c = engine.create_object("C");
    SceneObject& copy_a = engine.create_object("CopyA");
    SceneObject& copy_b = engine.create_object("CopyB");
    SceneObject& again = engine.create_object("Again");
    CloneContext ctx(registry());
    EXPECT_EQ(ctx.remap(&a), &a) << "nothing mapped: a source stays itself";
    EXPECT_FALSE(ctx.contains(&a));
    ctx.map(a, &copy_a);
    EXPECT_EQ(ctx.remap(&a), &copy_a);
    // A null mapping differs from no mapping: c counts as contained and remaps to null, while an
    // unmapped object is not contained and remaps to itself.
    ctx.map(c, nullptr);
    // Mapped after lookups have already been made, so an index built at the first lookup and not
    // refreshed would miss b.
    ctx.map(b, &copy_b);
    struct Case {
        const char* name;
        Object* source;
        Object* expected;
        bool contained;
    };
    const Case cases[] = {
        {"mapped before a lookup", &a, &copy_a, true},
        {"mapped after a lookup", &b, &copy_b, true},
        {"part of the source, not copied", &c, nullptr, true},
        {"not part of the source", &copy_a, &copy_a, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(ctx.remap(k.source), k.expected) << k.name;
        EXPECT_EQ(ctx.contains(k.source), k.contained) << k.name;
    }
    // Both sources already have a mapping and have been looked up. The later one must replace it,
    // including a null that replaces a real copy, and c must stay as it was.
    ctx.map(b, &again);
    ctx.map(a, nullptr);
    EXPECT_EQ(ctx.remap(&b), &again) << "mapped again: the later copy";
    EXPECT_EQ(ctx.remap(&a), nullptr) << "mapped again to nothing";
    EXPECT_EQ(ctx.remap(&c), nullptr);
}

TEST_F(TypeRegistryTest, CallsMethodsByName) {
    SceneObject& o = engine.create_object("O");
    Everything& e = o.add_component<Everything>();
    SceneObject& target = engine.create_object("Target");
    struct Case {
        const char* name;
        const char* method;
        MethodArg arg;
        // Captures by reference, so it sees the state after the call and not at the time the table
        // is built.
        std::function<bool()> done;
    };
    // The cases run in order on the same component, and i adds up: 0 to 2, then 4 as 2.9 is cut to
    // 2, then 5 as true counts as 1, and still 5 as an empty argument gives 0. Reordering them
    // breaks the expected values.
    const Case cases[] = {
        {"no argument", "Play", {}, [&] { return e.played; }},
        {"int", "Add", 2, [&] { return e.i == 2; }},
        {"float to int", "Add", 2.9f, [&] { return e.i == 4; }},
        {"bool to int", "Add", true, [&] { return e.i == 5; }},
        {"empty gives the default", "Add", {}, [&] { return e.i == 5; }},
        {"string", "Say", "hi", [&] { return e.s == "hi"; }},
        {"object", "Aim", &target, [&] { return e.aimed == &target; }},
        {"SceneObject method", "SetActive", false, [&] { return !o.active_self(); }},
    };
    for (const Case& c : cases) {
        // SetActive belongs to the scene object and the other methods to the component, so the
        // receiver depends on the case.
        Object& receiver = std::string(c.method) == "SetActive" ? static_cast<Object&>(o) : static_cast<Object&>(e);
        EXPECT_TRUE(call_method(receiver, c.method, c.arg)) << c.name;
        EXPECT_TRUE(c.done()) << c.name;
    }
    // A missing method is an ordinary false, while an argument that does not fit the parameter
    // throws.
    EXPECT_FALSE(call_method(e, "Nope"));
    EXPECT_THROW(call_method(e, "Add", "x"), ArgumentException);
    EXPECT_THROW(call_method(e, "Aim", static_cast<Object*>(&e)), ArgumentException) << "not a SceneObject";

    // The last case switched the object off, so it is switched on again before messages are sent.
    o.set_active(true);
    o.add_component<Everything>();
    o.add_component<Tracer>();
    // The result counts the components that have the method: two Everything, but not the Tracer.
    // For e, i goes from 5 to 15, so the failed Add("x") changed nothing.
    EXPECT_EQ(send_message(o, "Add", 10), 2u);
    EXPECT_EQ(e.i, 15);
    EXPECT_EQ(send_message(o, "Nope"), 0u);
}

class ScreenBase : public Component {
public:
    bool shown = false;
    void Show() { shown = true; }
    static void reflect(TypeBuilder<ScreenBase>& t) {
        t.field("shown", &ScreenBase::shown).method("Show", &ScreenBase::Show);
    }
};
// Adds no fields and no reflect of its own, like ScreenC below; what such types can load comes
// from the bases named at registration.
class ScreenB : public ScreenBase {};
class ScreenA : public ScreenBase {
public:
    int extra = 0;
    static void reflect(TypeBuilder<ScreenA>& t) { t.field("extra", &ScreenA::extra); }
};
class ScreenC : public ScreenA {};

TEST_F(TypeRegistryTest, KnowsBasesDerivedTypesAndFields) {
    // A separate registry, so that the lists below hold just these types and not the fixture's.
    TypeRegistry r;
    r.component<ScreenBase>("ScreenBase");
    r.component<ScreenB, ScreenBase>("ScreenB");
    r.component<ScreenA, ScreenBase>("ScreenA");
    r.component<ScreenC, ScreenA>("ScreenC");
    auto names = [](const std::vector<const TypeInfo*>& types) {
        std::vector<std::string> out;
        for (const TypeInfo* t : types) out.push_back(t->name);
        return out;
    };
    // Descendants come in registration order, ScreenB before ScreenA, and include indirect ones
    // such as ScreenC, but not ScreenBase itself.
    EXPECT_EQ(names(r.derived_types_of<ScreenBase>()), (std::vector<std::string>{"ScreenB", "ScreenA", "ScreenC"}));
    // Transform is listed although this test did not register it: a new registry already knows it.
    EXPECT_EQ(names(r.derived_types_of<Component>()),
              (std::vector<std::string>{"Transform", "ScreenBase", "ScreenB", "ScreenA", "ScreenC"}));
    EXPECT_EQ(r.find("ScreenC"), r.find<ScreenC>());

    // Fields and methods of a base, through a derived object.
    auto o = SceneObject::create_detached("Screen");
    Component* made = r.add_component_by_name(*o, "ScreenC");
    ASSERT_NE(dynamic_cast<ScreenC*>(made), nullptr);
    EXPECT_EQ(r.add_component_by_name(*o, "Nope"), nullptr);
    // Known by name, yet refused here: null comes back as for an unknown name.
    EXPECT_EQ(r.add_component_by_name(*o, "Transform"), nullptr);
    LoadContext ctx(r);
    // The two keys belong to different ancestors, shown to ScreenBase and extra to ScreenA, and
    // both have to be found from ScreenC.
    r.load_object(*made, sys::parse_json(R"({"shown": true, "extra": 4})"), ctx);
    EXPECT_TRUE(ctx.ok());
    EXPECT_EQ(static_cast<ScreenC*>(made)->extra, 4);
    EXPECT_TRUE(static_cast<ScreenC*>(made)->shown);
    // Loading set it to true, so it is reset; otherwise the check after Show would pass even if
    // nothing ran.
    static_cast<ScreenC*>(made)->shown = false;
    EXPECT_TRUE(r.call_method(*made, "Show"));
    EXPECT_TRUE(static_cast<ScreenC*>(made)->shown);

    // Animatable numbers read and write as floats.
    register_test_types(r);
    Everything& e = o->add_component<Everything>();
    const FieldInfo* speed = r.find_field(*r.find("Everything"), "speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->is(Hidden));
    speed->write_float(e, 3.5f);
    EXPECT_EQ(e.speed, 3.5f);
    EXPECT_EQ(speed->read_float(e), 3.5f);
    // The field exists but is not Animatable, so float access throws instead of converting.
    EXPECT_THROW(r.find_field(*r.find("Everything"), "i")->write_float(e, 1.0f), InvalidOperationException);
}

// A screen that needs its target: a reference the loaded object must have.
class Gate : public ScreenBase {
public:
    Handle<Transform> target;
    static void reflect(TypeBuilder<Gate>& t) { t.field("target", &Gate::target, Required); }
};
// An int has no "not set" state as a handle does, so marking it Required must make its
// registration throw.
class Counted : public Component {
public:
    int count = 0;
    static void reflect(TypeBuilder<Counted>& t) { t.field("count", &Counted::count, Required); }
};

// A load rule judges an instance once its fields are in, and so does a Required reference: what
// they find fails the load, named after the object, for the type and every type derived from it;
// a field already in error skips them. Only a reference can be Required.
TEST_F(TypeRegistryTest, LoadRulesAndRequiredReferencesFailTheLoadNamingTheObject) {
    TypeRegistry r;
    // Registered before its base. The Gate cases below still load shown, so the base need not be
    // registered first.
    r.component<Gate, ScreenBase>("Gate");
    EXPECT_THROW(r.component<Counted>("Counted"), InvalidOperationException);
    // A rule appends its complaints to the list and adds nothing when content. It also runs for
    // derived types, which is why the Gate cases set shown to true: otherwise this error would be
    // added to theirs.
    r.component<ScreenBase>("ScreenBase").load_rule = [](const Object& o, std::vector<std::string>& errors) {
        if (!dynamic_cast<const ScreenBase&>(o).shown) errors.push_back("it is never shown");
    };
    r.component<ScreenA, ScreenBase>("ScreenA").load_rule = [](const Object& o, std::vector<std::string>& errors) {
        if (dynamic_cast<const ScreenA&>(o).extra < 0) errors.push_back("its extra is negative");
    };
    r.component<ScreenC, ScreenA>("ScreenC");
    r.asset<Config>("Config").load_rule = [](const Object& o, std::vector<std::string>& errors) {
        if (dynamic_cast<const Config&>(o).level > 9) errors.push_back("its level is past 9");
    };
    struct Case {
        const char* type;
        const char* json;
        std::vector<std::string> errors;
    };
    // With extra at -1 and shown left false, both rules complain, the derived type's first. With
    // "many" the field itself fails, so the single error is about extra and no rule mentions
    // shown. A missing target and an explicit null count the same.
    const Case cases[] = {
        {"ScreenC", R"({"shown": true, "extra": 4})", {}},
        {"ScreenC", R"({"extra": 4})", {"ScreenC on 'Screen': it is never shown"}},
        {"ScreenC",
         R"({"extra": -1})",
         {"ScreenC on 'Screen': its extra is negative", "ScreenC on 'Screen': it is never shown"}},
        {"ScreenC", R"({"extra": "many"})", {"extra: expected"}},
        {"Gate", R"({"shown": true, "target": {"ref": 1}})", {}},
        {"Gate", R"({"shown": true})", {"Gate on 'Screen': its required reference target is not set"}},
        {"Gate", R"({"shown": true, "target": null})", {"Gate on 'Screen': its required reference target is not set"}},
        {"Config", R"({"level": 3})", {}},
        {"Config", R"({"level": 12})", {"Config 'Settings': its level is past 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.json);
        auto object = SceneObject::create_detached("Screen");
        std::unique_ptr<Asset> asset;
        Object* target = nullptr;
        // An asset has no scene object to be named after, so it gets a name of its own, which the
        // message then quotes. The unique_ptr outside the branch keeps it alive for the load.
        if (std::string_view(c.type) == "Config") {
            asset = r.create_asset("Config");
            asset->set_name("Settings");
            target = asset.get();
        } else {
            target = r.add_component_by_name(*object, c.type);
        }
        ASSERT_NE(target, nullptr);
        LoadContext ctx(r);
        ctx.add_ref(1, object->transform());
        r.load_object(*target, sys::parse_json(c.json), ctx);
        // Must stop on a mismatch, because the loop below indexes the errors by the expected
        // count.
        ASSERT_EQ(ctx.errors().size(), c.errors.size());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message is free to vary.
        for (std::size_t i = 0; i < c.errors.size(); ++i)
            EXPECT_EQ(ctx.errors()[i].to_string().rfind(c.errors[i], 0), 0u) << ctx.errors()[i].to_string();
    }
}

// Has no reflect, yet can be registered as a record; the test then adds its field by hand through
// a builder.
struct WithPointer {
    int* raw = nullptr;
};
struct Unknown {
    int x = 0;
};
// Its field u has a type that no registration succeeds for, while the raw pointer is exempt
// because it is NotAuthored.
struct NeedsUnknown {
    Unknown u;
    int* cache = nullptr;
    static void reflect(TypeBuilder<NeedsUnknown>& t) {
        t.field("u", &NeedsUnknown::u).field("cache", &NeedsUnknown::cache, NotAuthored);
    }
};

TEST_F(TypeRegistryTest, RegistrationIsCheckedAndRepeatable) {
    TypeRegistry r;
    TypeInfo& first = r.record<Inner>("Inner");
    EXPECT_EQ(&r.record<Inner>("Inner"), &first) << "registering again does nothing";
    // Still two fields: the second registration did not append them again.
    EXPECT_EQ(first.fields.size(), 2u);
    // A type keeps its first name, and a name its first type: both conflicts throw, the second one
    // leaving Unknown unregistered.
    EXPECT_THROW(r.record<Inner>("Other"), InvalidOperationException);
    EXPECT_THROW(r.record<Unknown>("Inner"), InvalidOperationException);

    TypeInfo& info = r.record<WithPointer>("WithPointer");
    TypeBuilder<WithPointer> builder(r, info);
    EXPECT_THROW(builder.field("raw", &WithPointer::raw), InvalidOperationException)
        << "an authored field needs a codec";
    EXPECT_NO_THROW(builder.field("raw", &WithPointer::raw, NotAuthored));

    // Unlike the raw pointer, which is refused at once, a field of an unregistered struct type is
    // let through here and reported later by validate().
    r.record<NeedsUnknown>("NeedsUnknown");
    const std::vector<std::string> problems = r.validate();
    // One problem in all: neither the NotAuthored cache nor WithPointer adds another.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("NeedsUnknown.u"), std::string::npos) << problems[0];
    LoadContext ctx(r);
    NeedsUnknown value;
    // Loading in spite of the gap records an error in the context and does not throw.
    r.load_fields(*r.find("NeedsUnknown"), &value, sys::parse_json(R"({"u": {"x": 1}})"), ctx);
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_NE(ctx.errors()[0].message.find("no loader"), std::string::npos);
}

}  // namespace
}  // namespace plat::testing
