/*
 * Flattens attribution values to text, choosing the form by the variant's held type, for single
 * values and whole maps alike.
 */
#include "services/attribution/attribution_data.hpp"

#include <type_traits>

#include "platform/base/format.hpp"

namespace zarn::userattribution {

std::string ToText(const AttributionValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Null and an empty string both give "", so a caller that must tell them apart has to
            // test the variant first.
            if constexpr (std::is_same_v<V, std::monostate>) return {};
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return plat::to_text(v);
        },
        value);
}

AttributionData ToTextMap(const AttributionValueMap& values) {
    AttributionData text;
    for (const auto& [key, value] : values) text.Set(key, ToText(value));
    return text;
}

}  // namespace zarn::userattribution
