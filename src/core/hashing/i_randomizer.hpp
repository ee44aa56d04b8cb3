#pragma once

#include <cstdint>

namespace zarn::common {

// A source of random draws in a range; the weighted lists take one.
class IRandomizer {
public:
    virtual ~IRandomizer() = default;
    virtual float Range(float min, float max) = 0;
    virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
};

}  // namespace zarn::common
