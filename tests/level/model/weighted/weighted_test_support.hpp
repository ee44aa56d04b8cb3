/*
 * Makes the weighted elements that the cycle and list tests share; letters go by position, so
 * Letters({0.0f, 1.0f})[1] is a 'b' of weight 1.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "level/model/weighted/weighted_entry.hpp"

namespace zarn::tubeway2::testing {

// Elements 'a', 'b', 'c' ... with the given weights.
inline std::vector<std::shared_ptr<const IWeightedRandom<char>>> Letters(std::vector<float> weights) {
    std::vector<std::shared_ptr<const IWeightedRandom<char>>> out;
    for (std::size_t i = 0; i < weights.size(); ++i)
        out.push_back(std::make_shared<WeightedEntry<char>>(weights[i], static_cast<char>('a' + i)));
    return out;
}

}  // namespace zarn::tubeway2::testing
