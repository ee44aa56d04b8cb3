#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    auto root = plat::SceneObject::create_detached(name);
    root->add_component<T>();
    auto made = std::make_unique<plat::Template>();
    made->set_root(std::move(root));
    return made;
}

class ThemeConfigTest : public ::testing::Test {
protected:
    ThemeConfigTest() {
        child._parentTheme = &parent;
        parent._parentTheme = &root;
        root._references = {{kCoin, coin.get()}};
        child._references = {{kBarrier, barrier.get()}};
    }

    std::unique_ptr<plat::Template> coin = TemplateWith<BaseLevelData>("Coin");
    std::unique_ptr<plat::Template> barrier = TemplateWith<BaseLevelData>("Barrier");
    ThemeConfig root, parent, child;
};

TEST_F(ThemeConfigTest, AUseIsCountedOnceOnTheThemeThatSuppliesTheTemplate) {
    EXPECT_EQ(child.GetReferencedPrefab(kBarrier), barrier->root());
    EXPECT_EQ(child.GetReferencedPrefab(kCoin), coin->root()) << "inherited through the chain";
    EXPECT_EQ(child.GetReferencedPrefab(kCoin), coin->root());

    EXPECT_EQ(child.GetReferenceCount(kBarrier), 1);
    EXPECT_EQ(root.GetReferenceCount(kCoin), 2);
    EXPECT_EQ(parent.GetReferenceCount(kCoin), 0);
    EXPECT_EQ(child.GetReferenceCount(kCoin), 0);

    child.DespawnReferencedPrefab(kCoin);
    child.DespawnReferencedPrefab(kCoin);
    child.DespawnReferencedPrefab(kBarrier);
    EXPECT_EQ(root.GetReferenceCount(kCoin), 0) << "every use released, nothing of it left on the track";
    EXPECT_EQ(child.GetReferenceCount(kBarrier), 0);
    EXPECT_TRUE(root.GetReferencedPrefabsInUse().empty());
}

TEST_F(ThemeConfigTest, ATagNoThemeOfTheChainHasGivesNoneAndCountsNothing) {
    EXPECT_EQ(child.GetReferencedPrefab(999), nullptr);
    EXPECT_EQ(root.GetReferencedPrefab(kBarrier), nullptr) << "parents do not see their children's templates";
    EXPECT_EQ(root.GetReferenceCount(999), 0);
    EXPECT_EQ(child.GetReferenceCount(999), 0);
}

TEST_F(ThemeConfigTest, TheTemplatesInUseAreTheOwnOnesCountedAboveZero) {
    child._references.push_back({kCoin, coin.get()});  // the child supplies its own coin now
    child.GetReferencedPrefab(kCoin);
    child.GetReferencedPrefab(kBarrier);
    child.GetReferencedPrefab(kBarrier);
    child.DespawnReferencedPrefab(kCoin);

    const std::vector<ThemedReference> inUse = child.GetReferencedPrefabsInUse();
    ASSERT_EQ(inUse.size(), 1u);
    EXPECT_EQ(inUse.front().ReferenceTag, kBarrier);
    EXPECT_EQ(inUse.front().Prefab, barrier.get());
    EXPECT_EQ(child.GetReferencedPrefabs().size(), 2u);
}

TEST_F(ThemeConfigTest, DistrictAndSkylineFallBackOneLevelOnly) {
    auto district = TemplateWith<EnvironmentDistrict>("District");
    auto skyline = TemplateWith<BaseLevelData>("Skyline");
    root._environmentDistrict = TemplateRoot<EnvironmentDistrict>(district.get());
    root._skyline = TemplateRoot<BaseLevelData>(skyline.get());

    EXPECT_EQ(parent.EnvironmentDistrict(), district->root_component<EnvironmentDistrict>());
    EXPECT_EQ(parent.Skyline(), skyline->root_component<BaseLevelData>());
    EXPECT_EQ(child.EnvironmentDistrict(), nullptr) << "the grandparent is never asked";
    EXPECT_EQ(child.Skyline(), nullptr);

    root._parentTheme = nullptr;
    root._environmentDistrict = {};
    EXPECT_EQ(root.EnvironmentDistrict(), nullptr) << "a theme without district and parent lays no scenery";
}

TEST_F(ThemeConfigTest, ATagListedTwiceIsAnError) {
    child._references.push_back({kBarrier, coin.get()});
    EXPECT_THROW(child.GetReferencedPrefab(kBarrier), plat::InvalidOperationException);
}

TEST(ThemeConfigContentCheck, NamesWrongTemplatesAndRepeatedTags) {
    zarn::testing::TempFolder content;
    std::filesystem::create_directories(content / "catalog");
    std::ofstream(content / "catalog/themes.json") << R"([
      {"guid": "7e000000000000000000000000000001", "type": "Template", "name": "NotADistrict",
       "data": {"root": {"id": 1, "name": "NotADistrict"}}},
      {"guid": "7e000000000000000000000000000002", "type": "ThemeConfig", "name": "WrongDistrict",
       "data": {"_environmentDistrict": {"asset": "7e000000000000000000000000000001"}}},
      {"guid": "7e000000000000000000000000000003", "type": "ThemeConfig", "name": "RepeatedTags",
       "data": {"_references": [{"ReferenceTag": 5, "Prefab": {"asset": "7e000000000000000000000000000001"}},
                                {"ReferenceTag": 5, "Prefab": null}]}}
    ])";
    plat::Engine engine;
    common::register_types(engine.type_registry());
    level_model::register_types(engine.type_registry());
    presentation_model::register_types(engine.type_registry());
    std::vector<std::string> lines;
    for (const plat::ContentProblem& p : plat::check_content(engine, content.path())) lines.push_back(p.to_string());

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
}

}  // namespace
}  // namespace zarn::tubeway2::testing
