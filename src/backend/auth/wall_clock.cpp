#include "backend/auth/wall_clock.hpp"

#include "platform/async/runtime.hpp"

namespace zarn::auth::meta {

plat::DateTime WallClock::NowUTC() const {
    static const plat::RealClock real;
    const plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    return plat::DateTime::from_utc_time((runtime ? runtime->clock() : real).utc_now());
}

}  // namespace zarn::auth::meta
