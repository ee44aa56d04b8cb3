/*
 * Checks the helpers that sit on top of the engine: the two kinds of singleton, layer changes and
 * parent lookups on a small object tree, type queries on a registry, and the loading of tags from
 * JSON. Tests that need scene objects share a fixture with a fresh engine, and step it where a
 * removal has to take effect. The registry tests build their own registry, so only the types they
 * register can be found.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "core/engine/behaviour_extension.hpp"
#include "core/engine/reflection_utils.hpp"
#include "core/engine/scene_object_extensions.hpp"
#include "core/engine/singleton.hpp"
#include "core/register_types.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/sys/json.hpp"

namespace zarn::common {
namespace {

struct Counter : Singleton<Counter> {
    int initialized = 0;
    int seen_during_init = 0;
    void Initialize() override {
        ++initialized;
        // Runs while the instance is still initialising, so Instance() must already know the
        // object. The increment above comes first, so the value seen is 1.
        seen_during_init = Counter::Instance().initialized;  // must not create a second one
    }
    void InitializeForEditor() override {}
};

TEST(Singleton, InitializesOnceEvenWhenInitializeReadsTheInstance) {
    Counter& a = Counter::Instance();
    EXPECT_EQ(&Counter::Instance(), &a);
    EXPECT_EQ(a.initialized, 1);
    EXPECT_EQ(a.seen_during_init, 1);
}

struct Released : Singleton<Released> {
    // Counts constructions of the type as a whole, including instances made without Instance().
    static inline int made = 0;
    Released() { ++made; }
    void Initialize() override {}
    void InitializeForEditor() override {}
    // Forwards to the base, giving the test a public way to reach the release.
    static bool Release(const Released& instance) { return ReleaseInstance(instance); }
};

TEST(Singleton, ReleasingTheSharedInstanceLetsTheNextAccessMakeANewOne) {
    Released& shared = Released::Instance();
    // Constructed directly, so it is never registered as the shared instance and releasing it must
    // change nothing.
    const Released own;
    EXPECT_FALSE(Released::Release(own)) << "an instance of its own is not the shared one";
    EXPECT_EQ(&Released::Instance(), &shared);
    // Taken after both objects exist, because own is counted too: 2 on a first run, and 3 after
    // the next access makes a new instance.
    const int made = Released::made;
    EXPECT_TRUE(Released::Release(shared));
    (void)Released::Instance();
    EXPECT_EQ(Released::made, made + 1) << "the next access makes a new one";
}

struct Manager : SingletonComponent<Manager> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
    void InitializeForEditor() override {}
};

class EngineHelpersTest : public ::testing::Test {
protected:
    plat::Engine engine;
};

TEST_F(EngineHelpersTest, TheFirstSingletonComponentStaysAndLaterOnesRemoveThemselves) {
    plat::SceneObject& first = engine.create_object("AdRequestManager");
    Manager& kept = first.add_component<Manager>();
    plat::SceneObject& second = engine.create_object("Duplicate");
    // Adding the component succeeds and returns a usable reference; the duplicate is removed
    // later, without ever being initialised.
    Manager& duplicate = second.add_component<Manager>();
    EXPECT_EQ(Manager::Instance(), &kept);
    EXPECT_EQ(kept.initialized, 1);
    EXPECT_EQ(duplicate.initialized, 0);
    EXPECT_TRUE(engine.scenes().is_persistent(first)) << "the instance survives scene loads";
    // The step gives the engine the chance to carry out the removal.
    engine.step(0.02f);
    EXPECT_EQ(second.get_component<Manager>(), nullptr) << "the duplicate component is gone";
    EXPECT_TRUE(second.alive()) << "its object stays";
    EXPECT_EQ(Manager::Instance(), &kept) << "the duplicate's removal keeps the first registration";

    first.destroy();
    engine.step(0.02f);
    // Unlike Singleton, the component form returns a pointer and creates nothing on demand, so
    // callers must handle null.
    EXPECT_EQ(Manager::Instance(), nullptr) << "a destroyed instance is not left registered";
}

struct Marker : plat::Component {};

TEST_F(EngineHelpersTest, LayersChangeRecursivelyOrOnlyWhereATypeIs) {
    plat::SceneObject& root = engine.create_object("Player");
    plat::SceneObject& child = engine.create_object("Body", &root.transform());
    plat::SceneObject& grandchild = engine.create_object("Mesh", &child.transform());
    grandchild.add_component<Marker>();
    // The walk passes through root and child to reach the marked grandchild, but changes only the
    // object that has the component.
    SceneObjectExtensions::SetLayerRecursivelyForType<Marker>(root, 8);
    EXPECT_EQ(root.layer(), 0);
    EXPECT_EQ(child.layer(), 0);
    EXPECT_EQ(grandchild.layer(), 8);
    SceneObjectExtensions::SetLayerRecursively(root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(child.layer(), 5);
    EXPECT_EQ(grandchild.layer(), 5);
}

TEST_F(EngineHelpersTest, ComponentInParentLooksOnlyAtActiveObjects) {
    plat::SceneObject& root = engine.create_object("Root");
    root.add_component<Marker>();
    plat::SceneObject& child = engine.create_object("Child", &root.transform());
    Marker* found = nullptr;
    EXPECT_TRUE(tubeway2::BehaviourExtension::TryGetComponentInParent(child.transform(), found));
    EXPECT_EQ(found, root.get_component<Marker>());
    // The component is still attached; only the inactive state of its object hides it from the
    // lookup.
    root.set_active(false);
    EXPECT_FALSE(tubeway2::BehaviourExtension::TryGetComponentInParent(child.transform(), found));
    // A failed lookup overwrites the output, so the pointer from the earlier success does not
    // linger.
    EXPECT_EQ(found, nullptr);
}

// Not a component itself, so the registry learns of the relation from the second template argument
// at registration.
struct Provider {
    virtual ~Provider() = default;
};
struct AdsProvider : plat::Component, Provider {};
struct OtherProvider : plat::Component, Provider {};
struct NotAProvider : plat::Component {};

TEST(ReflectionUtils, DerivedTypesInRegistrationOrder) {
    plat::TypeRegistry registry;
    // Registered before "Ads.Main", which would come first by name, so the test can tell
    // registration order from sorting.
    registry.component<OtherProvider, Provider>("Ads.Other");
    registry.component<NotAProvider>("Ads.None");
    registry.component<AdsProvider, Provider>("Ads.Main");
    const auto derived = ReflectionUtils::GetAllDerivedTypes(registry, typeid(Provider), false);
    ASSERT_EQ(derived.size(), 2u);
    EXPECT_EQ(derived[0]->name, "Ads.Other");
    EXPECT_EQ(derived[1]->name, "Ads.Main");
    // The last argument filters by name; the registered names start with "Ads.", so nothing
    // matches.
    EXPECT_TRUE(ReflectionUtils::GetAllDerivedTypes(registry, typeid(Provider), false, "Game.").empty());
    const std::type_index interfaces[] = {typeid(Provider)};
    EXPECT_EQ(ReflectionUtils::GetAllInterfaceImplementations(registry, "", interfaces).size(), 2u);
}

TEST(CoreTypes, DataTagsLoadFromNumbersAndHexTexts) {
    plat::TypeRegistry registry;
    register_types(registry);
    const plat::TypeInfo* tag = registry.find<DataTag>();
    ASSERT_NE(tag, nullptr);
    struct Case {
        const char* json;
        std::int32_t id;
    };
    // The last three cases are one 32-bit pattern. 0xDA3E83D3 is 3661530067 unsigned, and
    // subtracting 4294967296 gives -633437229 as a signed value.
    const Case cases[] = {
        {"42", 42}, {"-633437229", -633437229}, {"\"0xDA3E83D3\"", -633437229}, {"3661530067", -633437229}};
    for (const Case& c : cases) {
        DataTag out;
        plat::LoadContext ctx(registry, "tag");
        tag->load_value(&out, plat::sys::parse_json(c.json), ctx);
        EXPECT_TRUE(ctx.ok()) << c.json;
        EXPECT_EQ(out, c.id) << c.json;
    }
    // One case for each kind of rejection: text that is not hex, a JSON value of the wrong type,
    // and 2^32, the first number that no longer fits 32 bits.
    for (const char* bad : {"\"0xZZ\"", "true", "4294967296"}) {
        DataTag out;
        // A new context for each value keeps an earlier error from deciding a later case.
        plat::LoadContext ctx(registry, "tag");
        tag->load_value(&out, plat::sys::parse_json(bad), ctx);
        EXPECT_FALSE(ctx.ok()) << bad;
    }
}

}  // namespace
}  // namespace zarn::common
