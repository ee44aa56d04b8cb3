#pragma once

namespace zarn::tubeway2 {

// A coin doubler was collected.
struct CoinDoublerPickedUp {};

}  // namespace zarn::tubeway2
