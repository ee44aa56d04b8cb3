#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/color.hpp"
#include "platform/engine/asset.hpp"
#include "platform/engine/reflection.hpp"

namespace zarn::tubeway2 {

// How each currency looks in the meta-game: its name's localization key, text colour, icon
// and the material of the particles that fly to the currency bar.
class CurrencyConfig : public plat::Asset {
public:
    struct CurrencyReference {
        common::DataTag DataTag;
        std::string CurrencyLocalizationKey;
        plat::Color Color;
        plat::Sprite* Icon = nullptr;
        plat::Asset* Material = nullptr;

        static void reflect(plat::TypeBuilder<CurrencyReference>& t);
    };

    std::vector<CurrencyReference> References;

    // The entry of the currency; the fallback, with a warning, when it has none. Callers pass
    // the base currency.
    const CurrencyReference& GetCurrencyConfig(std::int32_t currency) const;

    static void reflect(plat::TypeBuilder<CurrencyConfig>& t);

private:
    CurrencyReference _fallbackReference;
};

}  // namespace zarn::tubeway2
