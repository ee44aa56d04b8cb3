#pragma once

namespace zarn::tubeway2 {

// What one run gathers (score, coins, multiplier ...). Its fields come with the pickups and
// score systems that fill them.
class RunData {};

}  // namespace zarn::tubeway2
