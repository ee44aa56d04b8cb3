#pragma once

namespace zarn::tubeway2 {

// A magnet was collected.
struct MagnetPickedUp {};

}  // namespace zarn::tubeway2
