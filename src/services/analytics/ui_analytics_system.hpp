#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// The home state's one-time analytics steps: the first home screen, dasher details view, claimed
// reward and dasher upgrade, each posted once per profile. The flags go into the profile without
// marking it changed; they reach storage with its next save.
class UIAnalyticsSystem final : public common::EcsSystem<UIAnalyticsSystem>,
                                public plat::ecs::IInit,
                                public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "UIAnalyticsSystem";

    static constexpr std::string_view HomeScreenFirstTimeType = "home_screen_first_time";
    static constexpr std::string_view FirstRewardClaimedType = "first_reward_claimed";
    static constexpr std::string_view FirstDasherDetailsType = "first_time_dasher_details";
    static constexpr std::string_view FirstDasherUpgradedType = "first_time_dasher_upgraded";

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    void PostScreensShown();

    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
