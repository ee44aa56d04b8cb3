#pragma once

#include <exception>
#include <string>

namespace zarn::tubeway2 {

// An item that failed (or was canceled), and the id of its direct parent.
struct BootstrapFailure {
    std::string StageID;
    std::string ItemID;
    std::exception_ptr Exception;

    friend bool operator==(const BootstrapFailure&, const BootstrapFailure&) = default;
};

}  // namespace zarn::tubeway2
