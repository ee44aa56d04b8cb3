#pragma once

#include <memory>

#include "localization/plurals/i_pluralization.hpp"
#include "platform/base/culture.hpp"

namespace zarn::localization {

struct PluralizationHelper {
    // A new rule of the culture's family: "pt-BR" has its own, every other culture goes by its
    // three-letter language code; an unknown or missing code gets "one, other".
    static std::unique_ptr<IPluralization> Get(const plat::Culture& culture);
};

}  // namespace zarn::localization
