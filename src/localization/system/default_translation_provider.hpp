#pragma once

#include <memory>

#include "core/log/log.hpp"
#include "localization/model/i_translation_provider.hpp"
#include "localization/plurals/i_pluralization.hpp"
#include "localization/transformers/i_transformer.hpp"

namespace zarn::localization {

// One culture's table with its plural rule and, for right-to-left cultures, its transformer;
// set once at construction. A missing key reads "Missing key: " + key. Every text, a plural
// form included, comes back transformed.
class DefaultTranslationProvider final : public ITranslationProvider {
public:
    // ArgumentNullException without a plural rule.
    DefaultTranslationProvider(common::Log logger, plat::Culture culture, Translations translations,
                               std::unique_ptr<IPluralization> pluralization, char16_t pluralDelimiter,
                               std::unique_ptr<ITransformer> transformer);

    const plat::Culture* Culture() const override { return &_culture; }
    bool IsRightToLeftText() const override { return _transformer && _transformer->IsRightToLeftText(); }
    bool IsCulture(const plat::Culture* culture) const override { return culture && *culture == _culture; }
    bool HasString(const std::string& key) const override { return _translations.contains(key); }
    std::string GetString(const std::string& key) const override;
    // The form of the number's magnitude; a text without the rule's number of forms gives its
    // first form, with a warning.
    std::string GetPlural(const std::string& key, std::int32_t number) const override;
    const Translations& GetTranslations() const override { return _translations; }

private:
    std::string Untransformed(const std::string& key) const;
    std::string Transformed(std::string text) const;

    common::Log _logger;
    plat::Culture _culture;
    Translations _translations;
    std::unique_ptr<ITransformer> _transformer;
    std::unique_ptr<IPluralization> _pluralization;
    std::string _pluralDelimiter;  // UTF-8
};

}  // namespace zarn::localization
