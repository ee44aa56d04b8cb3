#pragma once

#include "localization/model/i_translation_provider.hpp"

namespace zarn::localization {

// What answers before any culture is loaded: no culture, and "null" for every text.
class NullTranslationProvider final : public ITranslationProvider {
public:
    const plat::Culture* Culture() const override { return nullptr; }
    bool IsRightToLeftText() const override { return false; }
    bool IsCulture(const plat::Culture*) const override { return false; }
    bool HasString(const std::string&) const override { return false; }
    std::string GetString(const std::string&) const override { return "null"; }
    std::string GetPlural(const std::string&, std::int32_t) const override { return "null"; }
    // Always empty.
    const Translations& GetTranslations() const override;
};

}  // namespace zarn::localization
