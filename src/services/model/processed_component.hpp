#pragma once

namespace zarn::tubeway2 {

// On an entity whose analytics marker has been reported.
struct ProcessedComponent {};

}  // namespace zarn::tubeway2
