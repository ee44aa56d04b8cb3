#pragma once

namespace zarn::tubeway2 {

// Close the debug menu.
struct HideDebugMenuEvent {};

}  // namespace zarn::tubeway2
