#pragma once

namespace zarn::tubeway2 {

// A buried item was dug up.
struct BurriedItemPickedUp {};

}  // namespace zarn::tubeway2
