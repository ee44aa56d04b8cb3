#pragma once

namespace zarn::tubeway2 {

// The debug console's state shared with the systems.
struct ConsoleData {
    bool IsVisible = false;
};

}  // namespace zarn::tubeway2
