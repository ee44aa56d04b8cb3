#pragma once

#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/reflection.hpp"

namespace zarn::common::ReflectionUtils {

// Every registered type deriving from base (directly or not), in registration order, whose
// registered name starts with the prefix (every type for an empty prefix); the base itself
// last when asked for.
std::vector<const plat::TypeInfo*> GetAllDerivedTypes(const plat::TypeRegistry& registry, std::type_index base,
                                                      bool includeBase, std::string_view prefix = {});

// Every registered type that can be made (not abstract) and implements at least one of the
// interfaces, once each, in registration order.
std::vector<const plat::TypeInfo*> GetAllInterfaceImplementations(const plat::TypeRegistry& registry,
                                                                  std::string_view prefix,
                                                                  std::span<const std::type_index> interfaces);

}  // namespace zarn::common::ReflectionUtils
