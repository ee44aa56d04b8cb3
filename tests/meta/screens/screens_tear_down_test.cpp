// The game's systems destroyed while the score ladder and the reward screen show: the screens go
// with their systems, before the shared record they read.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_systems.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "reward_screen_support.hpp"
#include "ui/model/events/ladder_context.hpp"
#include "ui/screens/screen_score_ladder_system.hpp"

namespace zarn::tubeway2::testing {
namespace {

using common::DataTags;

// Builds the game's systems with the score ladder and reward screens in one state and the UI
// system in the early group, opens the ladder by an event, claims a tier so that the reward screen
// opens over it, and then destroys everything at once. GameSystems ends up owning the world, the
// shared record and the systems, so a single reset decides the order in which they go. The checks
// after it ask first that no screen is active, and two frames later that no screen object is left.
TEST(ScreensTearDown, DestroyingTheSystemsWhileTheLadderAndTheRewardShowLeavesNoScreenBehind) {
    // Declared first and so destroyed last: the engine has to outlive the systems and still run
    // frames after they are gone.
    plat::testing::EngineHarness harness(ShippedScreensOptions());
    auto references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kShippedUIReferences));
    ASSERT_TRUE(harness.complete(references));
    auto world = std::make_unique<plat::ecs::World>();
    auto shared = std::make_unique<SharedData>();
    shared->Profile = std::make_shared<PlayerProfile>();
    shared->Profile->SetCoins(1000);
    // Handed to the ladder system by address, so it is declared before the systems and outlives
    // them.
    CharactersDataConfig roster;
    AddRook(roster);
    Gamedata::DasherLadder ladder{kRook, {{1000, "1,000", {DataTags::Currencies::Coin, 100}}}};
    auto screens = std::make_shared<ScreenScoreLadderSystem>(
        Views::DefaultPlus1(), references.result()->ScoreLadderScreen, Gamedata::LadderCollection{{ladder}}, nullptr,
        nullptr, &roster, RookDashers());
    auto reward = std::make_shared<ScreenRewardSystem>(common::Log::Null(), Views::DefaultPlus1(),
                                                       references.result()->RewardScreen, *shared);
    auto groups = [&](common::EcsSystemType type, std::vector<std::shared_ptr<common::IEcsSystem>> systems) {
        common::EcsSystemsBuilder builder(common::Log::Null(), *world, shared.get());
        for (auto& system : systems) builder.AddPartial(type, {system});
        return builder.Build();
    };
    std::vector<std::pair<GameState, common::EcsSystemGroups>> states;
    states.emplace_back(GameState::None,
                        groups(common::EcsSystemType::Init | common::EcsSystemType::Load, {screens, reward}));
    auto early = groups(common::EcsSystemType::All, {std::make_shared<UISystem>()});
    auto machine = std::make_unique<common::SystemStateMachine<GameState>>(common::Log::Null(), std::move(states));
    // Taken before the record is moved away, and valid only until the systems are reset.
    SharedData* record = shared.get();
    // The moves only cast: world and shared still hold their objects while the arguments are
    // evaluated, so the groups call among them can read both. They are emptied once the
    // constructor takes them over.
    auto systems =
        std::make_shared<GameSystems>(std::move(world), std::move(early), groups(common::EcsSystemType::All, {}),
                                      std::move(machine), std::move(shared));
    // With these references kept, both screen systems would survive the reset below, and their
    // screens with them.
    screens.reset();
    reward.reset();
    auto start = systems->Initialize(GameState::None);
    ASSERT_TRUE(harness.complete(start));
    ASSERT_EQ(start.exception(), nullptr) << plat::message_of(start.exception());

    auto frame = [&] {
        systems->Run();
        systems->MaybeTransition();
        harness.frame();
    };
    auto context = std::make_shared<LadderContext>();
    // A score of 2000 is past the tier's 1000, so its reward can be claimed; the 100 coins take
    // the wallet from 1000 to 1100.
    context->ScoreInitAmount = 2000;
    for (const plat::ecs::Entity e :
         systems->World().filter(plat::ecs::Mask().inc<common::event::EventComponent<UIScreenEvent>>()))
        systems->World().pool<common::event::EventComponent<UIScreenEvent>>().get(e).Push(
            UIScreenEvent{DataTags::Screens::ScoreLadder, context, true});
    frame();
    plat::testing::UiDriver driver(harness.engine());
    driver.press("Tier0/Coin/Claim");
    for (int i = 0; i < 5 && !driver.is_shown("ScreenReward/Root/RewardWidget"); ++i) frame();
    // The reset proves something only if both screens are up, so the test stops here otherwise.
    ASSERT_EQ(driver.active_screens(), (std::vector<std::string>{"ScreenScoreLadder", "ScreenReward"}));
    ASSERT_EQ(record->Profile->Coins(), 1100);

    systems.reset();
    // No frame has run since the reset, so the screens must have been closed by the destruction
    // itself.
    EXPECT_TRUE(driver.active_screens().empty()) << "both screens were closed while the record was there";
    harness.frames(2);
    std::size_t left = 0;
    // The list may hold empty slots, so only entries that still point to a screen are counted.
    for (const UIScreen* screen : UIViews::Get(Views::DefaultPlus1()).Screens()) left += screen ? 1 : 0;
    EXPECT_EQ(left, 0u) << "the screens went with their systems";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
