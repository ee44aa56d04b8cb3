#pragma once

namespace zarn::tubeway2 {

// A coin sack was collected.
struct CoinSackPickedUp {};

}  // namespace zarn::tubeway2
