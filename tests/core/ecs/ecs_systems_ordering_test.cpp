/*
 * Sorts a fourteen-step movement pipeline by its declared order and checks the lookup of a system
 * by its class. One template produces all the steps: the name is its argument, so each name gives
 * a distinct class, and specialisations of RunOrder supply the edges. Steps that become free queue
 * up behind those already waiting, which decides the order wherever the edges leave a choice.
 */
#include "core/ecs/ecs_systems_ordering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_systems.hpp"

namespace zarn::common {
namespace {

// Lets a string literal serve as a template argument. N counts the terminating null, which is
// copied too, so text reads as a C string.
template <std::size_t N>
struct Name {
    constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N];
};

// The player's fixed-step movement pipeline: the one group whose steps declare their order.
template <Name N>
struct Step : testing::RunOnly<Step<N>> {
    // The view points into the template argument's object, which has static storage, so it stays
    // valid.
    static constexpr std::string_view ClassName = N.text;
    // A step without a specialisation declares no order. Move relies on this: its place comes from
    // edges that other steps declare. Specialisations have to appear before their first use.
    static EcsSystemOrdering RunOrder() { return {}; }
};

using Commands = Step<"PlayerCommandsStep">;
using Horizontal = Step<"PlayerVelocityHorizontalStep">;
using Forward = Step<"PlayerVelocityForwardStep">;
using Vertical = Step<"PlayerVelocityVerticalStep">;
using Rewind = Step<"PlayerVelocityRewindStep">;
using Move = Step<"PlayerMoveStep">;
using Triggers = Step<"PlayerTriggersStep">;
using Stompable = Step<"PlayerInteractionStompableStep">;
using InteractionRewind = Step<"PlayerInteractionRewindStep">;
using Tarps = Step<"PlayerInteractionTarpsStep">;
using FixedJump = Step<"PlayerInteractionFixedJumpStep">;
using Gather = Step<"PlayerCollisionGatherStep">;
using Analyze = Step<"PlayerCollisionAnalyzeStep">;
using State = Step<"PlayerStateStep">;

template <>
EcsSystemOrdering Commands::RunOrder() {
    return {{EcsRunBefore::Of<Move>()}, {}};
}
template <>
EcsSystemOrdering Horizontal::RunOrder() {
    return {{EcsRunBefore::Of<Move>()}, {EcsRunAfter::Of<Commands>()}};
}
template <>
EcsSystemOrdering Forward::RunOrder() {
    return {{EcsRunBefore::Of<Move>()}, {EcsRunAfter::Of<Commands>()}};
}
template <>
EcsSystemOrdering Vertical::RunOrder() {
    return {{EcsRunBefore::Of<Move>()}, {EcsRunAfter::Of<Commands>()}};
}
template <>
EcsSystemOrdering Rewind::RunOrder() {
    // Move has to wait for the three velocity steps through this one.
    return {{EcsRunBefore::Of<Move>()},
            {EcsRunAfter::Of<Vertical>(), EcsRunAfter::Of<Horizontal>(), EcsRunAfter::Of<Forward>()}};
}
template <>
EcsSystemOrdering Triggers::RunOrder() {
    // Not required, so Triggers can be sorted in a group without Move; with Move present the edge
    // still holds.
    return {{}, {EcsRunAfter::Of<Move>(false)}};
}
template <>
EcsSystemOrdering Stompable::RunOrder() {
    // Gives FixedJump a second predecessor that its own declaration does not mention.
    return {{EcsRunBefore::Of<FixedJump>()}, {EcsRunAfter::Of<Triggers>()}};
}
template <>
EcsSystemOrdering InteractionRewind::RunOrder() {
    return {{}, {EcsRunAfter::Of<Triggers>()}};
}
template <>
EcsSystemOrdering Tarps::RunOrder() {
    return {{}, {EcsRunAfter::Of<Triggers>()}};
}
template <>
EcsSystemOrdering FixedJump::RunOrder() {
    return {{}, {EcsRunAfter::Of<Triggers>()}};
}
template <>
EcsSystemOrdering Gather::RunOrder() {
    return {{}, {EcsRunAfter::Of<Move>()}};
}
template <>
EcsSystemOrdering Analyze::RunOrder() {
    return {{}, {EcsRunAfter::Of<Gather>()}};
}
template <>
EcsSystemOrdering State::RunOrder() {
    return {{}, {EcsRunAfter::Of<Analyze>(), EcsRunAfter::Of<Triggers>(), EcsRunAfter::Of<Tarps>()}};
}

TEST(EcsSystemsOrdering, TheMovementPipelineSortsAsDeclared) {
    const std::vector<std::shared_ptr<IEcsSystem>> registered{
        std::make_shared<Commands>(), std::make_shared<Horizontal>(), std::make_shared<Forward>(),
        std::make_shared<Vertical>(), std::make_shared<Rewind>(),     std::make_shared<Move>(),
        std::make_shared<Triggers>(), std::make_shared<Stompable>(),  std::make_shared<InteractionRewind>(),
        std::make_shared<Tarps>(),    std::make_shared<FixedJump>(),  std::make_shared<Gather>(),
        std::make_shared<Analyze>(),  std::make_shared<State>()};
    std::vector<std::string> order;
    for (const auto& s : EcsSystemsOrdering::Sort(registered)) order.emplace_back(s->system_name());
    // Move releases Triggers and Gather. Triggers queues Stompable, InteractionRewind and Tarps
    // behind Gather; Gather then queues Analyze, and Stompable queues FixedJump. State is released
    // by Analyze and so lands behind FixedJump.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "PlayerCommandsStep", "PlayerVelocityHorizontalStep", "PlayerVelocityForwardStep",
                         "PlayerVelocityVerticalStep", "PlayerVelocityRewindStep", "PlayerMoveStep",
                         "PlayerTriggersStep", "PlayerCollisionGatherStep", "PlayerInteractionStompableStep",
                         "PlayerInteractionRewindStep", "PlayerInteractionTarpsStep", "PlayerCollisionAnalyzeStep",
                         "PlayerInteractionFixedJumpStep", "PlayerStateStep"}));
}

TEST(EcsSystemsOrdering, FindsOnlyTheExactClass) {
    const std::vector<std::shared_ptr<IEcsSystem>> systems{std::make_shared<Move>(), std::make_shared<Gather>()};
    EXPECT_EQ(EcsSystemsOrdering::FindSystemByType(systems, SystemClassOf<Gather>()), systems[1]);
    // A class that is not registered gives a null pointer, not an exception.
    EXPECT_EQ(EcsSystemsOrdering::FindSystemByType(systems, SystemClassOf<State>()), nullptr);
    EXPECT_EQ(SystemClassOf<Gather>().QualifiedName, "zarn::tubeway2::PlayerCollisionGatherStep");
}

}  // namespace
}  // namespace zarn::common
