#pragma once

namespace zarn::tubeway2 {

// The player gained an extra board (Activate set) or used it (clear); the run screen shows its badge.
struct AddExtraBoardEvent {
    bool Activate = false;
};

}  // namespace zarn::tubeway2
