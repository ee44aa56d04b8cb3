/*
 * Switches the overlay on or off within the call and returns a task already completed with true,
 * so no wipe stays pending here.
 */
#include "ui/framework/screen_waiting.hpp"

namespace zarn::tubeway2 {

plat::async::Task<bool> ScreenWaiting::BeginWipeIn() {
    SetActive(true);
    return plat::async::from_result(true);
}

plat::async::Task<bool> ScreenWaiting::BeginWipeOut() {
    SetActive(false);
    return plat::async::from_result(true);
}

}  // namespace zarn::tubeway2
