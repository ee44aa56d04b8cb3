/*
 * Declares the ECS system that reports run events, together with the fixed names and step numbers
 * it sends. Shared state, the marker filter and the component pools come in through injected
 * fields, which both init and run rely on. The posters take no arguments because they read what
 * they need from those fields.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "platform/ecs/inject.hpp"
#include "services/model/ftue_analytics_component.hpp"
#include "services/model/processed_component.hpp"

namespace zarn::tubeway2 {

class ReviveConfig;

// The run's analytics: the first-run steps when the run state starts; every frame the level
// markers the player ran through, the first board activation and the revive offer and answer.
class InRunAnalyticsSystem final : public common::EcsSystem<InRunAnalyticsSystem>,
                                   public plat::ecs::IInit,
                                   public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "InRunAnalyticsSystem";

    static constexpr std::string_view TutorialType = "core_navigation_tutorial";
    static constexpr std::string_view BoardOnboardingType = "hoverboard_onboarding";
    static constexpr std::string_view SecondRunType = "second_run_started";
    static constexpr std::string_view FirstRunSubType = "first_run_started";
    static constexpr std::string_view FirstBoardActivationSubType = "first_time_board_activated";
    // A step number is a place within its own total: the first run is 1 of 10 and the first board
    // activation 2 of 2. Level markers bring their own numbers.
    static constexpr std::int32_t FirstRunStepNo = 1;
    static constexpr std::int32_t FirstBoardActivationStepNo = 2;
    static constexpr std::int32_t TutorialSteps = 10;
    static constexpr std::int32_t BoardOnboardingSteps = 2;
    // What a revive is paid with.
    static constexpr std::string_view ReviveItemName = "keys";

    // Keeps a reference to the config, which must therefore outlive the system.
    explicit InRunAnalyticsSystem(const ReviveConfig& revive);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

private:
    void PostMarkers();
    void PostBoardOnboarding();
    void PostReviveOffer();
    void PostReviveAnswer();
    std::int32_t GameNo() const;

    const ReviveConfig& _revive;

    // Dereferenced unchecked in init and run, so it must be filled before either is called; the
    // profile inside it may be null.
    plat::ecs::InjectShared<SharedData> _shared{this};
    // Needs both components: a marker that has not been triggered is not in the set.
    plat::ecs::InjectFilter<plat::ecs::Inc<FTUEAnalyticsComponent, TriggeredComponent>> _markers{this};
    plat::ecs::InjectPool<FTUEAnalyticsComponent> _markerPool{this};
    plat::ecs::InjectPool<ProcessedComponent> _processedPool{this};
};

}  // namespace zarn::tubeway2
