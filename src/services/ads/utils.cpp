/*
 * Filters the registered adapter hooks by the interfaces asked for; an empty request matches
 * nothing.
 */
#include "services/ads/utils.hpp"

#include <algorithm>

namespace zarn::ads {

std::vector<AdapterHookClass> Utils::Ads_GetAllClassesWithInterface(const std::vector<HookInterface>& interfaces) {
    const auto wants = [&](HookInterface kind) {
        return std::find(interfaces.begin(), interfaces.end(), kind) != interfaces.end();
    };
    // One condition covers both kinds, so a hook with both factories is added once even when both
    // are wanted. The result holds copies, not references into the registry.
    std::vector<AdapterHookClass> found;
    for (const AdapterHookClass& hook : AdapterHookRegistry::Instance().Classes())
        if ((wants(HookInterface::OnPreInit) && hook.CreateOnPreInit) ||
            (wants(HookInterface::OnPostInit) && hook.CreateOnPostInit))
            found.push_back(hook);
    return found;
}

}  // namespace zarn::ads
