#pragma once

#include "platform/base/time.hpp"

namespace zarn::auth::meta {

// Where the account library reads the time that token expiry is computed and checked against.
class IAuthClock {
public:
    virtual ~IAuthClock() = default;
    virtual plat::DateTime NowUTC() const = 0;
};

}  // namespace zarn::auth::meta
