// The order of the movement pipeline's fourteen fixed steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ecs/ecs_systems_ordering.hpp"
#include "platform/ecs/systems.hpp"
#include "player/movement/player_commands_step.hpp"
#include "player/movement/player_move_step.hpp"
#include "player/movement/player_movement_steps.hpp"
#include "player/movement/player_velocity_forward_step.hpp"
#include "player/movement/player_velocity_horizontal_step.hpp"
#include "player/movement/player_velocity_rewind_step.hpp"
#include "player/movement/player_velocity_vertical_step.hpp"
#include "player/support/player_scene.hpp"
#include "presentation/model/configs/audio_config.hpp"

namespace zarn::tubeway2 {
namespace {

// Commands first, then velocity and the move, the triggers and the level-object interactions,
// then the collisions those may have changed, and the state timers last. The ordering
// declarations alone would put the collision gathering right after the triggers; it also runs
// after the fixed jump so that they give this order.
const std::vector<std::string> kFixedStepOrder = {"PlayerCommandsStep",
                                                  "PlayerVelocityHorizontalStep",
                                                  "PlayerVelocityForwardStep",
                                                  "PlayerVelocityVerticalStep",
                                                  "PlayerVelocityRewindStep",
                                                  "PlayerMoveStep",
                                                  "PlayerTriggersStep",
                                                  "PlayerInteractionStompableStep",
                                                  "PlayerInteractionRewindStep",
                                                  "PlayerInteractionTarpsStep",
                                                  "PlayerInteractionFixedJumpStep",
                                                  "PlayerCollisionGatherStep",
                                                  "PlayerCollisionAnalyzeStep",
                                                  "PlayerStateStep"};

// Copies the names into strings so that a failed comparison prints both orders in full.
std::vector<std::string> Names(std::span<const std::shared_ptr<plat::ecs::ISystem>> systems) {
    std::vector<std::string> names;
    for (const auto& s : systems) names.emplace_back(s->system_name());
    return names;
}

TEST(PlayerFixedStepOrder, TheGameGroupRunsItsStepsInThePipelinesOrder) {
    testing::PlayerScene scene;
    AudioConfig audio;
    const auto group = PlayerMovementSteps::Build(scene.world, scene.shared, common::Log::Null(), scene.config, audio);
    EXPECT_EQ(Names(group->all_systems()), kFixedStepOrder);
}

// The steps the collisions and interactions bring, with the declarations they carry, beside the
// game's own first six: registered in the wiring's order they sort into the pipeline's order.
template <std::size_t N>
struct Name {
    // The implicit constructor lets a string literal be a template argument, as in
    // StandIn<"PlayerStateStep">, with N deduced from its length. The terminating zero is copied
    // too, and text must stay public for the type to be allowed as a template parameter.
    constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N];
};
template <Name N>
struct StandIn final : common::EcsSystem<StandIn<N>>, plat::ecs::IRun {
    // The view ends at the terminating zero. The name must match the entry in kFixedStepOrder
    // exactly.
    static constexpr std::string_view ClassName = N.text;
    static common::EcsSystemOrdering RunOrder();
    void run(plat::ecs::Systems&) override {}
};
using Triggers = StandIn<"PlayerTriggersStep">;
using Stompable = StandIn<"PlayerInteractionStompableStep">;
using InteractionRewind = StandIn<"PlayerInteractionRewindStep">;
using Tarps = StandIn<"PlayerInteractionTarpsStep">;
using FixedJump = StandIn<"PlayerInteractionFixedJumpStep">;
using Gather = StandIn<"PlayerCollisionGatherStep">;
using Analyze = StandIn<"PlayerCollisionAnalyzeStep">;
using State = StandIn<"PlayerStateStep">;
using common::EcsRunAfter;
using common::EcsRunBefore;
// In these declarations the first list holds the steps to run before and the second the steps to
// run after. The triggers follow the move, and the four interactions follow the triggers.
template <>
common::EcsSystemOrdering Triggers::RunOrder() {
    return {{}, {EcsRunAfter::Of<PlayerMoveStep>(false)}};
}
template <>
common::EcsSystemOrdering Stompable::RunOrder() {
    return {{EcsRunBefore::Of<FixedJump>()}, {EcsRunAfter::Of<Triggers>()}};
}
// Nothing ties this step to the other interactions, so its place among them comes from the order
// of registration.
template <>
common::EcsSystemOrdering InteractionRewind::RunOrder() {
    return {{}, {EcsRunAfter::Of<Triggers>()}};
}
template <>
common::EcsSystemOrdering Tarps::RunOrder() {
    return {{}, {EcsRunAfter::Of<Triggers>()}};
}
template <>
common::EcsSystemOrdering FixedJump::RunOrder() {
    return {{}, {EcsRunAfter::Of<Triggers>()}};
}
// The move alone would be too weak a condition, as it is already met before the triggers run.
// Waiting for the fixed jump, which itself waits for the triggers and the stompable step, puts the
// gathering behind them as well.
template <>
common::EcsSystemOrdering Gather::RunOrder() {
    return {{}, {EcsRunAfter::Of<PlayerMoveStep>(), EcsRunAfter::Of<FixedJump>()}};
}
template <>
common::EcsSystemOrdering Analyze::RunOrder() {
    return {{}, {EcsRunAfter::Of<Gather>()}};
}
// Waiting for the analysis already implies the gathering, the fixed jump and the triggers. The
// tarps are not part of that chain, so they have to be named here.
template <>
common::EcsSystemOrdering State::RunOrder() {
    return {{}, {EcsRunAfter::Of<Analyze>(), EcsRunAfter::Of<Triggers>(), EcsRunAfter::Of<Tarps>()}};
}

TEST(PlayerFixedStepOrder, TheGatheringRunsAfterTheFixedJumpSoAllFourteenSortAsThePipeline) {
    const PlayerMovementConfig config;
    // The order of this list matters: steps without a declared relation, such as the rewind
    // interaction and the tarps, depend on it. A new pipeline step needs its entry here as well as
    // in kFixedStepOrder.
    const std::vector<std::shared_ptr<common::IEcsSystem>> registered{
        std::make_shared<PlayerCommandsStep>(common::Log::Null(), config),
        std::make_shared<PlayerVelocityHorizontalStep>(config),
        std::make_shared<PlayerVelocityForwardStep>(config),
        std::make_shared<PlayerVelocityVerticalStep>(config),
        std::make_shared<PlayerVelocityRewindStep>(),
        std::make_shared<PlayerMoveStep>(config),
        std::make_shared<Triggers>(),
        std::make_shared<Stompable>(),
        std::make_shared<InteractionRewind>(),
        std::make_shared<Tarps>(),
        std::make_shared<FixedJump>(),
        std::make_shared<Gather>(),
        std::make_shared<Analyze>(),
        std::make_shared<State>()};
    std::vector<std::string> order;
    // Only the sorted names are compared, so a failure points to a changed declaration or
    // registration and not to what a step does.
    for (const auto& s : common::EcsSystemsOrdering::Sort(registered)) order.emplace_back(s->system_name());
    EXPECT_EQ(order, kFixedStepOrder);
}

}  // namespace
}  // namespace zarn::tubeway2
