#pragma once

#include <memory>
#include <vector>

#include "core/log/log.hpp"
#include "services/ads/ads_registrations.hpp"

namespace zarn::ads {

class Utils {
public:
    // The one valid instance among the registrations of Base, each made with args; none or
    // several are logged and give null.
    template <class Base, class... Args>
    static std::unique_ptr<Base> FindValidInstance(const common::Log& logger, Args... args) {
        return AdsRegistrations<Base, Args...>::Of().FindValidInstance(logger, std::move(args)...);
    }

    enum class HookInterface { OnPreInit, OnPostInit };
    // The registered adapter hook classes that implement at least one of the interfaces, each
    // once, in registration order.
    static std::vector<AdapterHookClass> Ads_GetAllClassesWithInterface(const std::vector<HookInterface>& interfaces);
};

}  // namespace zarn::ads
