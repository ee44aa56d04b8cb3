/*
 * Shared helpers for section conditions: one rejects and logs an empty target, the other reads a
 * counter without changing the table.
 */
#include "level/conditions/section_counter.hpp"

#include <string>

#include "core/log/logs.hpp"

namespace zarn::tubeway2::SectionCounter {

bool HasTarget(const plat::Handle<BaseSection>& section, std::string_view kind, const plat::Component& carrier) {
    if (section) return true;
    common::Logs::LevelGeneration().Warning("The target section is null in " + std::string(kind) + " on " +
                                            carrier.owner().name());
    return false;
}

std::int32_t Saved(const Table& table, const plat::Handle<BaseSection>& section) {
    // A lookup with find adds no entry, so evaluating a condition leaves the counters untouched.
    const auto it = table.find(section);
    return it == table.end() ? 0 : it->second;
}

}  // namespace zarn::tubeway2::SectionCounter
