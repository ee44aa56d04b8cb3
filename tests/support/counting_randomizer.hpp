#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "core/hashing/i_randomizer.hpp"

namespace zarn::testing {

// A randomizer that counts its draws and returns scripted values as they are. With the script
// used up it draws from its source when it has one, else gives the range's min.
class CountingRandomizer final : public common::IRandomizer {
public:
    CountingRandomizer() = default;
    explicit CountingRandomizer(std::deque<float> values) : Values(std::move(values)) {}
    explicit CountingRandomizer(std::shared_ptr<common::IRandomizer> source) : Source(std::move(source)) {}

    float Range(float min, float max) override {
        ++Draws;
        if (!Values.empty()) return Take();
        return Source ? Source->Range(min, max) : min;
    }
    std::int32_t Range(std::int32_t min, std::int32_t max) override {
        ++Draws;
        if (!Values.empty()) return static_cast<std::int32_t>(Take());
        return Source ? Source->Range(min, max) : min;
    }

    std::deque<float> Values;
    std::shared_ptr<common::IRandomizer> Source;
    int Draws = 0;

private:
    float Take() {
        const float v = Values.front();
        Values.pop_front();
        return v;
    }
};

}  // namespace zarn::testing
