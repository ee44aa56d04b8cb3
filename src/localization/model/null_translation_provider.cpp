/*
 * Hands out one shared empty table whose lifetime does not depend on the provider.
 */
#include "localization/model/null_translation_provider.hpp"

namespace zarn::localization {

const Translations& NullTranslationProvider::GetTranslations() const {
    static const Translations empty;
    return empty;
}

}  // namespace zarn::localization
