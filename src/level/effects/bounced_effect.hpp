#pragma once

#include <cstdint>

#include "level/model/sections/effect.hpp"

namespace zarn::tubeway2 {

// Sets the run's bounce count.
class BouncedEffect final : public Effect {
public:
    std::int32_t _value = 0;

    void Apply(LevelGenerationComponent& level, SharedData& shared) override;

    static void reflect(plat::TypeBuilder<BouncedEffect>& t);
};

}  // namespace zarn::tubeway2
