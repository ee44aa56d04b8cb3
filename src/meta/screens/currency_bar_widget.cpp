/*
 * Shows wallet counts on a row of labels, using a list of tuples that reaches the widget as a
 * reflected field. A map built from that list on first need answers the lookups by currency, while
 * the full refresh walks the list itself. The refresh reads the profile, but UpdateCurrency writes
 * whatever value it is given, which lets a reward widget show a count that is still behind the
 * wallet.
 */
#include "meta/screens/currency_bar_widget.hpp"

#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CurrencyBarWidget::awake() { WidgetCurrencies(); }

const std::unordered_map<common::DataTag, CurrencyBarWidget::CurrencyReferences>&
CurrencyBarWidget::WidgetCurrencies() {
    // Built once: on first activation, or on first use by a screen that is not shown yet.
    if (!_isBuilt) {
        // A flag rather than an empty map marks the build as done, so an empty tuple list is not
        // walked again.
        _isBuilt = true;
        // try_emplace keeps the first entry, so the label and anchor of a second tuple with the
        // same currency are not reachable through the map.
        for (const CurrencyTuple& tuple : _currencyTuples)
            _widgetCurrencies.try_emplace(tuple.CurrencyTag, tuple.CurrencyReferences);
    }
    return _widgetCurrencies;
}

void CurrencyBarWidget::UpdateWidget(PlayerProfile& profile) {
    for (const CurrencyTuple& tuple : _currencyTuples)
        if (plat::TextLabel* label = tuple.CurrencyReferences.Label.try_get())
            label->set_text(plat::to_text(PlayerProfileHelper::GetOrAddCurrency(profile, tuple.CurrencyTag).Count));
}

plat::RectTransform* CurrencyBarWidget::GetAnchor(common::DataTag currency) {
    const auto& currencies = WidgetCurrencies();
    const auto it = currencies.find(currency);
    return it == currencies.end() ? nullptr : it->second.Anchor.try_get();
}

void CurrencyBarWidget::UpdateCurrency(common::DataTag currency, std::int32_t value) {
    const auto& currencies = WidgetCurrencies();
    const auto it = currencies.find(currency);
    if (it == currencies.end()) return;
    if (plat::TextLabel* label = it->second.Label.try_get()) label->set_text(plat::to_text(value));
}

void CurrencyBarWidget::CurrencyReferences::reflect(plat::TypeBuilder<CurrencyReferences>& t) {
    t.field("Label", &CurrencyReferences::Label).field("Anchor", &CurrencyReferences::Anchor);
}

void CurrencyBarWidget::CurrencyTuple::reflect(plat::TypeBuilder<CurrencyTuple>& t) {
    t.field("CurrencyTag", &CurrencyTuple::CurrencyTag).field("CurrencyReferences", &CurrencyTuple::CurrencyReferences);
}

void CurrencyBarWidget::reflect(plat::TypeBuilder<CurrencyBarWidget>& t) {
    t.field("_currencyTuples", &CurrencyBarWidget::_currencyTuples);
}

}  // namespace zarn::tubeway2
