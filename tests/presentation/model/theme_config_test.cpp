/*
 * Builds small theme chains in memory and checks what a ThemeConfig answers from its own lists and
 * what it takes from the themes above it through _parentTheme. Some values stop at the direct
 * parent, others are looked up along the whole chain, and use counts are kept on the theme that
 * supplies a template. Themes hold plain pointers to templates, so the tests own the templates and
 * keep them alive. Two further groups check the activation message of a theme and the problems the
 * content check reports for themes read from a JSON catalog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/environment/environment_district.hpp"
#include "level/model/register_types.hpp"
#include "platform/assets/content_check.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/light.hpp"
#include "presentation/model/configs/global_shader_config.hpp"
#include "presentation/model/configs/theme_config.hpp"
#include "presentation/model/register_types.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2::testing {
namespace {

constexpr common::DataTag kCoin = 101;
constexpr common::DataTag kBarrier = 102;

// A template whose root carries a T.
template <class T>
std::unique_ptr<plat::Template> TemplateWith(const std::string& name) {
    // The root is created detached, so no engine is needed. The returned template owns it, and the
    // caller must keep the template alive for as long as a theme points to it.
    auto root = plat::SceneObject::create_detached(name);
    root->add_component<T>();
    auto made = std::make_unique<plat::Template>();
    made->set_root(std::move(root));
    return made;
}

// A chain of child, parent and root in which the coin is listed on the root and the barrier on the
// child. The parent lists nothing, so a coin lookup from the child has to pass through an empty
// theme.
class ThemeConfigTest : public ::testing::Test {
protected:
    ThemeConfigTest() {
        child._parentTheme = &parent;
        parent._parentTheme = &root;
        root._references = {{kCoin, coin.get()}};
        child._references = {{kBarrier, barrier.get()}};
    }

    // The templates are declared ahead of the themes. They exist when the constructor body takes
    // their addresses, and they are destroyed after the themes that point to them.
    std::unique_ptr<plat::Template> coin = TemplateWith<BaseLevelData>("Coin");
    std::unique_ptr<plat::Template> barrier = TemplateWith<BaseLevelData>("Barrier");
    ThemeConfig root, parent, child;
};

TEST_F(ThemeConfigTest, AUseIsCountedOnceOnTheThemeThatSuppliesTheTemplate) {
    EXPECT_EQ(child.GetReferencedPrefab(kBarrier), barrier->root());
    EXPECT_EQ(child.GetReferencedPrefab(kCoin), coin->root()) << "inherited through the chain";
    // This second coin lookup is a second use: the root's coin count goes from 1 to 2, while the
    // barrier stays at 1 on the child.
    EXPECT_EQ(child.GetReferencedPrefab(kCoin), coin->root());

    EXPECT_EQ(child.GetReferenceCount(kBarrier), 1);
    EXPECT_EQ(root.GetReferenceCount(kCoin), 2);
    // Neither the theme that was asked nor the one passed on the way keeps a count, so a use is
    // not counted twice along the chain.
    EXPECT_EQ(parent.GetReferenceCount(kCoin), 0);
    EXPECT_EQ(child.GetReferenceCount(kCoin), 0);

    // Releases are made through the child, although the coin's count is on the root. Despawning
    // finds the supplier the same way the lookup did, taking the root from 2 to 0.
    child.DespawnReferencedPrefab(kCoin);
    child.DespawnReferencedPrefab(kCoin);
    child.DespawnReferencedPrefab(kBarrier);
    EXPECT_EQ(root.GetReferenceCount(kCoin), 0) << "every use released, nothing of it left on the track";
    EXPECT_EQ(child.GetReferenceCount(kBarrier), 0);
    EXPECT_TRUE(root.GetReferencedPrefabsInUse().empty());
}

TEST_F(ThemeConfigTest, ATagNoThemeOfTheChainHasGivesNoneAndCountsNothing) {
    // No theme lists 999, so the lookup walks the whole chain, returns null and leaves the counts
    // at zero.
    EXPECT_EQ(child.GetReferencedPrefab(999), nullptr);
    EXPECT_EQ(root.GetReferencedPrefab(kBarrier), nullptr) << "parents do not see their children's templates";
    EXPECT_EQ(root.GetReferenceCount(999), 0);
    EXPECT_EQ(child.GetReferenceCount(999), 0);
}

TEST_F(ThemeConfigTest, TheTemplatesInUseAreTheOwnOnesCountedAboveZero) {
    // From here the child's own entry answers for the coin and the root is no longer reached. The
    // coin is used once and released once (0), the barrier is used twice (2), so one of the two
    // entries is in use.
    child._references.push_back({kCoin, coin.get()});  // the child supplies its own coin now
    child.GetReferencedPrefab(kCoin);
    child.GetReferencedPrefab(kBarrier);
    child.GetReferencedPrefab(kBarrier);
    child.DespawnReferencedPrefab(kCoin);

    const std::vector<ThemedReference> inUse = child.GetReferencedPrefabsInUse();
    // An assertion rather than an expectation, because front() on an empty vector would be
    // undefined.
    ASSERT_EQ(inUse.size(), 1u);
    EXPECT_EQ(inUse.front().ReferenceTag, kBarrier);
    EXPECT_EQ(inUse.front().Prefab, barrier.get());
    // The full list keeps both entries whatever their counts are.
    EXPECT_EQ(child.GetReferencedPrefabs().size(), 2u);
}

TEST_F(ThemeConfigTest, DistrictAndSkylineFallBackOneLevelOnly) {
    auto district = TemplateWith<EnvironmentDistrict>("District");
    auto skyline = TemplateWith<BaseLevelData>("Skyline");
    // The values are set on the root alone: the parent is one level away and gets them, the child
    // is two levels away and does not.
    root._environmentDistrict = TemplateRoot<EnvironmentDistrict>(district.get());
    root._skyline = TemplateRoot<BaseLevelData>(skyline.get());

    EXPECT_EQ(parent.EnvironmentDistrict(), district->root_component<EnvironmentDistrict>());
    EXPECT_EQ(parent.Skyline(), skyline->root_component<BaseLevelData>());
    EXPECT_EQ(child.EnvironmentDistrict(), nullptr) << "the grandparent is never asked";
    EXPECT_EQ(child.Skyline(), nullptr);

    // The two missing cases differ. A theme that has a parent returns null when that parent sets
    // nothing, as the child did above, while a theme with neither value nor parent throws.
    root._environmentDistrict = {};
    EXPECT_THROW(root.EnvironmentDistrict(), plat::InvalidOperationException)
        << "a theme without district and parent is a content error";
}

TEST_F(ThemeConfigTest, ATagListedTwiceIsAnError) {
    // The second entry has a different template under the same tag. The lookup does not settle for
    // the first match; it goes on far enough to notice the repeat and throws.
    child._references.push_back({kBarrier, coin.get()});
    EXPECT_THROW(child.GetReferencedPrefab(kBarrier), plat::InvalidOperationException);
}

AudioEventReference Music(const char* hex) { return AudioEventReference::Parse(hex); }

// Root, middle and leaf of one chain, each able to set every value.
class ThemeChainTest : public ::testing::Test {
protected:
    ThemeChainTest() {
        // The leaf gets a parent and a name but no values, so whatever a test reads from it before
        // setting something itself is inherited.
        leaf._parentTheme = &middle;
        middle._parentTheme = &root;
        leaf.set_name("Leaf");
        root.set_name("Root");
        for (ThemeConfig* theme : {&root, &middle}) SetAll(*theme);
    }
    // Every one-level value of the theme, from templates of its own named after it.
    void SetAll(ThemeConfig& theme) {
        // The theme is told apart by its address. The names must differ between root and middle,
        // because the tests compare names to see which theme a value came from.
        const std::string who = &theme == &root ? "Root" : "Middle";
        // The reference is valid until the next emplace_back. The pointers handed to the theme
        // last longer: if the vector grows, the unique_ptrs move but the templates they own stay
        // where they are.
        Own& own = owned.emplace_back();
        own.light = TemplateWith<BaseLevelData>(who + "Light");
        own.district = TemplateWith<EnvironmentDistrict>(who + "District");
        own.skyline = TemplateWith<BaseLevelData>(who + "Skyline");
        theme._lightPrefab = own.light.get();
        theme._environmentDistrict = TemplateRoot<EnvironmentDistrict>(own.district.get());
        theme._skyline = TemplateRoot<BaseLevelData>(own.skyline.get());
        theme._inRunMusicReference =
            Music(&theme == &root ? "0000000000000000000000000000a001" : "0000000000000000000000000000b001");
    }

    struct Own {
        std::unique_ptr<plat::Template> light, district, skyline;
    };
    // Declared before the themes, so the templates outlive the themes that point to them.
    std::vector<Own> owned;
    ThemeConfig root, middle, leaf;
};

// These overloads reduce the different value types to a string, so that one loop can compare them.
// A missing value becomes an empty string.
std::string NameOf(const plat::Template* t) { return t ? t->root()->name() : ""; }
std::string NameOf(const plat::Component* c) { return c ? c->owner().name() : ""; }
std::string NameOf(const AudioEventReference& r) { return r.IsNull() ? "" : r.ToString(); }

TEST_F(ThemeChainTest, FourValuesFallBackOneLevelAndTheBackgroundMusicThroughTheChain) {
    // One row for each value that falls back a single level. Each row clears just its own value,
    // so the rows do not depend on each other's order.
    struct Property {
        const char* name;
        std::function<std::string(const ThemeConfig&)> read;  // empty for none
        std::function<void(ThemeConfig&)> clear;              // the theme stops setting it
    };
    const Property properties[] = {
        {"LightPrefab", [](const ThemeConfig& t) { return NameOf(t.LightPrefab()); },
         [](ThemeConfig& t) { t._lightPrefab = nullptr; }},
        {"EnvironmentDistrict", [](const ThemeConfig& t) { return NameOf(t.EnvironmentDistrict()); },
         [](ThemeConfig& t) { t._environmentDistrict = {}; }},
        {"Skyline", [](const ThemeConfig& t) { return NameOf(t.Skyline()); }, [](ThemeConfig& t) { t._skyline = {}; }},
        {"InRunMusicReference", [](const ThemeConfig& t) { return NameOf(t.InRunMusicReference()); },
         [](ThemeConfig& t) { t._inRunMusicReference = {}; }},
    };
    for (const Property& p : properties) {
        SCOPED_TRACE(p.name);
        const std::string middles = p.read(middle);
        // If the middle had no value to start with, the comparisons below would prove nothing, so
        // the test stops here.
        ASSERT_NE(middles, "");
        EXPECT_NE(p.read(root), middles);
        EXPECT_EQ(p.read(leaf), middles) << "the leaf sets none: the middle's";
        // The order matters: the middle is cleared while the root still has its value. That shows
        // that the leaf's missing value comes from stopping at the middle, not from an empty
        // chain.
        p.clear(middle);
        EXPECT_EQ(p.read(leaf), "") << "the middle sets none: none, though the root has one";
        EXPECT_NE(p.read(root), "");
        // The root has no parent to ask, so clearing its value turns a missing value into an
        // exception.
        p.clear(root);
        EXPECT_THROW(p.read(root), plat::InvalidOperationException) << "a root without it";
    }

    // SetAll leaves the background music unset, so the chain starts without any. It is then set on
    // the root, the middle and the leaf in turn, and the nearest theme wins each time.
    root._bgMusicReference = Music("0000000000000000000000000000a002");
    EXPECT_EQ(leaf.BgMusicReference(), root._bgMusicReference) << "from the root, two levels up";
    middle._bgMusicReference = Music("0000000000000000000000000000b002");
    EXPECT_EQ(leaf.BgMusicReference(), middle._bgMusicReference);
    leaf._bgMusicReference = Music("0000000000000000000000000000c002");
    EXPECT_EQ(leaf.BgMusicReference(), leaf._bgMusicReference);
    // The leaf still has its own music, so the middle is asked: it and the root are now empty,
    // which is the whole chain from there.
    root._bgMusicReference = {};
    middle._bgMusicReference = {};
    EXPECT_THROW(middle.BgMusicReference(), plat::InvalidOperationException) << "no theme of the chain sets one";
}

TEST_F(ThemeChainTest, ShaderSetsComeFromTheChainEndingOnTheRootsBaseSet) {
    // The sets stay at their defaults because only their addresses are compared.
    GlobalShaderConfig rootBase, rootNight, middleBase, middleTunnel, leafBase;
    constexpr common::DataTag kNight = 7, kTunnel = 8, kMissing = 9;
    root._globalShaderConfigs = {{0, &rootBase}, {kNight, &rootNight}};
    // The tagged set comes before the base set here, while the root lists its base set first:
    // entries are found by tag, not by position.
    middle._globalShaderConfigs = {{kTunnel, &middleTunnel}, {0, &middleBase}};
    leaf._globalShaderConfigs = {{0, &leafBase}};
    // A tag to ask the leaf for and the set that must answer. Tags 8 and 7 are found one and two
    // levels up. Tag 9 is found nowhere, so the search ends on the root's entry for tag 0,
    // although the leaf has such an entry itself.
    struct Case {
        common::DataTag tag;
        const GlobalShaderConfig* expected;
        const char* why;
    };
    const Case cases[] = {
        {0, &leafBase, "an own tag"},
        {kTunnel, &middleTunnel, "the parent's tag"},
        {kNight, &rootNight, "the grandparent's tag"},
        {kMissing, &rootBase, "a tag no theme has: the root's base set, not an own base set"},
    };
    for (const Case& c : cases) EXPECT_EQ(leaf.GetGlobalShaderConfig(c.tag), c.expected) << c.why;
    // The leaf and the middle keep their base sets, yet the answer is null: the final fallback
    // looks at the root alone.
    root._globalShaderConfigs = {{kNight, &rootNight}};
    EXPECT_EQ(leaf.GetGlobalShaderConfig(kMissing), nullptr) << "the root has no base set";
}

TEST_F(ThemeChainTest, BanksAreListedInChainOrderWithRepeats) {
    leaf._audioBanks = {"Leaf", "Shared"};
    // An empty list adds nothing and does not end the walk, so the root's banks still follow the
    // leaf's. "Shared" appears twice because repeats are kept.
    middle._audioBanks = {};
    root._audioBanks = {"Root", "Shared"};
    EXPECT_EQ(leaf.GetBanks(), (std::vector<std::string>{"Leaf", "Shared", "Root", "Shared"}));
    EXPECT_EQ(root.GetBanks(), (std::vector<std::string>{"Root", "Shared"}));
}

TEST_F(ThemeChainTest, UsesOfOwnAndInheritedTemplatesAllReturnToZero) {
    auto coin = TemplateWith<BaseLevelData>("Coin");
    auto crate = TemplateWith<BaseLevelData>("Crate");
    auto lane = TemplateWith<BaseLevelData>("Lane");
    // Both the root and the middle list the barrier. From the leaf, the middle is met first, so
    // its lane template is used and the root's crate stays uncounted.
    root._references = {{kCoin, coin.get()}, {kBarrier, crate.get()}};
    middle._references = {{kBarrier, lane.get()}};
    // Three copies on the track: the leaf's inherited coin twice, its barrier (the middle's) once.
    for (const common::DataTag tag : {kCoin, kBarrier, kCoin}) ASSERT_NE(leaf.GetReferencedPrefab(tag), nullptr);
    EXPECT_EQ(root.GetReferenceCount(kCoin), 2);
    EXPECT_EQ(middle.GetReferenceCount(kBarrier), 1);
    EXPECT_EQ(root.GetReferenceCount(kBarrier), 0) << "the middle's barrier hides the root's";
    EXPECT_EQ(leaf.FindReferencedPrefab(kCoin), coin->root());
    EXPECT_EQ(root.GetReferenceCount(kCoin), 2) << "the plain lookup counts nothing";
    // SupplierOf names the theme whose own list answers, which is also the theme that carries the
    // count.
    EXPECT_EQ(leaf.SupplierOf(kBarrier), &middle);

    // Five releases against three uses: the coin is released three times for two uses, the barrier
    // twice for one. The surplus must leave the counts at 0, or a later use would be hidden by a
    // negative count.
    for (const common::DataTag tag : {kCoin, kBarrier, kCoin, kCoin, kBarrier}) leaf.DespawnReferencedPrefab(tag);
    EXPECT_EQ(root.GetReferenceCount(kCoin), 0) << "never below 0";
    EXPECT_EQ(middle.GetReferenceCount(kBarrier), 0);
    for (const ThemeConfig* theme : {&root, &middle, &leaf})
        EXPECT_TRUE(const_cast<ThemeConfig*>(theme)->GetReferencedPrefabsInUse().empty());
}

// A switch from a theme to its child and back, both with their own template of one tag: each
// copy gives its use back to the theme that lent it, so the parent's copies stay counted.
TEST_F(ThemeChainTest, ParentToChildToParentKeepsEachThemesCountsApart) {
    auto parentCrate = TemplateWith<BaseLevelData>("ParentCrate");
    auto childCrate = TemplateWith<BaseLevelData>("ChildCrate");
    middle._references = {{kBarrier, parentCrate.get()}};
    leaf._references = {{kBarrier, childCrate.get()}};
    // The supplier is noted when a copy is taken, before the switch. Asked later through the other
    // theme, the same tag would name a different supplier.
    ThemeConfig* const onParent = middle.SupplierOf(kBarrier);
    middle.GetReferencedPrefab(kBarrier);
    ThemeConfig* const onChild = leaf.SupplierOf(kBarrier);
    leaf.GetReferencedPrefab(kBarrier);
    ASSERT_EQ(onParent, &middle);
    ASSERT_EQ(onChild, &leaf);
    // The middle's count goes 1, 0, 1 through these steps and the leaf's goes 1, 0. Releasing the
    // child's copy on the middle instead would leave the middle at 0 with a copy still out.
    onParent->DespawnReferencedPrefab(kBarrier);  // the parent's copy passes
    middle.GetReferencedPrefab(kBarrier);         // back on the parent, a new copy
    onChild->DespawnReferencedPrefab(kBarrier);   // the child's copy passes
    EXPECT_EQ(middle.GetReferenceCount(kBarrier), 1) << "the parent's new copy is still on the track";
    EXPECT_EQ(leaf.GetReferenceCount(kBarrier), 0);
    ASSERT_EQ(middle.GetReferencedPrefabsInUse().size(), 1u);
    EXPECT_TRUE(leaf.GetReferencedPrefabsInUse().empty());
}

// What keeps a theme from becoming the active one, in the theme system's words.
TEST(ThemeActivation, ALightTemplateWithALightAndBaseShaderValuesInTheChain) {
    auto light = TemplateWith<plat::Light>("Sun");
    auto dark = TemplateWith<BaseLevelData>("Dark");
    // TemplateWith names the root object, not the template. The name is set here because the
    // expected message mentions the template's name.
    dark->set_name("Dark");
    GlobalShaderConfig values;
    // The arrange step changes a fresh pair of themes. The problem is the exact text then expected
    // of the child, empty when nothing stands in the way.
    struct Case {
        const char* what;
        std::function<void(ThemeConfig& root, ThemeConfig& child)> arrange;
        std::string problem;  // of the child
    };
    const Case cases[] = {
        {"all set on the root", [&](ThemeConfig& r, ThemeConfig&) { r._lightPrefab = light.get(); }, ""},
        {"the child's own base values",
         [&](ThemeConfig& r, ThemeConfig& c) {
             r._lightPrefab = light.get();
             r._globalShaderConfigs.clear();
             c._globalShaderConfigs = {{common::DataTag(0), &values}};
         },
         ""},
        {"no base values in the chain",
         [&](ThemeConfig& r, ThemeConfig&) {
             r._lightPrefab = light.get();
             r._globalShaderConfigs = {{common::DataTag(7), &values}};
         },
         "The theme Child has no base shader values (tag 0) in its chain"},
        {"a light template without a light", [&](ThemeConfig& r, ThemeConfig&) { r._lightPrefab = dark.get(); },
         "The light template Dark of the theme Child holds no light"},
        {"no light template", [](ThemeConfig&, ThemeConfig&) {},
         "The theme Child and its parent set no light template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New themes for each row, so no arrangement leaks into the next. They start with base
        // shader values on the root and no light, which is why the last row needs to arrange
        // nothing.
        ThemeConfig root, child;
        root.set_name("Root");
        child.set_name("Child");
        child._parentTheme = &root;
        root._globalShaderConfigs = {{common::DataTag(0), &values}};
        c.arrange(root, child);
        EXPECT_EQ(child.ActivationProblem(), c.problem);
    }
    // A theme without a parent gets its own wording, since there is no second place to look for a
    // light template.
    ThemeConfig alone;
    alone.set_name("Alone");
    EXPECT_EQ(alone.ActivationProblem(),
              "The theme Alone sets no light template and has no parent theme to take one from");
}

TEST(ThemeConfigContentCheck, NamesWrongTemplatesAndRepeatedTags) {
    zarn::testing::TempFolder content;
    std::filesystem::create_directories(content / "catalog");
    // Four assets: a template without a district, a theme that uses it as its district, a
    // parentless theme that lists tag 5 twice, once with a null template, and a child of that
    // theme.
    std::ofstream(content / "catalog/themes.json") << R"([
      {"guid": "7e000000000000000000000000000001", "type": "Template", "name": "NotADistrict",
       "data": {"root": {"id": 1, "name": "NotADistrict"}}},
      {"guid": "7e000000000000000000000000000002", "type": "ThemeConfig", "name": "WrongDistrict",
       "data": {"_environmentDistrict": {"asset": "7e000000000000000000000000000001"}}},
      {"guid": "7e000000000000000000000000000003", "type": "ThemeConfig", "name": "RepeatedTags",
       "data": {"_references": [{"ReferenceTag": 5, "Prefab": {"asset": "7e000000000000000000000000000001"}},
                                {"ReferenceTag": 5, "Prefab": null}]}},
      {"guid": "7e000000000000000000000000000004", "type": "ThemeConfig", "name": "Child",
       "data": {"_parentTheme": {"asset": "7e000000000000000000000000000003"}}}
    ])";
    // The types are registered before the check runs, because the catalog refers to them by name.
    plat::Engine engine;
    common::register_types(engine.type_registry());
    level_model::register_types(engine.type_registry());
    presentation_model::register_types(engine.type_registry());
    std::vector<std::string> lines;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path())) lines.push_back(p.to_string());

    // Looks for a fragment in any of the reported lines, so the tests depend neither on the order
    // of the problems nor on the text around the fragment.
    auto mentions = [&](const std::string& fragment) {
        for (const std::string& line : lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("the template 'NotADistrict' has no EnvironmentDistrict on its root"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(mentions("$: the theme RepeatedTags lists the tag DataTag(5) twice"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(mentions("$: the theme RepeatedTags names no template for the tag DataTag(5)"))
        << ::testing::PrintToString(lines);
    // The parentless theme sets none of these five values, and each must be reported by itself.
    for (const char* what : {"light template", "environment district", "skyline", "background music", "in-run music"})
        EXPECT_TRUE(mentions(std::string("$: the theme RepeatedTags has no parent theme and no ") + what))
            << what << ::testing::PrintToString(lines);
    // The parent lacks the five values too, but the problem is reported once, on the parent, and
    // not repeated for the child.
    EXPECT_FALSE(mentions("the theme Child")) << "a child takes them from its parent";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
