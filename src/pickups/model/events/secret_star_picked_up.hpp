#pragma once

#include <cstdint>

namespace zarn::tubeway2 {

// A secret star was collected.
struct SecretStarPickedUp {
    std::int32_t Multiplier = 0;
    bool HasSecretStarDoublerPerk = false;
};

}  // namespace zarn::tubeway2
