#pragma once

// The shipped reward screen, loaded by its system beside the UI system, and rewards to show on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bootstrap/model/shared_data.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tags.hpp"
#include "loaded_screen_system.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"
#include "meta/model/rewards/reward_context.hpp"
#include "meta/screens/register_types.hpp"
#include "meta/screens/screen_reward_system.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/ui_driver.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/ui_screen_event.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {

inline constexpr common::DataTag kRook = common::DataTags::Character::Dasher04;
inline const common::DataTag kRookTokens =
    common::DataTag::Composite(common::DataTags::Currencies::DasherToken, common::DataTags::Character::Dasher04);

inline plat::testing::HarnessOptions ShippedScreensOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterTestTypes(registry);
        plat::register_render_types(registry);
        meta_screens::register_types(registry);
    };
    return options;
}

// Rook with upgrades to level 2 (25 tokens, 100 coins) and 3 (40 tokens, 300 coins).
inline Gamedata::DasherCollection RookDashers() {
    Gamedata::Dasher rook;
    rook.DataTag = kRook;
    rook.Unlocked = rook.Available = true;
    rook.DasherUpgradeSteps = {{1, 0, 0, 1}, {2, 100, 25, 2}, {3, 300, 40, 3}};
    return Gamedata::DasherCollection{{rook}};
}

inline void AddRook(CharactersDataConfig& roster) {
    roster.DefaultCharacter = kRook;
    roster.CharactersDataConfigs.push_back(CharacterMetaInfo{"Rook", kRook, {}, {}, {}});
}

// The reward screen's system loaded beside the UI system, and rewards to show on it.
class RewardScreenTest : public ::testing::Test, public LoadedScreenSystem<ScreenRewardSystem> {
protected:
    RewardScreenTest() : LoadedScreenSystem(ShippedScreensOptions()) {
        AddRook(roster);
        Load(std::make_shared<ScreenRewardSystem>(common::Log::Null(), Views::DefaultPlus1(),
                                                  references.result()->RewardScreen, shared));
    }

    // A reward of the currency, claimed already: the wallet holds `balance`.
    std::shared_ptr<RewardContext> Claimed(common::DataTag currency, std::int32_t amount, std::int32_t balance) {
        PlayerProfileHelper::SetOrAddCurrency(*shared.Profile, currency, balance, false);
        auto context = std::make_shared<RewardContext>();
        context->Amount = amount;
        context->Title = "Reward";
        context->RewardDataTag = currency;
        context->SharedData = &shared;
        context->DasherCollection = &dashers;
        context->CharactersDataConfig = &roster;
        context->OnTapAction = [this] { ++taps; };
        return context;
    }

    // Opens the screen through the UI system, as the ladder does.
    void Open(std::shared_ptr<Context> context) {
        Buffer().Push(UIScreenEvent{common::DataTags::Screens::ScreenReward, std::move(context), true});
        Frame();
    }

    std::string Text(const std::string& path) { return driver.text_of(path); }
    // Builds a small template in the scene under the parent and returns its root.
    plat::SceneObject& Build(const plat::testing::ObjectNode& node, plat::Transform* parent = nullptr) {
        auto load = harness.catalog().load<plat::Template>(plat::AssetKey(content.template_asset(node)));
        EXPECT_NE(load.wait_for_completion(), nullptr) << load.error();
        return harness.engine().instantiate(*load.result()->root(), parent);
    }
    // Presses and lets the click land.
    void Press(const std::string& path) {
        driver.press(path);
        Frame();
        Frame();
    }

    Gamedata::DasherCollection dashers = RookDashers();
    CharactersDataConfig roster;
    plat::testing::ContentBuilder content{harness.catalog()};
    int taps = 0;
};

}  // namespace zarn::tubeway2::testing
