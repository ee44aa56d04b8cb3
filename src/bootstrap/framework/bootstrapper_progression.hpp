#pragma once

#include <cstdint>

#include "bootstrap/framework/bootstrapper.hpp"

namespace zarn::tubeway2 {

// How far a sequence or stage is: Goal is the weight of everything below it.
struct Bootstrapper::Progression {
    std::uint32_t Goal = 0;
    std::uint32_t Current = 0;

    // 0 for an empty goal, else Current / Goal capped at 1.
    float Normalized() const;
    // Saturates rather than wrapping round to a smaller progress.
    void Advance(std::uint32_t amount);

    friend bool operator==(const Progression&, const Progression&) = default;
};

}  // namespace zarn::tubeway2
