#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/type_name.hpp"
#include "services/ads/i_adapter_on_post_init.hpp"
#include "services/ads/i_adapter_on_pre_init.hpp"
#include "services/common/instance_registry.hpp"

namespace zarn::ads {

class BaseAdManagerProvider;

// The classes type discovery finds in the ads framework, in registration order: C++ cannot list
// the classes deriving from a base, so a provider adds its kinds here. One registry per wanted
// base and constructor arguments (the request services have theirs in AdServiceKinds). Main
// thread only. The game registers no provider and no adapter hook.
template <class Base, class... Args>
struct AdsRegistrations {
    static common::InstanceRegistry<Base, Args...>& Of() {
        static common::InstanceRegistry<Base, Args...> registry;
        return registry;
    }
};

// The providers, constructed with the manager's logger.
using AdProviderRegistry = common::InstanceRegistry<BaseAdManagerProvider, common::Log>;
AdProviderRegistry& AdProviders();

// A registered adapter hook class: how to make an instance of it as each hook it implements
// (empty for a hook it does not).
struct AdapterHookClass {
    std::string FullName;
    std::function<std::unique_ptr<IAdapterOnPreInit>()> CreateOnPreInit;
    std::function<std::unique_ptr<IAdapterOnPostInit>()> CreateOnPostInit;
};

class AdapterHookRegistry {
public:
    static AdapterHookRegistry& Instance();

    // T is made with no arguments, anew for each hook call.
    template <class T>
    void Add() {
        static_assert(std::is_base_of_v<IAdapterOnPreInit, T> || std::is_base_of_v<IAdapterOnPostInit, T>,
                      "an adapter hook implements IAdapterOnPreInit or IAdapterOnPostInit");
        AdapterHookClass entry{std::string(plat::type_name<T>()), nullptr, nullptr};
        if constexpr (std::is_base_of_v<IAdapterOnPreInit, T>)
            entry.CreateOnPreInit = [] { return std::unique_ptr<IAdapterOnPreInit>(std::make_unique<T>()); };
        if constexpr (std::is_base_of_v<IAdapterOnPostInit, T>)
            entry.CreateOnPostInit = [] { return std::unique_ptr<IAdapterOnPostInit>(std::make_unique<T>()); };
        Add(std::move(entry));
    }
    // ArgumentException when the name is registered already.
    void Add(AdapterHookClass entry);
    void Clear() { _classes.clear(); }
    const std::vector<AdapterHookClass>& Classes() const { return _classes; }

private:
    std::vector<AdapterHookClass> _classes;
};

// Back to what the framework registers itself: no provider, no adapter hook, and the request
// services' own base kinds only.
void ResetAdsRegistrations();

}  // namespace zarn::ads
