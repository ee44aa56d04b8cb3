#pragma once

namespace zarn::tubeway2 {

// An extra board became available (or is used at once when Activate is set).
struct AddExtraBoardEvent {
    bool Activate = false;
};

}  // namespace zarn::tubeway2
