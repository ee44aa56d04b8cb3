#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class PlayerProfile;

// The bar of currency counts at the top of a reward screen, and where each currency's fly-in
// particles go.
class CurrencyBarWidget final : public plat::Component {
public:
    struct CurrencyReferences {
        plat::Handle<plat::TextLabel> Label;
        plat::Handle<plat::RectTransform> Anchor;  // the target of the currency's particles

        static void reflect(plat::TypeBuilder<CurrencyReferences>& t);
    };

    struct CurrencyTuple {
        common::DataTag CurrencyTag;
        CurrencyBarWidget::CurrencyReferences CurrencyReferences;

        static void reflect(plat::TypeBuilder<CurrencyTuple>& t);
    };

    // Every tuple's label reads the wallet count of its currency (a missing pair is added).
    void UpdateWidget(PlayerProfile& profile);
    // Of the first tuple of the currency; null for a currency the bar does not show.
    plat::RectTransform* GetAnchor(common::DataTag currency);
    // The first tuple's label of the currency reads the value; nothing for another currency.
    void UpdateCurrency(common::DataTag currency, std::int32_t value);

    static void reflect(plat::TypeBuilder<CurrencyBarWidget>& t);

protected:
    void awake() override;

private:
    const std::unordered_map<common::DataTag, CurrencyReferences>& WidgetCurrencies();

    std::vector<CurrencyTuple> _currencyTuples;
    std::unordered_map<common::DataTag, CurrencyReferences> _widgetCurrencies;
    bool _isBuilt = false;
};

}  // namespace zarn::tubeway2
