#pragma once

#include <cstdint>

namespace zarn::localization {

// A language's plural rule: how many forms its plural texts hold, and which form a count takes.
class IPluralization {
public:
    virtual ~IPluralization() = default;

    virtual std::int32_t PluralForms() const = 0;
    // A form index from 0 to PluralForms() - 1.
    virtual std::int32_t GetPluralFormIndex(std::uint64_t n) const = 0;
};

}  // namespace zarn::localization
