/*
 * Asks the AdManager singleton for its logger anew on each call, which spares the bridge template
 * an include of the manager.
 */
#include "services/ads/ad_manager.hpp"
#include "services/ads/native_bridge_service.hpp"

namespace zarn::ads::detail {

common::Log NativeBridgeLogger() { return AdManager::Instance().Logger(); }

}  // namespace zarn::ads::detail
