#pragma once

namespace zarn::tubeway2 {

// A score-ladder reward was claimed.
struct RewardClaimed {};

}  // namespace zarn::tubeway2
