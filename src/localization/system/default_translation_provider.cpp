/*
 * Serves texts from one culture's table: a lookup fetches the raw text with Untransformed and ends
 * in Transformed, which applies the transformer when there is one. GetPlural works between the
 * two, splitting the raw text into forms and letting the plural rule pick one. The lookups are
 * const and change no member, so their result rests on the arguments and on what the constructor
 * stored.
 */
#include "localization/system/default_translation_provider.hpp"

#include <vector>

#include "core/settings/settings_fields.hpp"
#include "localization/plurals/plural_forms.hpp"
#include "platform/base/errors.hpp"

namespace zarn::localization {
DefaultTranslationProvider::DefaultTranslationProvider(common::Log logger, plat::Culture culture,
                                                       Translations translations,
                                                       std::unique_ptr<IPluralization> pluralization,
                                                       char16_t pluralDelimiter,
                                                       std::unique_ptr<ITransformer> transformer)
    : _logger(std::move(logger)),
      _culture(std::move(culture)),
      _translations(std::move(translations)),
      _transformer(std::move(transformer)),
      _pluralization(std::move(pluralization)),
      _pluralDelimiter(common::Utf8Of(pluralDelimiter)) {
    // Tests the member, not the parameter: the parameter has been moved from by now and would be
    // null even for a valid rule.
    if (!_pluralization) throw plat::ArgumentNullException("pluralization");
}

std::string DefaultTranslationProvider::Untransformed(const std::string& key) const {
    const auto it = _translations.find(key);
    // The missing-key text is returned like a translation, so it also runs through the plural
    // split and the transformer.
    return it != _translations.end() ? it->second : "Missing key: " + key;
}

std::string DefaultTranslationProvider::Transformed(std::string text) const {
    return _transformer ? _transformer->Apply(text) : text;
}

std::string DefaultTranslationProvider::GetString(const std::string& key) const {
    return Transformed(Untransformed(key));
}

std::string DefaultTranslationProvider::GetPlural(const std::string& key, std::int32_t number) const {
    // The forms are split before shaping: shaping puts a right-to-left text in display order,
    // which would reverse the order of its forms.
    const std::vector<std::string> forms = SplitPluralForms(Untransformed(key), _pluralDelimiter);
    const std::int32_t expected = _pluralization->PluralForms();
    // With a rule of 2 forms, a text that splits into 1 or 3 gives its first form for any number.
    // front() needs the split to yield at least one form.
    if (forms.size() != static_cast<std::size_t>(expected)) {
        _logger.WarningFormat("Wrong amount of pluralizations. Expected {0}. Got {1}. Returning first pluralization",
                              expected, forms.size());
        return Transformed(forms.front());
    }
    // In 64 bits, so that the most negative number has a magnitude too.
    const std::int64_t wide = number;
    // Both 5 and -5 give 5, and -2147483648 gives 2147483648, which 32 signed bits cannot hold.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    const std::int32_t index = _pluralization->GetPluralFormIndex(magnitude);
    // The count check above makes the indexes 0 to expected - 1 valid; the rule has to stay within
    // them, as the access itself is unchecked.
    return Transformed(forms[static_cast<std::size_t>(index)]);
}

}  // namespace zarn::localization
