/*
 * Checks lookups, defaults and consistency checks of the character, currency and ladder reward
 * configs. The configs are filled in memory, so no content files are read. The two lookups treat
 * an unknown tag differently: the reward config throws, while the currency config returns a
 * fallback. The animation test builds characters from a rig and an optional override controller,
 * checks each alone and then compares the controllers they play.
 */
#include <gtest/gtest.h>

#include "core/tags/data_tags.hpp"
#include <memory>
#include <string>
#include <vector>

#include "meta/model/configs/character_data_config.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/errors.hpp"
#include "presentation/model/animation/rig_component.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;

TEST(MetaConfigs, LadderRewardArtIsFoundByRewardCurrency) {
    DasherLadderRewardConfig config;
    const DataTag token = DataTags::Currencies::DasherToken;
    const DataTag rook = DataTags::Character::Dasher04;
    config.RewardConfigs = {
        {DataTags::Currencies::Coin, 0, nullptr}, {token, rook, nullptr}, {DataTags::Currencies::Coin, 0, nullptr}};
    // Addresses are compared because the first and third entries hold equal values; comparing
    // contents could not tell which one was returned.
    EXPECT_EQ(&config.GetRewardConfig(DataTags::Currencies::Coin), &config.RewardConfigs[0]) << "the first of two";
    // An entry with a second tag is found by the composite of its two tags.
    EXPECT_EQ(&config.GetRewardConfig(DataTag::Composite(token, rook)), &config.RewardConfigs[1]);
    // Caught by hand because the exact message is checked, which names the tag that was asked for.
    try {
        (void)config.GetRewardConfig(DataTag(5));
        ADD_FAILURE() << "no error";
    } catch (const plat::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "DataTag(5) has no corresponding RewardConfig.");
    }
}

TEST(MetaConfigs, ACurrencyWithoutAnEntryGetsTheFallback) {
    CurrencyConfig config;
    config.References.push_back({DataTags::Currencies::Key, "currency.keys", {}, nullptr, nullptr});
    EXPECT_EQ(config.GetCurrencyConfig(DataTags::Currencies::Key).CurrencyLocalizationKey, "currency.keys");
    // An unknown tag yields an entry with an empty key instead of an exception.
    EXPECT_EQ(config.GetCurrencyConfig(77).CurrencyLocalizationKey, "");
}

TEST(MetaConfigs, ANewCharacterDataAssetHasTheDefaults) {
    const CharacterDataConfig config;
    EXPECT_EQ(config.Layer(), "Character");
    EXPECT_TRUE(config.AddCharacterContoller());
    EXPECT_TRUE(config.AddCharacterContollerCollider());
}

// A character whose rig's animator plays `rig` and whose override (when given) is based on
// `overridden`.
struct AnimatedCharacter {
    // The rig is a root with an Animator on a child, and its RigComponent refers to that animator.
    // A null override leaves the character to play the rig's own controller.
    AnimatedCharacter(const std::shared_ptr<plat::AnimatorController>& rig,
                      const std::shared_ptr<plat::AnimatorController>& overridden) {
        auto root = plat::SceneObject::create_detached("Rig");
        plat::Animator& animator = root->create_child("Animator").add_component<plat::Animator>();
        animator.set_controller(rig);
        root->add_component<RigComponent>()._animator = animator;
        rigTemplate.set_root(std::move(root));
        // Points into this same object, so an AnimatedCharacter must stay where it was built: a
        // copy's data would still refer to the original's template.
        data._rigComponent = &rigTemplate;
        if (overridden) {
            data._animatorOverrideController = std::make_shared<plat::AnimatorOverrideController>(overridden);
            data._animatorOverrideController->set_name("Override");
        }
    }
    // Declared before data, so the template outlives the config that points to it.
    plat::Template rigTemplate;
    CharacterDataConfig data;
};

std::shared_ptr<plat::AnimatorController> Controller(const char* name) {
    auto c = std::make_shared<plat::AnimatorController>();
    c->set_name(name);
    return c;
}

TEST(MetaConfigs, EveryCharacterPlaysAnOverrideOfItsRigsControllerAndAllOfOneBase) {
    const auto dasher = Controller("Dasher"), guard = Controller("Guard");
    // Juno's override is based on Guard while its rig plays Dasher, so it fails on its own. Moss
    // uses Guard for both and is consistent alone, but differs from the others.
    AnimatedCharacter rook(dasher, dasher), tilly(dasher, nullptr), juno(dasher, guard), moss(guard, guard);
    std::vector<std::string> problems, warnings;
    rook.data.Check(problems, warnings);
    tilly.data.Check(problems, warnings);
    EXPECT_TRUE(problems.empty());
    juno.data.Check(problems, warnings);
    // Check appends to the list it is given, so this single entry also shows that Rook and Tilly
    // added none.
    EXPECT_EQ(problems, std::vector<std::string>{"the animator override controller 'Override' is not an override of "
                                                 "'Dasher', the controller of the rig's animator"});
    EXPECT_EQ(tilly.data.PlayedController(), dasher.get()) << "without an override, the rig's own";

    const CharacterMetaInfo names[] = {
        {"Rook", 1, {}, {}, {}}, {"Tilly", 2, {}, {}, {}}, {"Moss", 3, {}, {}, {}}, {"Gone", 4, {}, {}, {}}};
    EXPECT_TRUE(CharactersDataConfig::ControllerProblems({{&names[0], &rook.data}, {&names[1], &tilly.data}}).empty());
    // A character without data is passed over, even in first place. Moss and Rook are then the
    // first pair that differ, and one message covers the whole set although Tilly differs from
    // Moss as well.
    EXPECT_EQ(
        CharactersDataConfig::ControllerProblems(
            {{&names[3], nullptr}, {&names[0], &rook.data}, {&names[2], &moss.data}, {&names[1], &tilly.data}}),
        std::vector<std::string>{"character 'Moss' plays the controller 'Guard', character 'Rook' plays 'Dasher': "
                                 "every character's animator must play an override of one base, so that their "
                                 "layers are the same"});
}

}  // namespace
}  // namespace zarn::tubeway2
