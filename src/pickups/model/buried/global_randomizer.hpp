#pragma once

#include <cstdint>

#include "core/hashing/i_randomizer.hpp"

namespace zarn::tubeway2 {

// Draws from the engine's global random source, so that digging follows the engine's seed.
class GlobalRandomizer final : public common::IRandomizer {
public:
    float Range(float min, float max) override;
    std::int32_t Range(std::int32_t min, std::int32_t max) override;
};

}  // namespace zarn::tubeway2
