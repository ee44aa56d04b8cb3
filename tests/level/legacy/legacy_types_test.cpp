/*
 * Checks that the legacy types can live in one registry with the game's types and that authored
 * content using them loads. The first test registers both groups and compares entries; the second
 * builds a template from JSON, loads it through the catalog, instantiates it and reads the fields
 * back from the copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "legacy_fixture.hpp"
#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "level/legacy/behaviours/behaviour_set.hpp"
#include "level/legacy/conditions/float_condition.hpp"
#include "level/model/register_types.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "player/model/collision/character_controller_collider.hpp"

namespace zarn::gamecore::testing {
namespace {

class LegacyTypes : public LegacyTest {};

TEST_F(LegacyTypes, RegisterBesideTheGamesOwnUnderNamespacedNamesWithEveryFieldLoadable) {
    plat::TypeRegistry registry;
    common::register_types(registry);
    tubeway2::level_model::register_types(registry);  // the game's "Condition" and "Effect"
    tubeway2::player_model::register_types(registry);
    // Registered last, when the registry already holds the game's types, so a clash between the
    // two groups would show here.
    ASSERT_NO_THROW(register_types(registry));
    // Validation returns its problems as a list. Comparing with an empty one makes a failure print
    // them.
    EXPECT_EQ(registry.validate(), std::vector<std::string>{});
    const plat::TypeInfo* collider = registry.find("ZARN.GameCore.CharacterControllerCollider");
    ASSERT_NE(collider, nullptr);
    // The legacy name stands for a type derived from the game's collider, so code that asks for
    // the base type also finds the legacy one.
    EXPECT_TRUE(registry.derives_from(*collider, typeid(tubeway2::CharacterControllerCollider)));
    EXPECT_NE(registry.find("ZARN.GameCore.Condition"), registry.find("Condition"));
}

TEST_F(LegacyTypes, AuthoredBehavioursLoadAndCopyWithTheirTagsAndOperations) {
    plat::testing::ContentBuilder content(harness.catalog());
    // Enums are written by name and a tag as a plain number or null. The 1 passed with the
    // condition is its id within the template, which the behaviour's reference uses to point at
    // it.
    plat::testing::ObjectNode root("Rules");
    root.component("ZARN.GameCore.BehaviourSet", R"({"_updateFrame": "LateFrame", "_priority": "Early"})")
        .component("ZARN.GameCore.FloatCondition",
                   R"({"_tag": 5, "_readTag": null, "_operation": "MoreOrEqual", "_value": 1.5})", 1)
        .component("ZARN.GameCore.ActorBehaviour", R"({"_conditions": [{"ref": 1}], "_effects": []})");
    const std::string guid = content.template_asset(root);
    auto handle = harness.catalog().load<plat::Template>(guid);
    // Loading takes time, so it is driven to its end first; whether it succeeded is a separate
    // question, answered by the next check.
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    plat::SceneObject& copy = engine().instantiate(*handle.result()->root());

    const auto* condition = copy.get_component<FloatCondition>();
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->_tag, DataTag_Old(5));
    EXPECT_FALSE(condition->_readTag.IsPresent()) << "null is no tag";
    EXPECT_EQ(condition->_operation, ComparisonOperation::MoreOrEqual);
    EXPECT_EQ(condition->_value, 1.5f);
    const auto* set = copy.get_component<BehaviourSet>();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->_updateFrame, BehaviourUpdateFrame::LateFrame);
    EXPECT_EQ(set->_priority, BehaviourUpdatePriority::Early);
    const auto* behaviour = copy.get_component<ActorBehaviour>();
    ASSERT_EQ(behaviour->_conditions.size(), 1u);
    // The reference must be redirected while copying. Had it kept pointing at the template's
    // condition, the two addresses would differ and copies would share one condition.
    EXPECT_EQ(behaviour->_conditions[0].try_get(), condition) << "the copy's own condition";
}

}  // namespace
}  // namespace zarn::gamecore::testing
