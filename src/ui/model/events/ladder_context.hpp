#pragma once

#include <cstdint>

#include "ui/model/events/context.hpp"

namespace zarn::tubeway2 {

// Opens the score ladder: the coins shown in its header and the high score it is drawn against.
class LadderContext final : public Context {
public:
    std::int32_t CoinsInitAmount = 0;
    std::int32_t ScoreInitAmount = 0;
};

}  // namespace zarn::tubeway2
