/*
 * Checks user data for AdManagerProvider::Initialize, which returns without changing anything on
 * false. It lives outside the template because it doesn't depend on the configuration type.
 */
#include "services/ads/ad_manager_provider.hpp"

#include "services/ads/ad_user_data.hpp"

namespace zarn::ads::detail {

bool AcceptsProviderUserData(const common::Log& logger, const std::shared_ptr<AdUserData>& userData) {
    if (!userData) {
        logger.Error("Must provide AdUserData to the AdManagerProvider");
        return false;
    }
    if (!userData->Validate(logger)) {
        logger.Error("Invalid AdUserData given. Check logs for more details.");
        return false;
    }
    return true;
}

}  // namespace zarn::ads::detail
