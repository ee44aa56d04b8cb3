#pragma once

namespace zarn::tubeway2 {

// A dasher was upgraded.
struct DasherUpgraded {};

}  // namespace zarn::tubeway2
