/*
 * Registers the system that shows the reward screen, or logs a warning when the UI references give
 * no valid key for that screen.
 */
#include "meta/screens/meta_screens_wiring.hpp"

#include <memory>

#include "core/log/logs.hpp"
#include "meta/screens/screen_reward_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2 {

void WireMetaScreens(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const UIReferencesConfig* screens = context.References.UIReferences;
    // True only when screens is not null, which the factory relies on when it dereferences
    // screens.
    const bool hasReward = screens && screens->RewardScreen.RuntimeKeyIsValid();
    if (!hasReward) context.Log.Warning("The UI references name no reward screen: claimed rewards are not shown");
    // Init hands the screen the shared record its disable handler reads.
    wiring.PartialIf(N, "5", EcsSystemType::Init | EcsSystemType::Load, hasReward, [&] {
        return std::make_shared<ScreenRewardSystem>(common::Logs::Game(), Views::DefaultPlus1(), screens->RewardScreen,
                                                    context.Shared);
    });
}

}  // namespace zarn::tubeway2
