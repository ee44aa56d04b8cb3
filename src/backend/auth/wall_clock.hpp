#pragma once

#include "backend/model/auth/i_auth_clock.hpp"

namespace zarn::auth::meta {

// The current UTC time of the runtime's clock (virtual in headless runs, so that tokens age with
// the frames), or of the system's when there is no runtime.
class WallClock final : public IAuthClock {
public:
    plat::DateTime NowUTC() const override;
};

}  // namespace zarn::auth::meta
