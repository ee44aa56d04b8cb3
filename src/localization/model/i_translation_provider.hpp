#pragma once

#include <cstdint>
#include <string>

#include "localization/model/translations.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

// One loaded culture's texts: the table with its plural rule and, for right-to-left cultures,
// its text transformer. A provider never changes; a language switch replaces it.
class ITranslationProvider {
public:
    virtual ~ITranslationProvider() = default;

    // Null for none; otherwise valid as long as the provider.
    virtual const plat::Culture* Culture() const = 0;
    virtual bool IsRightToLeftText() const = 0;
    virtual bool IsCulture(const plat::Culture* culture) const = 0;
    virtual bool HasString(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual std::string GetPlural(const std::string& key, std::int32_t number) const = 0;
    virtual const Translations& GetTranslations() const = 0;
};

}  // namespace zarn::localization
