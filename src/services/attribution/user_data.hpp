#pragma once

#include <string>

namespace zarn::userattribution {

// The user that attribution reports for.
struct UserData {
    std::string UserID;
    bool GDPRConsentGiven = false;

    bool Validate() const { return !UserID.empty(); }
};

}  // namespace zarn::userattribution
