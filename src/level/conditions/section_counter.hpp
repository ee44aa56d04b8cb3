#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "level/model/sections/base_section.hpp"
#include "platform/engine/object.hpp"

namespace zarn::tubeway2 {

// The counters that conditions and effects keep per section.
namespace SectionCounter {

using Table = std::unordered_map<plat::Handle<BaseSection>, std::int32_t>;

// False, after the warning "The target section is null in <kind> on <object>", when the section
// is empty or destroyed.
bool HasTarget(const plat::Handle<BaseSection>& section, std::string_view kind, const plat::Component& carrier);

// The section's entry, 0 when it has none.
std::int32_t Saved(const Table& table, const plat::Handle<BaseSection>& section);

}  // namespace SectionCounter
}  // namespace zarn::tubeway2
