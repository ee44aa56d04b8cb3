#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "debug/systems/fps_stats_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Measures the frame rate of every run: each frame's rate from the unscaled frame time, and the
// average over the run's last SampleCapacity frames into the stats entity and RunData.AverageFPS.
// Each entry into the run state starts a new window.
class FPSSamplerSystem final : public common::EcsSystem<FPSSamplerSystem>,
                               public plat::ecs::IInit,
                               public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "FPSSamplerSystem";
    static constexpr std::int16_t SampleCapacity = 1024;

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

    // The frame rate of one frame, halves to even, at most the 16-bit maximum; a time that is not
    // above 0 gives none (0).
    static std::int16_t SampleOf(float unscaledDelta);

private:
    std::array<std::int16_t, SampleCapacity> _samples{};
    std::int16_t _count = 0;
    std::int16_t _next = 0;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<FPSStatsComponent>> _stats{this};
    plat::ecs::InjectPool<FPSStatsComponent> _statsPool{this};
};

}  // namespace zarn::tubeway2
