/*
 * Finds how a currency is displayed by scanning the configured references in order, so the first
 * of several entries with one tag wins. An unknown currency is logged and answered with the
 * fallback entry instead of an error.
 */
#include "meta/model/configs/currency_config.hpp"

#include "core/log/logs.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CurrencyConfig::CurrencyReference::reflect(plat::TypeBuilder<CurrencyReference>& t) {
    t.field("DataTag", &CurrencyReference::DataTag)
        .field("CurrencyLocalizationKey", &CurrencyReference::CurrencyLocalizationKey)
        .field("Color", &CurrencyReference::Color)
        .field("Icon", &CurrencyReference::Icon)
        .field("Material", &CurrencyReference::Material);
}

void CurrencyConfig::reflect(plat::TypeBuilder<CurrencyConfig>& t) {
    t.field("References", &CurrencyConfig::References).field("_fallbackReference", &CurrencyConfig::_fallbackReference);
}

// The result refers to a member of this config, so it is valid only while the config lives and
// References is unchanged.
const CurrencyConfig::CurrencyReference& CurrencyConfig::GetCurrencyConfig(std::int32_t currency) const {
    for (const CurrencyReference& reference : References) {
        if (reference.DataTag == currency) return reference;
    }
    common::Logs::Game().WarningFormat("Currency with id {0} couldn't found!", currency);
    return _fallbackReference;
}

}  // namespace zarn::tubeway2
