/*
 * Filters a type registry by ancestry and name prefix; the lists hold pointers to TypeInfo records
 * that this code neither copies nor owns.
 */
#include "core/engine/reflection_utils.hpp"

namespace zarn::common::ReflectionUtils {

namespace {
bool Matches(const plat::TypeInfo& t, std::string_view prefix) { return std::string_view(t.name).starts_with(prefix); }

// One hook for building or assigning the type is enough; a type with none of them is taken as
// abstract.
bool CanBeMade(const plat::TypeInfo& t) {
    return static_cast<bool>(t.add_to) || static_cast<bool>(t.make_asset) || static_cast<bool>(t.make_transform) ||
           !t.polymorphic.empty() || static_cast<bool>(t.assign);
}
}  // namespace

std::vector<const plat::TypeInfo*> GetAllDerivedTypes(const plat::TypeRegistry& registry, std::type_index base,
                                                      bool includeBase, std::string_view prefix) {
    std::vector<const plat::TypeInfo*> out;
    for (const plat::TypeInfo* t : registry.derived_types_of(base))
        if (t->type != base && Matches(*t, prefix)) out.push_back(t);
    // The prefix is not applied to the base, and a base that is not registered is left out without
    // an error.
    if (includeBase)
        if (const plat::TypeInfo* b = registry.find(base)) out.push_back(b);
    return out;
}

std::vector<const plat::TypeInfo*> GetAllInterfaceImplementations(const plat::TypeRegistry& registry,
                                                                  std::string_view prefix,
                                                                  std::span<const std::type_index> interfaces) {
    std::vector<const plat::TypeInfo*> out;
    for (const plat::TypeInfo* t : registry.types()) {
        if (!Matches(*t, prefix) || !CanBeMade(*t)) continue;
        for (const std::type_index& i : interfaces) {
            // An interface does not count as its own implementation, and the break lists a type
            // matching two interfaces once.
            if (t->type != i && registry.derives_from(*t, i)) {
                out.push_back(t);
                break;
            }
        }
    }
    return out;
}

}  // namespace zarn::common::ReflectionUtils
